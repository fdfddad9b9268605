#include "engine/tween/Tweens.h"

#include "engine/tween/RotateAroundTween.h"

#include <memory>
#include <utility>

namespace Engine {

TweenRunner& Tweens::Runner()
{
    static TweenRunner runner;
    return runner;
}

namespace {

// Owned as a Tween: one kind of shared control block serves every tween
// type, where make_shared would make one for each.
std::shared_ptr<Tween> Owned(Tween* tween) { return std::shared_ptr<Tween>(tween); }

} // namespace

TweenHandle Tweens::RotateAround(Transform& target, const glm::vec3& worldAxis, float degrees, float seconds)
{
    return Runner().Add(Owned(new RotateAroundTween(target, worldAxis, degrees, seconds)));
}

TweenHandle Tweens::Float(Object& owner, float from, float to, float seconds, FloatTween::Setter setter)
{
    return Runner().Add(Owned(new FloatTween(owner, from, to, seconds, std::move(setter))));
}

TweenHandle Tweens::DelayedCall(Object& owner, float seconds, Callback<void()> call)
{
    std::shared_ptr<Tween> timer = Owned(new Tween(owner, seconds));
    timer->SetOnComplete(std::move(call));
    return Runner().Add(std::move(timer));
}

} // namespace Engine

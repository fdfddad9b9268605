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

TweenHandle Tweens::RotateAround(Transform& target, const glm::vec3& worldAxis, float degrees, float seconds)
{
    return Runner().Add(std::make_shared<RotateAroundTween>(target, worldAxis, degrees, seconds));
}

TweenHandle Tweens::Float(Object& owner, float from, float to, float seconds, FloatTween::Setter setter)
{
    return Runner().Add(std::make_shared<FloatTween>(owner, from, to, seconds, std::move(setter)));
}

TweenHandle Tweens::DelayedCall(Object& owner, float seconds, Callback<void()> call)
{
    auto timer = std::make_shared<Tween>(owner, seconds);
    timer->SetOnComplete(std::move(call));
    return Runner().Add(std::move(timer));
}

} // namespace Engine

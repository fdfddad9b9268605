#include "engine/tween/TweenRunner.h"

#include "engine/core/LoggedCall.h"
#include "engine/core/Throw.h"

#include <stdexcept>
#include <utility>

namespace Engine {

namespace {

template <class Action>
bool InvokeLogged(Action&& action)
{
    return LoggedCall(action, "unknown exception in a tween");
}

bool IsDone(const std::shared_ptr<Tween>& tween) { return tween->IsFinished() || !tween->IsOwnerAlive(); }

} // namespace

TweenHandle TweenRunner::Add(std::shared_ptr<Tween> tween)
{
    if (tween == nullptr) {
        return {};
    }
    TweenHandle handle(tween);
    joining.push_back(std::move(tween));
    return handle;
}

void TweenRunner::Advance(float deltaSeconds)
{
    if (advancing) {
        Throw(std::logic_error("TweenRunner::Advance: called from inside a tween callback"));
    }
    advancing = true;
    struct AdvancingReset {
        bool& flag;
        ~AdvancingReset() { flag = false; }
    } reset{advancing};
    // Indexed: callbacks only append to `joining`, never to `running`.
    for (std::size_t i = 0; i < running.size(); ++i) {
        const std::shared_ptr<Tween> tween = running[i]; // kept alive through its callback
        StepOne(*tween, deltaSeconds);
    }
    std::erase_if(running, IsDone);
    for (auto& tween : joining) {
        if (!IsDone(tween)) {
            running.push_back(std::move(tween));
        }
    }
    joining.clear();
}

void TweenRunner::StepOne(Tween& tween, float deltaSeconds)
{
    if (tween.IsFinished()) {
        return;
    }
    if (!tween.IsOwnerAlive()) {
        tween.Stop();
        return;
    }
    bool reachedEnd = false;
    if (!InvokeLogged([&] { reachedEnd = tween.Step(deltaSeconds); })) {
        tween.Stop();
        return;
    }
    if (!reachedEnd) {
        return;
    }
    // The last step may itself have destroyed the owner.
    if (!tween.IsOwnerAlive()) {
        tween.Stop();
        return;
    }
    InvokeLogged([&] { tween.Complete(); });
}

void TweenRunner::KillAll()
{
    for (auto* list : {&running, &joining}) {
        for (const auto& tween : *list) {
            tween->Stop();
        }
    }
    if (!advancing) {
        running.clear();
        joining.clear();
    }
}

std::size_t TweenRunner::ActiveCount() const
{
    std::size_t count = 0;
    for (const auto* list : {&running, &joining}) {
        for (const auto& tween : *list) {
            count += IsDone(tween) ? 0 : 1;
        }
    }
    return count;
}

} // namespace Engine

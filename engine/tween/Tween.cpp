#include "engine/tween/Tween.h"

#include <utility>

namespace Engine {

namespace {

// Negative and NaN times count as 0, so no tween can hang or go backwards.
float NonNegative(float seconds) { return seconds > 0.0f ? seconds : 0.0f; }

} // namespace

Tween::Tween(Object& ownerObject, float durationSeconds)
    : owner(&ownerObject), duration(NonNegative(durationSeconds))
{
}

void Tween::SetDelay(float seconds) { delayLeft = NonNegative(seconds); }

bool Tween::Step(float deltaSeconds)
{
    if (finished) {
        return false;
    }
    float time = NonNegative(deltaSeconds);
    if (delayLeft > 0.0f) {
        if (time < delayLeft) {
            delayLeft -= time;
            return false;
        }
        // What is left of this frame after the delay already counts.
        time -= delayLeft;
        delayLeft = 0.0f;
    }
    BeginOnce();
    elapsed += time;
    if (elapsed >= duration) {
        ApplyEnd();
        return true;
    }
    Apply(ApplyEase(ease, elapsed / duration));
    return false;
}

void Tween::JumpToEnd()
{
    if (finished) {
        return;
    }
    BeginOnce();
    ApplyEnd();
}

void Tween::Complete()
{
    if (finished) {
        return;
    }
    finished = true;
    // Moved out first: the callback may start tweens or drop this one.
    const Callback<void()> callback = std::exchange(onComplete, nullptr);
    if (callback) {
        callback();
    }
}

void Tween::Stop()
{
    finished = true;
    onComplete = nullptr;
}

void Tween::BeginOnce()
{
    if (!begun) {
        begun = true;
        Begin();
    }
}

} // namespace Engine

#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace Engine {

// One timed animation attached to an owner object. It waits out its start
// delay, then runs for its duration, applying the eased share of its progress
// at every step; the final step applies the end value exactly. A Tween with
// no effect of its own is a plain timer: delayed calls are made of it.
//
// The owner is held by a checked reference: once it is destroyed, or its
// scene is gone, the runner drops the tween without applying anything more
// and without calling its completion callback. Tweens are created through
// Tweens and run by a TweenRunner; game code holds a TweenHandle, not this.
class Tween {
public:
    Tween(Object& ownerObject, float durationSeconds);
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    void SetEase(Ease value) { ease = value; }
    // Seconds of frame time to wait before the tween begins; negative is 0.
    void SetDelay(float seconds);
    void SetOnComplete(Callback<void()> callback) { onComplete = std::move(callback); }

    bool IsOwnerAlive() const { return owner.IsAlive(); }
    bool IsFinished() const { return finished; }

    // Moves the tween on by deltaSeconds. Returns true when this step reached
    // the end; the end value is then applied and the caller calls Complete.
    bool Step(float deltaSeconds);
    // Applies the end value now, beginning the tween first if it had not.
    void JumpToEnd();
    // Marks the tween finished, then runs its completion callback once.
    void Complete();
    // Marks the tween finished without calling back.
    void Stop();

protected:
    // Runs once, when the delay is over, before the first Apply: the place to
    // read the starting state of the target.
    virtual void Begin() {}
    // Applies the eased share of the change (it may pass 1 for springy eases).
    virtual void Apply(float /*easedFraction*/) {}
    // Applies the exact end value.
    virtual void ApplyEnd() { Apply(1.0f); }

private:
    void BeginOnce();

    Ref<Object> owner;
    float duration;
    float delayLeft = 0.0f;
    float elapsed = 0.0f;
    Ease ease = Ease::Linear;
    Callback<void()> onComplete;
    bool begun = false;
    bool finished = false;
};

} // namespace Engine

#pragma once

#include "engine/core/Callback.h"
#include "engine/tween/Ease.h"

#include <memory>

namespace Engine {

class Tween;

// The caller's grip on a started tween: set it up fluently, ask whether it
// still runs, or kill it. A handle never keeps a tween alive; once the tween
// has finished, been killed or lost its owner, every call on the handle does
// nothing and IsActive is false. An empty handle behaves the same.
//
//   Tweens::RotateAround(rotator, axis, 90.0f, 0.3f).SetEase(Ease::InOutQuad).OnComplete(done);
//
// Settings take effect from the tween's next step; set them right after
// starting it, as above.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<Tween> tween) : tween(std::move(tween)) {}

    TweenHandle SetEase(Ease ease) const;
    // Seconds to wait before the tween begins (its duration follows).
    TweenHandle SetDelay(float seconds) const;
    // Called once, from Tweens::Advance, when the tween reaches its end with
    // its owner alive. Replaces an earlier callback.
    TweenHandle OnComplete(Callback<void()> callback) const;

    // True while the tween waits or runs and its owner is alive.
    bool IsActive() const;

    // Stops the tween where it is, without calling back. With complete, it
    // first jumps to its end value and runs its completion callback now
    // (unless its owner is gone, which stops it silently as always).
    void Kill(bool complete = false) const;

private:
    std::shared_ptr<Tween> Live() const;

    std::weak_ptr<Tween> tween;
};

} // namespace Engine

#pragma once

#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Engine {

// Runs tweens, once per frame, on the main thread.
//
// Timing: a new tween joins at the end of the next Advance to finish (the
// one under way when a completion callback starts it, otherwise the one of
// the current frame's Late phase) and first moves in the Advance after that,
// in the next frame. So a tween completes in a later frame than the one that
// started it, even with duration 0, and never inside the call that started it. Its time counts from that first step: a 0.3 s
// tween started in frame N ends in the first frame whose times, summed from
// frame N + 1 on, reach 0.3 s.
//
// In each Advance, tweens step in the order they were added; one whose owner
// is gone is dropped silently; one that reaches its end runs its completion
// callback there and then. An exception from a setter or callback is logged
// as an exception entry, that tween is dropped, and the others go on
// (Engine::LoggedCall: in the native builds; the web build has none).
// Tweens of inactive (hidden) objects keep running.
class TweenRunner {
public:
    TweenHandle Add(std::shared_ptr<Tween> tween);

    // Steps every running tween by the frame time. Calling it again from
    // inside a tween callback throws std::logic_error.
    void Advance(float deltaSeconds);

    // Stops every tween without calling back (their owners may be gone).
    void KillAll();

    // Tweens waiting or running, their owners alive.
    std::size_t ActiveCount() const;

private:
    void StepOne(Tween& tween, float deltaSeconds);

    std::vector<std::shared_ptr<Tween>> running;
    std::vector<std::shared_ptr<Tween>> joining;
    bool advancing = false;
};

} // namespace Engine

#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/FloatTween.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenRunner.h"

#include <glm/glm.hpp>

#include <cstddef>

namespace Engine {

// The tweening facility of the process: starts tweens and delayed calls on
// one shared TweenRunner, which the frame loop advances once per frame after
// the game's updates (its Late phase). Main thread only. See TweenRunner for
// when tweens move and call back, Tween for what happens when their owner is
// destroyed. Every tween starts with Linear easing and no delay.
class Tweens {
public:
    // Turns `target` by `degrees` about `worldAxis` through its own position
    // over `seconds`, ending turned by exactly that angle. Owned by the target.
    static TweenHandle RotateAround(Transform& target, const glm::vec3& worldAxis, float degrees, float seconds);

    // Moves a value from `from` to `to` over `seconds`, passing each value to
    // `setter`; the last one is exactly `to`. Stops when `owner` is gone.
    static TweenHandle Float(Object& owner, float from, float to, float seconds, FloatTween::Setter setter);

    // Calls `call` once `seconds` have passed, unless `owner` is gone by then.
    static TweenHandle DelayedCall(Object& owner, float seconds, Callback<void()> call);

    // The frame loop's step: advances every tween by the frame time.
    static void Advance(float deltaSeconds) { Runner().Advance(deltaSeconds); }
    // Stops everything without calling back (tests, scene changes).
    static void KillAll() { Runner().KillAll(); }
    static std::size_t ActiveCount() { return Runner().ActiveCount(); }

    static TweenRunner& Runner();
};

} // namespace Engine

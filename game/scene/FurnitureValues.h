#pragma once

// The scene values of the screen furniture: the blocker over the UI while
// the start-up splash shows, and the help panel's filling ring. Values
// marked "judgement" were chosen by eye and may be tuned.

#include <glm/glm.hpp>

namespace Glimmet::FurnitureValues {

// ---- Splash blocker ------------------------------------------------------------

// Judgement: long enough that a tap begun on the loading screen ends on the
// blocker, short enough that nobody waits for the buttons.
inline constexpr float SPLASH_BLOCK_DELAY = 0.3f;
// Invisible: the screens are already drawn under it; it only takes touches.
inline constexpr glm::vec4 SPLASH_BLOCKER_COLOR{0.0f, 0.0f, 0.0f, 0.0f};

// ---- Help panel: the long press's ring ------------------------------------------

// The ring fills in HOLD_RING_STEPS equal arcs, one every HOLD_RING_STEP_SECONDS,
// so it is full after the long press's two seconds (TouchValues::LONG_PRESS_THRESHOLD);
// the full ring stays HOLD_RING_FULL_SECONDS before it starts again (judgement).
inline constexpr int HOLD_RING_STEPS = 8;
inline constexpr float HOLD_RING_STEP_SECONDS = 0.25f;
inline constexpr float HOLD_RING_FULL_SECONDS = 0.75f;
// The frames' side in pixels: the ring is about 130 canvas units wide, so
// this is sharp on the 1080-wide reference.
inline constexpr int HOLD_RING_PICTURE_PIXELS = 128;

} // namespace Glimmet::FurnitureValues

#pragma once

// The order of the per-frame steps of the scene's components, in one table:
// lower runs first, in the start step and in the updates alike; components
// not listed run at 0, in the order they were added.

#include <limits>

namespace Glimmet::UpdateOrder {

// The scene controller starts before every other start step, so the title
// state is entered first and the title's own start steps (the size buttons'
// marks) run in that same frame: the first frame drawn is complete.
inline constexpr int SCENE_CONTROLLER = -1000;
// The camera orbit tests a beginning touch before the touch controller,
// whose block-touch broadcast switches the touched face collider off at
// once.
inline constexpr int CAMERA_ORBIT = -20;
inline constexpr int TOUCH_CONTROLLER = -10;
// The gauge adds its frame time after the controller, so the two agree on
// the frame the press is full.
inline constexpr int LONG_PRESS_GAUGE = -5;
// The back request (Escape, the back gesture) goes to the topmost of what
// is shown: the dialog, then the panels from the one drawn last down, then
// the game screen's pause button (BackButton takes it, the first one wins).
// All before the touch controller, like the UI events they stand for.
inline constexpr int BACK_DIALOG = -100;
inline constexpr int BACK_COMPLETE_PANEL = -99;
inline constexpr int BACK_PAUSE_PANEL = -98;
inline constexpr int BACK_HELP_PANEL = -97;
inline constexpr int BACK_HINT_PANEL = -96;
inline constexpr int BACK_GAME_SCREEN = -95;
// The program's launch shortcut starts after every other start step, the
// scene controller's among them, so it finds the title state entered.
inline constexpr int LAUNCH_SHORTCUT = std::numeric_limits<int>::max();

} // namespace Glimmet::UpdateOrder

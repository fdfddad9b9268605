#pragma once

// The scene values of the view: the camera rig's home pose and lens, the
// camera distances per cube size, the light and the background. Values
// marked "judgement" were chosen by eye and by measuring the framing
// (portrait 1080x1920, checked down to 1080x2400) and may be tuned; the
// others follow from the game's rules.

#include "game/flow/DataManager.h"

#include <glm/glm.hpp>

namespace Glimmet::CameraValues {

// ---- Camera rig ------------------------------------------------------------------

// Judgement: looking down on the Front-Right-Top corner, so three faces show.
inline constexpr float RIG_HOME_PITCH = 28.0f;
inline constexpr float RIG_HOME_YAW = -40.0f;
inline constexpr float CAMERA_FIELD_OF_VIEW = 60.0f;

// ---- Camera distances (DataManager), per CubeType ---------------------------

// Every cube is equally wide (CubeValues::CUBE_OUTER_SIZE 3) and the camera
// looks at its centre with a 60-degree vertical field of view, so the
// distance alone sets the framing. In play (judgement): the cube spans about
// 70% of a 9:16 screen's width from the home view and at most 80% from any
// orbit, about 90% and 98% on a 9:20 screen; its top stays below 70% of
// the height (the HUD above) and its bottom above 25% (the banner strip
// below). The smaller the stickers, the closer the camera: a 4×4×4 sticker
// on the Front face, seen almost square on, is about 120 pixels across at
// 1080 pixels width.
inline constexpr DataManager::CameraDistances CAMERA_DISTANCE_IN_GAME = {10.5f, 10.0f, 9.5f};
// On the title screen (judgement): about half the width, so the title above
// and the controls below the middle third keep clear of the cube. The
// camera also stands here when the scene loads.
inline constexpr DataManager::CameraDistances CAMERA_DISTANCE = {14.5f, 14.0f, 13.5f};

// ---- Light and background ------------------------------------------------------

// Judgement: a dark, calm blue-grey background; the light from above, in
// front and a little to the right, so that the three faces in view (Top,
// Front, Right) get three different shades.
inline constexpr glm::vec4 BACKGROUND_COLOR{0.07f, 0.08f, 0.11f, 1.0f};
inline constexpr glm::vec3 AMBIENT_COLOR{0.42f, 0.42f, 0.45f};
inline constexpr glm::vec3 LIGHT_DIRECTION{-0.35f, -0.75f, 0.55f};
inline constexpr glm::vec3 LIGHT_COLOR{0.75f, 0.75f, 0.72f};

} // namespace Glimmet::CameraValues

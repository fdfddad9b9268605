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

// Judgement: a dark, calm blue-grey background. The light rides with the
// camera, from a little above the viewer, so that a sticker shows its own
// colour from whichever side the cube is seen: ambient and light add up to
// 1 for a face turned straight to the light, a face turned to the camera
// gets almost all of it, and the three faces of the home view, seen at 45
// to 60 degrees, keep about nine tenths and still differ a little in shade.
inline constexpr glm::vec4 BACKGROUND_COLOR{0.07f, 0.08f, 0.11f, 1.0f};
inline constexpr glm::vec3 AMBIENT_COLOR{0.8f, 0.8f, 0.8f};
// In the camera's space: +X right, +Y up, +Z the way it looks.
inline constexpr glm::vec3 LIGHT_DIRECTION{0.0f, -0.2f, 1.0f};
inline constexpr glm::vec3 LIGHT_COLOR{0.2f, 0.2f, 0.2f};

} // namespace Glimmet::CameraValues

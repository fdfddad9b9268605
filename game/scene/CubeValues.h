#pragma once

// The scene values of the cubes: the sizes, the size selected at launch,
// the measures of blocks, stickers, symbols and face colliders, and their
// colours. Values marked "judgement" were chosen by eye (portrait phone,
// 540x960 to 1080x1920) and may be tuned freely; the others follow from the
// game's rules.

#include "game/cube/model/CubeTypes.h"

#include <glm/glm.hpp>

#include <array>
#include <cstddef>

namespace Glimmet::CubeValues {

// The size selected at launch (DataManager's cubeType). Judgement: the
// classic 3×3×3 first.
inline constexpr CubeType INITIAL_CUBE_TYPE = CubeType::Cube3X3X3;

// The cube sizes, in CubeType order.
inline constexpr std::array<int, static_cast<std::size_t>(CubeType::NumberOfTypes)> CUBE_SIZES = {2, 3, 4};
// Edge length of every cube, in scene units. All three share it, so the
// camera framing and the widgets placed around a cube are alike for every
// size; only the block spacing differs.
inline constexpr float CUBE_OUTER_SIZE = 3.0f;
// Distance between neighbouring block centres (the cube's blockSpace).
constexpr float BlockSpace(int cubeSize) { return CUBE_OUTER_SIZE / static_cast<float>(cubeSize); }

// ---- Blocks, stickers, symbols ----------------------------------------------------
// Shares of blockSpace, so the three cubes look the same apart from the
// number of blocks.

// Judgement: a hairline gap between bodies keeps the blocks readable as
// separate pieces without showing the background through the cube.
inline constexpr float BODY_SIZE = 0.975f;
inline constexpr float BODY_CORNER_RADIUS = 0.12f; // judgement
// Steps in each face's half of a body's rounded edges (Meshes::RoundedBox):
// with three, the outline keeps within about a quarter of a pixel of a true
// round at the size a 3x3x3 block has on a 1080-pixel-wide screen, and a
// body is 588 triangles, not the 972 that four steps take (a software
// renderer pays more for the triangles than for their pixels).
inline constexpr int BODY_ROUND_SEGMENTS = 3;
// Judgement: stickers inset well inside the black face, with round corners.
inline constexpr float STICKER_SIZE = 0.84f;
inline constexpr float STICKER_CORNER_RADIUS = 0.12f;
inline constexpr int STICKER_ROUND_SEGMENTS = 6;
// How far a sticker floats above its block face (keeps it from flickering
// into the body).
inline constexpr float STICKER_LIFT = 0.004f;
// The colour symbol on a sticker, and its height above the sticker.
inline constexpr float SYMBOL_SIZE = 0.46f; // judgement
inline constexpr float SYMBOL_LIFT = 0.003f;

// ---- Face colliders ------------------------------------------------------------------

// Depth of a face collider, centred on the cube's outer surface.
inline constexpr float FACE_COLLIDER_DEPTH = 0.05f;
// The first four characters of every face collider name; the face and the
// sticker x and y digits follow ("Face312": Right, x 1, y 2).
inline constexpr const char* FACE_COLLIDER_PREFIX = "Face";

// ---- Colours -----------------------------------------------------------------------

// Judgement: a near-black body. It has no highlight: on a rounded corner the
// normals sweep through every direction, so any highlight gathers there into
// a bright speck at each block's corner.
inline constexpr glm::vec4 BODY_COLOR{0.035f, 0.035f, 0.04f, 1.0f};
inline constexpr float BODY_SPECULAR = 0.0f;
// Sticker colours by FaceColor (White, Orange, Yellow, Red, Blue, Green).
// Judgement: vivid but not neon, and apart in brightness as well as hue.
inline constexpr std::array<glm::vec4, 6> STICKER_COLORS = {{
    {0.95f, 0.95f, 0.93f, 1.0f}, // White
    {1.00f, 0.45f, 0.02f, 1.0f}, // Orange
    {1.00f, 0.83f, 0.00f, 1.0f}, // Yellow
    {0.82f, 0.06f, 0.12f, 1.0f}, // Red
    {0.00f, 0.32f, 0.86f, 1.0f}, // Blue
    {0.00f, 0.62f, 0.27f, 1.0f}, // Green
}};
// No highlight either: with the light beside the camera it would lie on
// whatever face is turned to the player and wash its colour out.
inline constexpr float STICKER_SPECULAR = 0.0f;
// Stickers and their symbols are drawn after the bodies and the rotation
// band's see-through ribbon (Engine::Material's order): the band tints the
// black body around them, never their colours.
inline constexpr int STICKER_DRAW_ORDER = 1;
// A symbol is its sticker's colour darkened by this factor: it reads on
// every sticker without a colour of its own.
inline constexpr float SYMBOL_SHADE = 0.28f;

} // namespace Glimmet::CubeValues

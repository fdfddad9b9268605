#pragma once

// The scene values of the touch controls: the long press, the
// drag-direction detector's layout, the rotation band, the long-press gauge
// and the debug overlay. Values marked "judgement" were chosen by eye and
// may be tuned; the others follow from the game's rules.

#include <glm/glm.hpp>

namespace Glimmet::TouchValues {

// ---- Long press (DataManager) ----------------------------------------------------

// Seconds a sticker must be held for a whole-cube turn.
inline constexpr float LONG_PRESS_THRESHOLD = 2.0f;

// ---- Drag-direction detector -----------------------------------------------------

// In sticker widths (the detector is scaled by the cube's blockSpace). A
// centre piece named CENTER_NAME covers the sticker and a little more: the
// finger must leave it before a direction counts, about half a sticker from
// the sticker's middle (judgement; a touch near the edge needs less, but at
// least a tenth of a sticker). Moving back onto it reads as no direction
// and cancels the drag. Around it, the four colliders are squares turned by
// 45 degrees, each with one corner at the centre, so they split the plane
// along the diagonals: the direction is the one the finger went furthest
// in. They reach DETECTOR_REACH sticker widths out; beyond that the ray
// meets nothing and the last direction stays.
inline constexpr const char* CENTER_NAME = "Center";
inline constexpr float DETECTOR_CENTER_HALF_SIZE = 0.6f;
inline constexpr float DETECTOR_REACH = 6.0f;
// Thickness of the pieces; the centre lies in front of the others (toward
// the outside of the face), so it wins where they overlap.
inline constexpr float DETECTOR_DEPTH = 0.02f;

// ---- Rotation band -------------------------------------------------------------------

// A see-through ribbon that hugs the layer: a square with rounded corners
// just outside the stickers (the cube's half width is 1.5), as tall as most
// of a layer, so it lies over exactly the stickers that will turn.
inline constexpr float BAND_HALF_WIDTH = 1.56f;
inline constexpr float BAND_CORNER_RADIUS = 0.22f;
inline constexpr int BAND_CORNER_SEGMENTS = 6;
inline constexpr float BAND_HEIGHT_SHARE = 0.9f; // of blockSpace
// Judgement: a soft, see-through light blue that reads on the black body
// between the layer's stickers and on the dark background. The stickers are
// drawn over it (CubeValues::STICKER_DRAW_ORDER), so it never changes the
// colour they show; the chevrons are drawn over them.
inline constexpr glm::vec4 BAND_COLOR{0.55f, 0.80f, 1.00f, 0.30f};
// Chevrons on the band point the way the layer turns: three along each side.
inline constexpr float TURN_MARK_SPACING = 1.0f;       // along a side, between chevrons
inline constexpr float TURN_MARK_LENGTH = 0.3f;        // along the band
inline constexpr float TURN_MARK_HEIGHT_SHARE = 0.55f; // of the band's height
inline constexpr float TURN_MARK_STROKE = 0.07f;
inline constexpr glm::vec4 TURN_MARK_COLOR{0.90f, 0.97f, 1.00f, 0.90f};

// ---- Long-press gauge (canvas units of the 1080x1920 reference) -------------------------

// Judgement: a ring at the top middle, below the HUD, where the hand that
// holds a sticker does not cover it. On a canvas of the screens' reference
// resolution (ScreenValues::REFERENCE_RESOLUTION).
inline constexpr glm::vec2 GAUGE_POSITION{0.0f, -420.0f}; // from the top middle
inline constexpr float GAUGE_SIZE = 132.0f;
inline constexpr float GAUGE_RING_THICKNESS = 14.0f;
inline constexpr glm::vec4 GAUGE_FILL_COLOR{0.45f, 0.80f, 1.00f, 1.0f};
inline constexpr glm::vec4 GAUGE_REST_COLOR{1.0f, 1.0f, 1.0f, 0.14f};

// ---- Debug overlay -------------------------------------------------------------------------

// Two labels at the top left, the mode's above the direction's; positions
// are their top-left corners from the canvas's top-left corner.
inline constexpr float DEBUG_LABEL_FONT_SIZE = 40.0f;
inline constexpr glm::vec4 DEBUG_LABEL_COLOR{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec2 DEBUG_LABEL_SIZE{600.0f, 56.0f};
inline constexpr glm::vec2 DEBUG_MODE_LABEL_CORNER{24.0f, -24.0f};
inline constexpr glm::vec2 DEBUG_DIRECTION_LABEL_CORNER{24.0f, -84.0f};

} // namespace Glimmet::TouchValues

#pragma once

// The scene values of the screens: the UI canvas, the palette, the texts
// and the layout of the title screen, the game screen and the completion
// panel, and the scene controller's log switch. Positions and sizes are in
// canvas units of the 1080x1920 portrait reference. Values marked
// "judgement" were chosen by eye on 9:16 and 9:19.5 phone screens and may
// be tuned; the others follow from the game's rules or from other parts.

#include <glm/glm.hpp>

#include <array>

namespace Glimmet::ScreenValues {

// ---- Scene controller ----------------------------------------------------------

// The game's diagnostic log: on in debug builds, off in release builds.
#if defined(NDEBUG)
inline constexpr bool DEBUG_LOG = false;
#else
inline constexpr bool DEBUG_LOG = true;
#endif

// ---- Canvas --------------------------------------------------------------------

// Of every canvas: the screens' and the touch controls' alike.
inline constexpr glm::vec2 REFERENCE_RESOLUTION{1080.0f, 1920.0f};
// Match the width: the game runs on screens of 9:16 or taller (the page
// keeps a 9:16 column on wider ones), so the 1080 units always fit across
// and a taller phone gains height between the top and the bottom groups.
inline constexpr float MATCH_WIDTH_OR_HEIGHT = 0.0f;
// The bottom strip kept free for the banner advertisement.
inline constexpr float BANNER_STRIP_HEIGHT = 150.0f;
// The smallest side of anything the player taps.
inline constexpr float MIN_TOUCH_TARGET = 120.0f;

// ---- Palette (judgement: dark and calm, one warm accent) -----------------------------

inline constexpr glm::vec4 TEXT_COLOR{0.95f, 0.96f, 0.98f, 1.0f};
inline constexpr glm::vec4 MUTED_TEXT_COLOR{0.60f, 0.65f, 0.74f, 1.0f};
inline constexpr glm::vec4 ACCENT_COLOR{0.97f, 0.66f, 0.23f, 1.0f};
// Text and icons drawn on the accent.
inline constexpr glm::vec4 ON_ACCENT_COLOR{0.12f, 0.08f, 0.03f, 1.0f};
// Buttons and chips: a light veil over the background.
inline constexpr glm::vec4 CHIP_COLOR{1.0f, 1.0f, 1.0f, 0.08f};
inline constexpr glm::vec4 SLIDER_TRACK_COLOR{1.0f, 1.0f, 1.0f, 0.14f};
// Cards: the background colour raised a little, nearly opaque.
inline constexpr glm::vec4 CARD_COLOR{0.13f, 0.15f, 0.20f, 0.94f};
inline constexpr glm::vec4 SHADOW_COLOR{0.0f, 0.0f, 0.0f, 0.45f};

// ---- Shapes ----------------------------------------------------------------------

inline constexpr float CARD_CORNER_RADIUS = 44.0f;
inline constexpr float BUTTON_CORNER_RADIUS = 36.0f;
inline constexpr float SELECTED_RING_THICKNESS = 6.0f;
inline constexpr float SHADOW_BLUR = 48.0f;

// ---- Icons (Material Icons code points) -------------------------------------------

inline constexpr char32_t ICON_PLAY = 0xE037;
inline constexpr char32_t ICON_VOLUME_UP = 0xE050;
inline constexpr char32_t ICON_VOLUME_OFF = 0xE04F;
inline constexpr char32_t ICON_ADD = 0xE145;
inline constexpr char32_t ICON_REMOVE = 0xE15B;
inline constexpr char32_t ICON_TIMER = 0xE425;
inline constexpr char32_t ICON_TROPHY = 0xEA23;
inline constexpr char32_t ICON_SHUFFLE = 0xE5D5; // refresh
inline constexpr char32_t ICON_MOVES = 0xE913;   // touch_app

// ---- Title screen ------------------------------------------------------------------
// From the top: the sound toggle in the corner, the game's name with a row
// of sticker tiles, the three size buttons. From the bottom, above the
// banner strip: the shuffle count and its slider row, the start button.
// The spinning cube stands in the middle third between the two groups.

inline constexpr const char* GAME_NAME = "Glimmet Cube";
inline constexpr float GAME_NAME_FONT_SIZE = 132.0f;
inline constexpr glm::vec2 GAME_NAME_POSITION{0.0f, -320.0f}; // from the top middle
inline constexpr glm::vec2 GAME_NAME_SIZE{1040.0f, 180.0f};
// Six small tiles in the sticker colours under the name.
inline constexpr float NAME_TILE_SIZE = 36.0f;
inline constexpr float NAME_TILE_GAP = 14.0f;
inline constexpr float NAME_TILE_CORNER_RADIUS = 9.0f;
inline constexpr float NAME_TILES_Y = -436.0f;

inline constexpr glm::vec2 SOUND_TOGGLE_POSITION{-110.0f, -110.0f}; // from the top right
inline constexpr float ROUND_BUTTON_SIZE = 132.0f;
inline constexpr float ROUND_BUTTON_ICON_SIZE = 68.0f;

// The size buttons, by CubeType, with their texts.
inline constexpr std::array<const char*, 3> CUBE_SIZE_TEXTS = {"2×2×2", "3×3×3", "4×4×4"};
inline constexpr float SIZE_BUTTONS_Y = -580.0f; // from the top middle
inline constexpr glm::vec2 SIZE_BUTTON_SIZE{300.0f, 132.0f};
inline constexpr float SIZE_BUTTON_GAP = 24.0f;
inline constexpr float SIZE_BUTTON_FONT_SIZE = 50.0f;

// The shuffle control, from the bottom middle: the caption and the count
// (labels SHUFFLE_LABEL_HEIGHT tall), then the step buttons and the slider.
inline constexpr const char* SHUFFLE_CAPTION = "SHUFFLE";
inline constexpr float SHUFFLE_CAPTION_FONT_SIZE = 38.0f;
inline constexpr float SHUFFLE_VALUE_FONT_SIZE = 60.0f;
inline constexpr float SHUFFLE_LABEL_HEIGHT = 72.0f;
inline constexpr float SHUFFLE_HEADER_Y = 600.0f;
inline constexpr float SHUFFLE_ROW_Y = 478.0f;
inline constexpr float SHUFFLE_ROW_HALF_WIDTH = 470.0f; // to the outer edges of the step buttons
inline constexpr float STEP_BUTTON_SIZE = 128.0f;
inline constexpr float SLIDER_WIDTH = 560.0f;
inline constexpr float SLIDER_HEIGHT = 128.0f; // the part that takes touches
inline constexpr float SLIDER_TRACK_HEIGHT = 14.0f;
inline constexpr float SLIDER_HANDLE_SIZE = 64.0f;
// The slider's range; the settings clamp the count to 1..200 whatever it
// is. Not whole numbers: the count is the value truncated, and the handle
// moves smoothly under the finger.
// Just short of 201, so every count from 1 to 200 takes an equal share of
// the track (200 too, not only its very end).
inline constexpr float SLIDER_MIN = 1.0f;
inline constexpr float SLIDER_MAX = 200.999f;

inline constexpr const char* START_TEXT = "START";
inline constexpr glm::vec2 START_BUTTON_POSITION{0.0f, 284.0f}; // from the bottom middle
inline constexpr glm::vec2 START_BUTTON_SIZE{640.0f, 160.0f};
inline constexpr float START_FONT_SIZE = 60.0f;
inline constexpr float START_ICON_SIZE = 76.0f;

// ---- Game screen -----------------------------------------------------------------------
// The top strip (to 176 from the top) holds the clock in the middle, the
// pause button at the left and the hint and help buttons at the right
// (PanelValues); below it, to about 320, the pinned hint bar; then the
// long-press gauge (TouchValues::GAUGE_POSITION, 420 from the top). The
// counters sit above the banner strip. Only the three buttons and the bar's
// close button take touches, so the cube and the space beside it stay free
// for the finger.

inline constexpr glm::vec2 CLOCK_POSITION{0.0f, -110.0f}; // from the top middle
inline constexpr glm::vec2 CLOCK_SIZE{420.0f, 120.0f};
inline constexpr float CLOCK_FONT_SIZE = 64.0f;
inline constexpr float CLOCK_ICON_SIZE = 56.0f;

inline constexpr float COUNTERS_Y = 256.0f; // from the bottom middle
inline constexpr glm::vec2 COUNTER_CHIP_SIZE{440.0f, 108.0f};
inline constexpr float COUNTER_CHIP_GAP = 40.0f;
inline constexpr float COUNTER_FONT_SIZE = 46.0f;
inline constexpr float COUNTER_ICON_SIZE = 48.0f;

// ---- Completion panel ------------------------------------------------------------------
// Over a dimming mask, in the room the cube leaves: the heading below the
// clock, the result card under it (a trophy badge, the clear time and the
// counts), the OK button above the counters; the solved cube spins in
// between. The heading is anchored at the top and the OK button at the
// bottom, so the animation's start positions (800 above, 800 below) lie off
// the screen.

inline constexpr glm::vec4 PANEL_MASK_COLOR{0.02f, 0.03f, 0.05f, 0.62f}; // its alpha is the resting alpha
inline constexpr const char* CONGRATULATIONS_TEXT = "Congratulations!";
inline constexpr float HEADING_FONT_SIZE = 92.0f;
inline constexpr float HEADING_Y = -264.0f; // resting, from the top middle
inline constexpr glm::vec2 HEADING_SIZE{1040.0f, 130.0f};

inline constexpr float RESULT_CARD_Y = -462.0f; // from the top middle
inline constexpr glm::vec2 RESULT_CARD_SIZE{900.0f, 230.0f};
inline constexpr float TROPHY_BADGE_SIZE = 150.0f;
inline constexpr float TROPHY_SIZE = 92.0f;
inline constexpr glm::vec4 TROPHY_BADGE_COLOR{ACCENT_COLOR.x, ACCENT_COLOR.y, ACCENT_COLOR.z, 0.16f};
inline constexpr float CARD_PADDING = 40.0f;
inline constexpr float CLEAR_TIME_FONT_SIZE = 96.0f;
inline constexpr float CLEAR_TIME_Y = 30.0f; // within the card, from its middle
inline constexpr float COUNTS_FONT_SIZE = 40.0f;
inline constexpr float COUNTS_Y = -62.0f;

inline constexpr const char* OK_TEXT = "OK";
inline constexpr float OK_BUTTON_Y = 430.0f; // resting, from the bottom middle
inline constexpr glm::vec2 OK_BUTTON_SIZE{520.0f, 156.0f};
inline constexpr float OK_FONT_SIZE = 60.0f;

} // namespace Glimmet::ScreenValues

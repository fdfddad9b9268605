#pragma once

// The scene values of the game screen's buttons and of the overlay panels:
// the pause panel, the confirmation dialog, the help panel, the hint book
// and the pinned hint bar. Positions and sizes are in canvas units of the
// 1080x1920 portrait reference; texts are the game's own. Values marked
// "judgement" were chosen by eye on 9:16 and 9:19.5 phone screens and may
// be tuned; the others follow from the game's rules or from other parts.

#include "game/scene/ScreenValues.h"

#include <glm/glm.hpp>

#include <array>

namespace Glimmet::PanelValues {

// ---- Icons (Material Icons code points) -------------------------------------------

inline constexpr char32_t ICON_PAUSE = 0xE034;
inline constexpr char32_t ICON_HINT = 0xE0F0;  // lightbulb
inline constexpr char32_t ICON_HELP = 0xE887;
inline constexpr char32_t ICON_CLOSE = 0xE5CD;
inline constexpr char32_t ICON_HOME = 0xE88A;
inline constexpr char32_t ICON_PREVIOUS = 0xE5CB; // chevron_left
inline constexpr char32_t ICON_NEXT = 0xE5CC;     // chevron_right
inline constexpr char32_t ICON_PIN = 0xF10D;      // push_pin
inline constexpr char32_t ICON_LEAVE = 0xE879;    // exit_to_app
inline constexpr char32_t ICON_TOUCH = ScreenValues::ICON_MOVES; // touch_app
inline constexpr char32_t ICON_ORBIT = 0xE84D;    // 3d_rotation
inline constexpr char32_t ICON_ARROW_UP = 0xE5D8;
inline constexpr char32_t ICON_ARROW_DOWN = 0xE5DB;
inline constexpr char32_t ICON_ARROW_LEFT = 0xE5C4;
inline constexpr char32_t ICON_ARROW_RIGHT = 0xE5C8;

// ---- The game screen's buttons (round, ScreenValues::ROUND_BUTTON_SIZE) -------------

// Their centres, level with the clock.
inline constexpr glm::vec2 PAUSE_BUTTON_POSITION{102.0f, -110.0f}; // from the top left
inline constexpr glm::vec2 HINT_BUTTON_POSITION{-250.0f, -110.0f}; // from the top right, clear of the clock
inline constexpr glm::vec2 HELP_BUTTON_POSITION{-102.0f, -110.0f}; // from the top right

// ---- Cards (the panels' and the dialog's) -------------------------------------------

// Opaque, unlike the completion panel's see-through card: what lies
// beneath a panel must not show through its text.
inline constexpr glm::vec4 CARD_COLOR{0.13f, 0.15f, 0.20f, 1.0f};
inline constexpr float CARD_PADDING = 48.0f;
inline constexpr float CARD_TITLE_FONT_SIZE = 64.0f;
inline constexpr float CARD_TITLE_HEIGHT = 100.0f;
inline constexpr float CARD_SMALL_FONT_SIZE = 36.0f;
// A close button in the card's top right corner, its centre this far in.
inline constexpr float CLOSE_BUTTON_INSET = 86.0f;
// A wide button on a card: the accent pill or a chip-coloured one.
inline constexpr glm::vec2 WIDE_BUTTON_SIZE{720.0f, 140.0f};
inline constexpr float WIDE_BUTTON_FONT_SIZE = 50.0f;
inline constexpr float WIDE_BUTTON_ICON_SIZE = 60.0f;

// ---- Pause panel (judgement: a card in the middle; the sound toggle in its top
// left corner, the close button in the other) ------------------------------------------

inline constexpr const char* PAUSE_TITLE = "PAUSED";
inline constexpr glm::vec2 PAUSE_CARD_SIZE{880.0f, 760.0f};
inline constexpr float PAUSE_CARD_Y = 40.0f; // from the screen's middle
inline constexpr const char* RESUME_TEXT = "RESUME";
inline constexpr float RESUME_BUTTON_Y = 70.0f; // from the card's middle
inline constexpr const char* BACK_TO_TITLE_TEXT = "BACK TO TITLE";
inline constexpr float TITLE_BUTTON_Y = -110.0f;
// Pausing stops nothing: the player is told so.
inline constexpr const char* PAUSE_NOTE = "The clock keeps running.";
inline constexpr float PAUSE_NOTE_Y = -272.0f;

// ---- Confirmation dialog -------------------------------------------------------------

inline constexpr glm::vec2 DIALOG_CARD_SIZE{880.0f, 460.0f};
inline constexpr float DIALOG_MESSAGE_FONT_SIZE = 54.0f;
inline constexpr float DIALOG_MESSAGE_Y = 80.0f; // from the card's middle
inline constexpr glm::vec2 DIALOG_BUTTON_SIZE{360.0f, 140.0f};
inline constexpr float DIALOG_BUTTON_GAP = 40.0f;
inline constexpr float DIALOG_BUTTONS_Y = -110.0f; // from the card's middle
// Darker than a panel's mask: the dialog sits over a panel.
inline constexpr glm::vec4 DIALOG_MASK_COLOR{0.0f, 0.0f, 0.0f, 0.45f};

// ---- Help panel (judgement: one row a gesture, a picture at the left) -----------------

inline constexpr const char* HELP_TITLE = "HOW TO PLAY";
inline constexpr glm::vec2 HELP_CARD_SIZE{960.0f, 1250.0f};
inline constexpr float HELP_CARD_Y = -20.0f;       // from the screen's middle
inline constexpr float HELP_FIRST_ROW_Y = 350.0f;  // from the card's middle
inline constexpr float HELP_ROW_STEP = 210.0f;
inline constexpr float HELP_PICTURE_X = -330.0f;
inline constexpr float HELP_PICTURE_SIZE = 180.0f;
inline constexpr float HELP_TEXT_X = 110.0f;
inline constexpr glm::vec2 HELP_TEXT_SIZE{620.0f, 180.0f};
// The drag picture: a row of three stickers and a finger sliding across
// them, there and back again.
inline constexpr float HELP_TILE_SIZE = 52.0f;
inline constexpr float HELP_TILE_GAP = 8.0f;
inline constexpr float HELP_FINGER_SIZE = 84.0f;
inline constexpr float HELP_DRAG_SECONDS = 1.2f; // one way
// What each row says, in order: drag, hold, look around, the counters, hints.
inline constexpr std::array<const char*, 5> HELP_LINES = {
    "Drag a sticker to turn its layer. The band shows which layer will turn.",
    "Hold a sticker still for two seconds to bring its face to the top. The ring fills as you hold.",
    "Drag beside the cube to look around it.",
    "SHUFFLE counts the turns that mixed the cube, MOVE counts yours. The clock stops when it is solved.",
    "Stuck? The hint book shows a method step by step. Pin a step to keep its moves on screen.",
};

// ---- Hint book (judgement: one card below the pinned bar's upper place, the
// page's title between the home and close buttons, the pager at the bottom) ---------------

inline constexpr glm::vec2 HINT_CARD_SIZE{1000.0f, 1480.0f};
inline constexpr float HINT_CARD_Y = -30.0f; // from the screen's middle: top 250 below the top
// The contents page: the notation, then a button a page.
inline constexpr float NOTATION_Y = 462.0f; // from the card's middle
inline constexpr glm::vec2 NOTATION_SIZE{880.0f, 270.0f};
inline constexpr float PAGE_BUTTONS_TOP = 170.0f; // the first row's middle
inline constexpr glm::vec2 PAGE_BUTTON_SIZE{430.0f, 130.0f};
inline constexpr float PAGE_BUTTON_GAP = 18.0f;
inline constexpr float PAGE_BUTTON_FONT_SIZE = 42.0f;
// A step page: the diagram (Top above Front), the lines, the sequences,
// the pin button.
inline constexpr float DIAGRAM_TOP = 600.0f;
inline constexpr float DIAGRAM_TILE_SIZE = 62.0f;
inline constexpr float DIAGRAM_TILE_GAP = 8.0f;
inline constexpr float DIAGRAM_FACE_GAP = 18.0f;
inline constexpr glm::vec4 DIAGRAM_GREY{0.36f, 0.38f, 0.44f, 1.0f};
inline constexpr glm::vec4 DIAGRAM_ARROW_COLOR = ScreenValues::ACCENT_COLOR;
inline constexpr float DIAGRAM_ARROW_SIZE = 64.0f;
inline constexpr float STEP_LINES_TOP = 160.0f;
inline constexpr glm::vec2 STEP_LINES_SIZE{880.0f, 310.0f};
inline constexpr float SEQUENCES_TOP = -165.0f;
inline constexpr glm::vec2 SEQUENCE_SIZE{880.0f, 110.0f};
inline constexpr float SEQUENCE_STEP = 122.0f;
// The 4×4×4's long sequences take two lines of a smaller size.
inline constexpr glm::vec2 LONG_SEQUENCE_SIZE{880.0f, 150.0f};
inline constexpr float LONG_SEQUENCE_STEP = 162.0f;
inline constexpr float LONG_SEQUENCE_MOVES_FONT_SIZE = 38.0f;
inline constexpr float SEQUENCE_USE_FONT_SIZE = 30.0f;
inline constexpr float SEQUENCE_MOVES_FONT_SIZE = 48.0f;
inline constexpr float PIN_BUTTON_Y = -500.0f;
inline constexpr glm::vec2 PIN_BUTTON_SIZE{520.0f, 124.0f};
inline constexpr const char* PIN_TEXT = "PIN MOVES";
// The pager row.
inline constexpr float PAGER_Y = -650.0f;
inline constexpr float PAGER_BUTTON_X = 400.0f;
inline constexpr float INDICATOR_SIZE = 18.0f;
inline constexpr float INDICATOR_GAP = 16.0f;
inline constexpr glm::vec4 INDICATOR_LIT = ScreenValues::ACCENT_COLOR;
inline constexpr glm::vec4 INDICATOR_UNLIT{1.0f, 1.0f, 1.0f, 0.22f};

// ---- Pinned hint bar ---------------------------------------------------------------------
// Anchored at the top middle by its top edge, so the bar's two places (175
// and 72 below the top) keep it under the top strip in play and above the
// hint book while the book is open.

inline constexpr glm::vec2 HINT_BAR_SIZE{1000.0f, 132.0f};
inline constexpr glm::vec2 HINT_BAR_START{0.0f, -175.0f};
inline constexpr float HINT_BAR_FONT_SIZE = 40.0f;
inline constexpr float HINT_BAR_STEP_FONT_SIZE = 30.0f;

} // namespace Glimmet::PanelValues

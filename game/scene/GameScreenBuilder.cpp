/*
 * Builds the in-game screen: a clock at the top, two counter chips at the bottom and three round
 * buttons in the top corners. The constants work out the layout at compile time from a few sizes
 * in ScreenValues, so changing a chip's size moves its icon and text along with it. Build makes
 * the root, lets the three private steps fill it and then moves the existing gauge canvas under
 * it. Each counter component sits on the same object as the text it writes and is handed a pointer
 * to that text.
 */
#include "game/scene/GameScreenBuilder.h"

#include "game/flow/CounterText.h"
#include "game/flow/RotationCounter.h"
#include "game/flow/ShuffleCounter.h"
#include "game/flow/TimeCounter.h"
#include "game/ui/HelpButton.h"
#include "game/ui/HintButton.h"
#include "game/ui/PauseButton.h"
#include "game/scene/PanelValues.h"
#include "game/scene/RequiredPart.h"
#include "game/scene/ScreenValues.h"
#include "game/scene/UiParts.h"
#include "game/scene/UpdateOrder.h"

namespace Glimmet {

using namespace ScreenValues;

namespace {

constexpr glm::vec2 CENTER = UiParts::CENTER;

// The clock: the timer icon at its left, then the time, left-aligned: the
// digits' widths vary, and a centred label would shift with every second.
constexpr float CLOCK_ICON_X = -CLOCK_SIZE.x * 0.5f + 60.0f;
// Positions inside the chip are measured from its centre, so left is negative. As an example, a
// chip 400 wide with an icon of 60 has the icon at -200 + 60 = -140, and the text starts at -140 +
// 30 + 14 = -96.
constexpr float CLOCK_TEXT_LEFT = CLOCK_ICON_X + CLOCK_ICON_SIZE * 0.5f + 14.0f;
// Fills what is left up to 20 units before the chip's right edge. In the same example that is 200
// - 20 + 96 = 276, so the text ends at 180.
constexpr float CLOCK_TEXT_WIDTH = CLOCK_SIZE.x * 0.5f - 20.0f - CLOCK_TEXT_LEFT;
constexpr UiParts::ImagePart CLOCK{{"Clock", UiParts::TOP, CLOCK_POSITION, CLOCK_SIZE}, CHIP_COLOR, UiParts::DISC};
constexpr UiParts::IconPart CLOCK_ICON{
    {"Icon", CENTER, {CLOCK_ICON_X, 0.0f}, glm::vec2(CLOCK_ICON_SIZE)}, ICON_TIMER, MUTED_TEXT_COLOR};
// A place is given by its centre, hence the left edge plus half the width.
constexpr UiParts::Place CLOCK_LABEL{
    "TimeCounter", CENTER, {CLOCK_TEXT_LEFT + CLOCK_TEXT_WIDTH * 0.5f, 0.0f}, {CLOCK_TEXT_WIDTH, CLOCK_SIZE.y}};

// The counters: two chips side by side, each an icon at its left and the
// label in the rest.
constexpr float CHIP_X = (COUNTER_CHIP_SIZE.x + COUNTER_CHIP_GAP) * 0.5f;
// The icon's centre is half the chip's height away from the left edge, and so equally far from the
// left, top and bottom edges.
constexpr float CHIP_ICON_X = -COUNTER_CHIP_SIZE.x * 0.5f + COUNTER_CHIP_SIZE.y * 0.5f;
constexpr float CHIP_TEXT_LEFT = CHIP_ICON_X + COUNTER_ICON_SIZE * 0.5f;
// The text ends a quarter of the chip's height before the right edge. For a chip of 300 by 80 with
// an icon of 40, the icon is at -110, the text starts at -90 and is 150 - 20 + 90 = 220 wide,
// ending at 130.
constexpr float CHIP_TEXT_WIDTH = COUNTER_CHIP_SIZE.x * 0.5f - COUNTER_CHIP_SIZE.y * 0.25f - CHIP_TEXT_LEFT;
// Exactly as wide as both chips and the gap. With chips of 300 and a gap of 20 that is 620; the
// chip centres are at -160 and 160, so their outer edges meet the ends at -310 and 310.
constexpr UiParts::Place COUNTERS{"Counters", UiParts::BOTTOM, {0.0f, COUNTERS_Y},
                                  {2.0f * COUNTER_CHIP_SIZE.x + COUNTER_CHIP_GAP, COUNTER_CHIP_SIZE.y}};
// What differs between the two chips. The label is the name of the scene object that holds the
// text, not the text shown.
struct CounterChip {
    UiParts::Place chip;
    char32_t icon;
    const char* label;
};
constexpr CounterChip SHUFFLE_CHIP{
    {"ShuffleChip", CENTER, {-CHIP_X, 0.0f}, COUNTER_CHIP_SIZE}, ICON_SHUFFLE, "ShuffleCounter"};
constexpr CounterChip MOVE_CHIP{{"MoveChip", CENTER, {CHIP_X, 0.0f}, COUNTER_CHIP_SIZE}, ICON_MOVES, "RotationCounter"};

// The round buttons in the top corners.
constexpr UiParts::RoundIconButtonPart PAUSE_BUTTON{"PauseButton", UiParts::TOP_LEFT,
                                                    PanelValues::PAUSE_BUTTON_POSITION, PanelValues::ICON_PAUSE,
                                                    Orvane::UIElementTouchType::Ok};
constexpr UiParts::RoundIconButtonPart HINT_BUTTON{"HintButton", UiParts::TOP_RIGHT,
                                                   PanelValues::HINT_BUTTON_POSITION, PanelValues::ICON_HINT,
                                                   Orvane::UIElementTouchType::Ok};
constexpr UiParts::RoundIconButtonPart HELP_BUTTON{"HelpButton", UiParts::TOP_RIGHT,
                                                   PanelValues::HELP_BUTTON_POSITION, PanelValues::ICON_HELP,
                                                   Orvane::UIElementTouchType::Ok};

// Returns the text and not the chip, so that the caller can put the matching counter component on
// the text's own object.
Engine::Text& BuildChip(Engine::Scene& scene, Engine::SceneObject& counters, const CounterChip& chip,
                        std::string_view text)
{
    Engine::SceneObject& object = UiParts::Element(scene, counters, chip.chip);
    UiParts::AddImage(object, CHIP_COLOR, UiParts::DISC, false);
    UiParts::AddIcon(
        UiParts::Element(scene, object, "Icon", CENTER, {CHIP_ICON_X, 0.0f}, glm::vec2(COUNTER_ICON_SIZE)),
        chip.icon, MUTED_TEXT_COLOR);
    Engine::SceneObject& label = UiParts::Element(scene, object, chip.label, CENTER,
                                                  {CHIP_TEXT_LEFT + CHIP_TEXT_WIDTH * 0.5f, 0.0f},
                                                  {CHIP_TEXT_WIDTH, COUNTER_CHIP_SIZE.y});
    return UiParts::AddLabel(label, text, COUNTER_FONT_SIZE, TEXT_COLOR);
}

} // namespace

Engine::SceneObject& GameScreenBuilder::Build(Engine::Scene& scene, const GameSceneObjects& built)
{
    // Both needed parts are checked before anything is created, so a missing one throws without
    // leaving an unfinished screen under uiRoot.
    Engine::SceneObject& uiRoot = RequiredPart(built.uiRoot, "GameScreenBuilder", "uiRoot");
    Engine::SceneObject& gauge = RequiredPart(built.gaugeCanvas, "GameScreenBuilder", "gaugeCanvas");
    Engine::SceneObject& root = UiParts::Stretched(scene, uiRoot, ROOT_NAME);
    BuildClock(scene, root);
    BuildCounters(scene, root);
    BuildButtons(scene, root);
    // Moves the canvas that the touch widgets step made; no second one is created. It joins the
    // root after the clock, counters and buttons, and before the panels that later builders add.
    gauge.GetTransform().SetParent(&root.GetTransform(), false);
    return root;
}

void GameScreenBuilder::BuildClock(Engine::Scene& scene, Engine::SceneObject& root)
{
    Engine::SceneObject& chip = UiParts::ImageElement(scene, root, CLOCK).GetSceneObject();
    UiParts::IconElement(scene, chip, CLOCK_ICON);
    Engine::SceneObject& label = UiParts::Element(scene, chip, CLOCK_LABEL);
    auto& counter = label.AddComponent<TimeCounter>();
    // The starting text goes through the same CounterText formatting with a zero time, so the
    // label is never blank before the counter first writes to it.
    counter.labelTimeCounter = &UiParts::AddLabel(label, CounterText::Clock(0.0), CLOCK_FONT_SIZE, TEXT_COLOR,
                                                  Engine::TextAlignment::MiddleLeft);
}

void GameScreenBuilder::BuildCounters(Engine::Scene& scene, Engine::SceneObject& root)
{
    Engine::SceneObject& counters = UiParts::Element(scene, root, COUNTERS);
    Engine::Text& shuffle = BuildChip(scene, counters, SHUFFLE_CHIP, CounterText::Shuffle(0));
    // The counter writes through this pointer, so the component and its text have to stay
    // together; here they share one object and its lifetime.
    shuffle.GetSceneObject().AddComponent<ShuffleCounter>().labelShuffleCounter = &shuffle;
    Engine::Text& moves = BuildChip(scene, counters, MOVE_CHIP, CounterText::Move(0));
    moves.GetSceneObject().AddComponent<RotationCounter>().labelRotationCounter = &moves;
}

void GameScreenBuilder::BuildButtons(Engine::Scene& scene, Engine::SceneObject& root)
{
    Engine::Button& pause = UiParts::RoundIconButton(scene, root, PAUSE_BUTTON);
    pause.GetSceneObject().AddComponent<PauseButton>();
    // With nothing else open, the back request pauses the game.
    UiParts::AnswerBack(pause, UpdateOrder::BACK_GAME_SCREEN);
    // These two get no back binding, unlike the pause button: a back request must have one meaning
    // on the bare game screen.
    UiParts::RoundIconButton(scene, root, HINT_BUTTON).GetSceneObject().AddComponent<HintButton>();
    UiParts::RoundIconButton(scene, root, HELP_BUTTON).GetSceneObject().AddComponent<HelpButton>();
}

} // namespace Glimmet

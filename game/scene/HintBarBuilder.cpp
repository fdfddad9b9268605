/*
 * Builds the bar that keeps a pinned hint step in view on the game screen. An entry is prepared in
 * advance for every step of the hint book, with its number, its moves and a close button, and is
 * left inactive. The entries fill the same bar and lie on top of one another, so showing a step
 * means activating its entry, not rewriting a text. HintBars, on the holder, receives the bar and
 * the entries in the book's order.
 */
#include "game/scene/HintBarBuilder.h"

#include "game/hints/HintBook.h"
#include "game/scene/NamedObject.h"
#include "game/scene/PanelValues.h"
#include "game/scene/RequiredPart.h"
#include "game/scene/ScreenValues.h"
#include "game/scene/UiParts.h"
#include "game/ui/HintBarCloseButton.h"

#include <string>

namespace Glimmet {

using namespace PanelValues;

namespace {

// An entry's parts, the pin and the step's number at its left, the moves
// in the middle, the close button at its right.
constexpr float HEIGHT = HINT_BAR_SIZE.y;
// The pin and the close button each take a square as wide as the bar is high, at opposite ends.
// For a bar of 900 by 120 their centres are at -390 and 390.
constexpr float ICON_X = -HINT_BAR_SIZE.x * 0.5f + HEIGHT * 0.5f;
constexpr float CLOSE_X = HINT_BAR_SIZE.x * 0.5f - HEIGHT * 0.5f;
// The moves get the space between the two squares, less 6 units on either side. In the same
// example the text runs from -324 to 324, so it is 648 wide and centred at 0.
constexpr float TEXT_LEFT = ICON_X + HEIGHT * 0.5f + 6.0f;
constexpr float TEXT_RIGHT = CLOSE_X - HEIGHT * 0.5f - 6.0f;
constexpr glm::vec2 CENTER = UiParts::CENTER;
constexpr UiParts::IconPart PIN{{"Pin", CENTER, {ICON_X, 14.0f}, glm::vec2(52.0f)}, ICON_PIN,
                                ScreenValues::ACCENT_COLOR};
// Sits below the pin without touching it: the pin covers y from -12 to 40, and this one from -52
// to -16.
constexpr UiParts::Place STEP{"Step", CENTER, {ICON_X, -34.0f}, {HEIGHT, 36.0f}};
constexpr UiParts::Place MOVES{
    "Moves", CENTER, {(TEXT_LEFT + TEXT_RIGHT) * 0.5f, 0.0f}, {TEXT_RIGHT - TEXT_LEFT, HEIGHT}};
constexpr UiParts::RoundIconButtonPart CLOSE{"HintBarCloseButton", CENTER, {CLOSE_X, 0.0f}, ICON_CLOSE,
                                             Orvane::UIElementTouchType::Cancel};

} // namespace

HintBars& HintBarBuilder::Build(Engine::Scene& scene, const GameSceneObjects& built)
{
    using namespace ScreenValues;
    Engine::SceneObject& gameScreen = RequiredPart(built.gameScreen, "HintBarBuilder", "gameScreen");
    Engine::SceneObject& holder = UiParts::Stretched(scene, gameScreen, "HintBars");
    Engine::SceneObject& bar = UiParts::Element(scene, holder, "HintBar", UiParts::TOP, HINT_BAR_START, HINT_BAR_SIZE);
    // With the pivot at the top middle, HINT_BAR_START places the bar's upper edge and not its
    // centre.
    bar.GetComponent<Engine::RectTransform>()->SetPivot(UiParts::TOP);

    std::vector<Engine::Ref<Engine::SceneObject>> hints;
    // Counts from 1 for the player, while object names count from 0: the entry that shows 1 is
    // named Hint0.
    int number = 1;
    for (const HintStep& step : HintBook::Steps()) {
        Engine::SceneObject& entry = UiParts::Stretched(scene, bar, ComposedName("Hint", number - 1));
        UiParts::AddImage(entry, PanelValues::CARD_COLOR, UiParts::DISC, false);
        UiParts::IconElement(scene, entry, PIN);
        UiParts::AddLabel(UiParts::Element(scene, entry, STEP), std::to_string(number),
                          HINT_BAR_STEP_FONT_SIZE, MUTED_TEXT_COLOR);
        UiParts::AddLabel(UiParts::Element(scene, entry, MOVES), HintBook::PinnedLine(step), HINT_BAR_FONT_SIZE,
                          TEXT_COLOR, Engine::TextAlignment::MiddleLeft);
        UiParts::RoundIconButton(scene, entry, CLOSE).GetSceneObject().AddComponent<HintBarCloseButton>();
        // Nothing pinned until the player pins a step.
        entry.SetActive(false);
        // Added in the order of HintBook::Steps(), so the index in this list is the step's index
        // in the book.
        hints.emplace_back(&entry);
        ++number;
    }

    auto& bars = holder.AddComponent<HintBars>();
    bars.hintBar = &bar;
    bars.hints = hints;
    return bars;
}

} // namespace Glimmet

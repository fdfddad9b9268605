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
using Engine::SpriteStyle;

Engine::SceneObject& GameScreenBuilder::Build(Engine::Scene& scene, const GameSceneObjects& built)
{
    Engine::SceneObject& uiRoot = RequiredPart(built.uiRoot, "GameScreenBuilder", "uiRoot");
    Engine::SceneObject& gauge = RequiredPart(built.gaugeCanvas, "GameScreenBuilder", "gaugeCanvas");
    Engine::SceneObject& root = UiParts::Stretched(scene, uiRoot, ROOT_NAME);
    BuildClock(scene, root);
    BuildCounters(scene, root);
    BuildButtons(scene, root);
    gauge.GetTransform().SetParent(&root.GetTransform(), false);
    return root;
}

void GameScreenBuilder::BuildClock(Engine::Scene& scene, Engine::SceneObject& root)
{
    Engine::SceneObject& chip = UiParts::Element(scene, root, "Clock", UiParts::TOP, CLOCK_POSITION, CLOCK_SIZE);
    UiParts::AddImage(chip, CHIP_COLOR, SpriteStyle::Disc(), false);
    const float iconX = -CLOCK_SIZE.x * 0.5f + 60.0f;
    UiParts::AddIcon(UiParts::Element(scene, chip, "Icon", UiParts::CENTER, {iconX, 0.0f}, glm::vec2(CLOCK_ICON_SIZE)),
                     ICON_TIMER, MUTED_TEXT_COLOR);
    // Left-aligned after the icon: the digits' widths vary, and a centred
    // label would shift with every second.
    const float textLeft = iconX + CLOCK_ICON_SIZE * 0.5f + 14.0f;
    const float textWidth = CLOCK_SIZE.x * 0.5f - 20.0f - textLeft;
    Engine::SceneObject& label = UiParts::Element(scene, chip, "TimeCounter", UiParts::CENTER,
                                                  {textLeft + textWidth * 0.5f, 0.0f}, {textWidth, CLOCK_SIZE.y});
    auto& counter = label.AddComponent<TimeCounter>();
    counter.labelTimeCounter = &UiParts::AddLabel(label, CounterText::Clock(0.0), CLOCK_FONT_SIZE, TEXT_COLOR,
                                                  Engine::TextAlignment::MiddleLeft);
}

void GameScreenBuilder::BuildCounters(Engine::Scene& scene, Engine::SceneObject& root)
{
    const float x = (COUNTER_CHIP_SIZE.x + COUNTER_CHIP_GAP) * 0.5f;
    Engine::SceneObject& counters =
        UiParts::Element(scene, root, "Counters", UiParts::BOTTOM, {0.0f, COUNTERS_Y},
                         {2.0f * COUNTER_CHIP_SIZE.x + COUNTER_CHIP_GAP, COUNTER_CHIP_SIZE.y});
    // A chip with an icon at its left and the label in the rest.
    const float iconX = -COUNTER_CHIP_SIZE.x * 0.5f + COUNTER_CHIP_SIZE.y * 0.5f;
    const float textLeft = iconX + COUNTER_ICON_SIZE * 0.5f;
    const float textWidth = COUNTER_CHIP_SIZE.x * 0.5f - COUNTER_CHIP_SIZE.y * 0.25f - textLeft;
    const auto chip = [&](const char* chipName, const char* labelName, float at, char32_t icon,
                          const std::string& text) -> Engine::Text& {
        Engine::SceneObject& object =
            UiParts::Element(scene, counters, chipName, UiParts::CENTER, {at, 0.0f}, COUNTER_CHIP_SIZE);
        UiParts::AddImage(object, CHIP_COLOR, SpriteStyle::Disc(), false);
        UiParts::AddIcon(UiParts::Element(scene, object, "Icon", UiParts::CENTER, {iconX, 0.0f},
                                          glm::vec2(COUNTER_ICON_SIZE)),
                         icon, MUTED_TEXT_COLOR);
        Engine::SceneObject& label = UiParts::Element(scene, object, labelName, UiParts::CENTER,
                                                      {textLeft + textWidth * 0.5f, 0.0f},
                                                      {textWidth, COUNTER_CHIP_SIZE.y});
        return UiParts::AddLabel(label, text, COUNTER_FONT_SIZE, TEXT_COLOR);
    };
    Engine::Text& shuffle = chip("ShuffleChip", "ShuffleCounter", -x, ICON_SHUFFLE, CounterText::Shuffle(0));
    shuffle.GetSceneObject().AddComponent<ShuffleCounter>().labelShuffleCounter = &shuffle;
    Engine::Text& moves = chip("MoveChip", "RotationCounter", x, ICON_MOVES, CounterText::Move(0));
    moves.GetSceneObject().AddComponent<RotationCounter>().labelRotationCounter = &moves;
}

void GameScreenBuilder::BuildButtons(Engine::Scene& scene, Engine::SceneObject& root)
{
    using namespace PanelValues;
    const auto ok = Orvane::UIElementTouchType::Ok;
    Engine::SceneObject& pause =
        UiParts::RoundIconButton(scene, root, "PauseButton", UiParts::TOP_LEFT, PAUSE_BUTTON_POSITION, ICON_PAUSE, ok);
    pause.AddComponent<PauseButton>();
    // With nothing else open, the back request pauses the game.
    UiParts::AnswerBack(*pause.GetComponent<Engine::Button>(), UpdateOrder::BACK_GAME_SCREEN);
    UiParts::RoundIconButton(scene, root, "HintButton", UiParts::TOP_RIGHT, HINT_BUTTON_POSITION, ICON_HINT, ok)
        .AddComponent<HintButton>();
    UiParts::RoundIconButton(scene, root, "HelpButton", UiParts::TOP_RIGHT, HELP_BUTTON_POSITION, ICON_HELP, ok)
        .AddComponent<HelpButton>();
}

} // namespace Glimmet

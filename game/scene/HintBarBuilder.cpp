#include "game/scene/HintBarBuilder.h"

#include "game/hints/HintBook.h"
#include "game/scene/PanelValues.h"
#include "game/scene/RequiredPart.h"
#include "game/scene/ScreenValues.h"
#include "game/scene/UiParts.h"
#include "game/ui/HintBarCloseButton.h"

#include <string>

namespace Glimmet {

using namespace PanelValues;
using Engine::SpriteStyle;

HintBars& HintBarBuilder::Build(Engine::Scene& scene, const GameSceneObjects& built)
{
    using namespace ScreenValues;
    Engine::SceneObject& gameScreen = RequiredPart(built.gameScreen, "HintBarBuilder", "gameScreen");
    Engine::SceneObject& holder = UiParts::Stretched(scene, gameScreen, "HintBars");
    Engine::SceneObject& bar = UiParts::Element(scene, holder, "HintBar", UiParts::TOP, HINT_BAR_START, HINT_BAR_SIZE);
    bar.GetComponent<Engine::RectTransform>()->SetPivot(UiParts::TOP);

    const float height = HINT_BAR_SIZE.y;
    const float iconX = -HINT_BAR_SIZE.x * 0.5f + height * 0.5f;
    const float closeX = HINT_BAR_SIZE.x * 0.5f - height * 0.5f;
    const float textLeft = iconX + height * 0.5f + 6.0f;
    const float textRight = closeX - height * 0.5f - 6.0f;
    std::vector<Engine::Ref<Engine::SceneObject>> hints;
    int number = 1;
    for (const HintStep& step : HintBook::Steps()) {
        Engine::SceneObject& entry = UiParts::Stretched(scene, bar, "Hint" + std::to_string(number - 1));
        UiParts::AddImage(entry, PanelValues::CARD_COLOR, SpriteStyle::Disc(), false);
        UiParts::AddIcon(UiParts::Element(scene, entry, "Pin", UiParts::CENTER, {iconX, 14.0f}, glm::vec2(52.0f)),
                         ICON_PIN, ACCENT_COLOR);
        UiParts::AddLabel(UiParts::Element(scene, entry, "Step", UiParts::CENTER, {iconX, -34.0f}, {height, 36.0f}),
                          std::to_string(number), HINT_BAR_STEP_FONT_SIZE, MUTED_TEXT_COLOR);
        UiParts::AddLabel(UiParts::Element(scene, entry, "Moves", UiParts::CENTER,
                                           {(textLeft + textRight) * 0.5f, 0.0f}, {textRight - textLeft, height}),
                          HintBook::PinnedLine(step), HINT_BAR_FONT_SIZE, TEXT_COLOR,
                          Engine::TextAlignment::MiddleLeft);
        Engine::SceneObject& close = UiParts::RoundIconButton(scene, entry, "HintBarCloseButton", UiParts::CENTER,
                                                              {closeX, 0.0f}, ICON_CLOSE,
                                                              Orvane::UIElementTouchType::Cancel);
        close.AddComponent<HintBarCloseButton>();
        // Nothing pinned until the player pins a step.
        entry.SetActive(false);
        hints.emplace_back(&entry);
        ++number;
    }

    auto& bars = holder.AddComponent<HintBars>();
    bars.hintBar = &bar;
    bars.hints = hints;
    return bars;
}

} // namespace Glimmet

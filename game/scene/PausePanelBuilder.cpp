#include "game/scene/PausePanelBuilder.h"

#include "game/scene/CardParts.h"
#include "game/scene/PanelValues.h"
#include "game/scene/RequiredPart.h"
#include "game/scene/ScreenValues.h"
#include "game/scene/UiParts.h"
#include "game/scene/UpdateOrder.h"
#include "game/ui/HideOnCubeComplete.h"

namespace Glimmet {

using namespace PanelValues;
using Orvane::UIElementTouchType;

PanelPause& PausePanelBuilder::Build(Engine::Scene& scene, const GameSceneObjects& built)
{
    Engine::SceneObject& gameScreen = RequiredPart(built.gameScreen, "PausePanelBuilder", "gameScreen");
    const UiParts::PanelParts parts = UiParts::Panel(scene, gameScreen, "Pause", UiParts::OutsideTap::Closes);
    Engine::SceneObject& card =
        CardParts::Card(scene, parts.content, "PauseCard", UiParts::CENTER, {0.0f, PAUSE_CARD_Y}, PAUSE_CARD_SIZE);

    const glm::vec2 corner = PAUSE_CARD_SIZE * 0.5f - glm::vec2(CLOSE_BUTTON_INSET);
    SoundToggleButton& toggle = UiParts::SoundToggle(scene, card, UiParts::CENTER, {-corner.x, corner.y});
    CardParts::Heading(scene, card, PAUSE_CARD_SIZE, PAUSE_TITLE);
    Engine::Button& close = CardParts::CloseButton(scene, card, PAUSE_CARD_SIZE, "PauseCloseButton");
    Engine::Button& resume = CardParts::WideButton(scene, card, "ResumeButton", {0.0f, RESUME_BUTTON_Y},
                                                   WIDE_BUTTON_SIZE, RESUME_TEXT, ScreenValues::ICON_PLAY, true,
                                                   UIElementTouchType::Ok);
    Engine::Button& title = CardParts::WideButton(scene, card, "TitleButton", {0.0f, TITLE_BUTTON_Y},
                                                  WIDE_BUTTON_SIZE, BACK_TO_TITLE_TEXT, ICON_LEAVE, false,
                                                  UIElementTouchType::Ok);
    UiParts::AddLabel(UiParts::Element(scene, card, "Note", UiParts::CENTER, {0.0f, PAUSE_NOTE_Y},
                                       {WIDE_BUTTON_SIZE.x, 60.0f}),
                      PAUSE_NOTE, CARD_SMALL_FONT_SIZE, ScreenValues::MUTED_TEXT_COLOR);

    UiParts::AnswerBack(close, UpdateOrder::BACK_PAUSE_PANEL);

    auto& panel = parts.AddPanel<PanelPause>();
    parts.holder.AddComponent<HideOnCubeComplete>();
    panel.closeButton = &close;
    panel.resumeButton = &resume;
    panel.titleButton = &title;
    panel.toggleSoundButton = &toggle;
    return panel;
}

} // namespace Glimmet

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

namespace {

// Resume (the way forward, in the accent colour) and back to the title,
// and under them the note.
constexpr CardParts::WideButtonPart RESUME_BUTTON{"ResumeButton", {0.0f, RESUME_BUTTON_Y}, WIDE_BUTTON_SIZE,
                                                  RESUME_TEXT, ScreenValues::ICON_PLAY, true, UIElementTouchType::Ok};
constexpr CardParts::WideButtonPart TITLE_BUTTON{"TitleButton", {0.0f, TITLE_BUTTON_Y}, WIDE_BUTTON_SIZE,
                                                 BACK_TO_TITLE_TEXT, ICON_LEAVE, false, UIElementTouchType::Ok};
constexpr UiParts::LabelPart NOTE{{"Note", UiParts::CENTER, {0.0f, PAUSE_NOTE_Y}, {WIDE_BUTTON_SIZE.x, 60.0f}},
                                  PAUSE_NOTE,
                                  CARD_SMALL_FONT_SIZE,
                                  ScreenValues::MUTED_TEXT_COLOR};

} // namespace

PanelPause& PausePanelBuilder::Build(Engine::Scene& scene, const GameSceneObjects& built)
{
    Engine::SceneObject& gameScreen = RequiredPart(built.gameScreen, "PausePanelBuilder", "gameScreen");
    const CardParts::CardPanel pause = CardParts::Panel(scene, gameScreen, "Pause", PAUSE_CARD_Y, PAUSE_CARD_SIZE);
    SoundToggleButton& toggle =
        UiParts::SoundToggle(scene, pause.card, UiParts::CENTER, {-pause.corner.x, pause.corner.y});
    CardParts::Heading(scene, pause.card, PAUSE_CARD_SIZE, PAUSE_TITLE);
    Engine::Button& resume = CardParts::WideButton(scene, pause.card, RESUME_BUTTON);
    Engine::Button& title = CardParts::WideButton(scene, pause.card, TITLE_BUTTON);
    UiParts::LabelElement(scene, pause.card, NOTE);

    UiParts::AnswerBack(pause.close, UpdateOrder::BACK_PAUSE_PANEL);

    auto& panel = pause.parts.AddPanel<PanelPause>();
    pause.parts.holder.AddComponent<HideOnCubeComplete>();
    panel.closeButton = &pause.close;
    panel.resumeButton = &resume;
    panel.titleButton = &title;
    panel.toggleSoundButton = &toggle;
    return panel;
}

} // namespace Glimmet

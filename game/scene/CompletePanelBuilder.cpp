#include "game/scene/CompletePanelBuilder.h"

#include "game/scene/RequiredPart.h"
#include "game/scene/ScreenValues.h"
#include "game/scene/UiParts.h"
#include "game/scene/UpdateOrder.h"

namespace Glimmet {

using namespace ScreenValues;
using Engine::SpriteStyle;

PanelComplete& CompletePanelBuilder::Build(Engine::Scene& scene, const GameSceneObjects& built)
{
    Engine::SceneObject& gameScreen = RequiredPart(built.gameScreen, "CompletePanelBuilder", "gameScreen");
    const UiParts::PanelParts parts = UiParts::Panel(scene, gameScreen, "Complete", UiParts::OutsideTap::Blocked);
    Engine::SceneObject& content = parts.content;

    UiParts::Shadow(scene, content, UiParts::TOP, {0.0f, RESULT_CARD_Y}, RESULT_CARD_SIZE, CARD_CORNER_RADIUS);
    Engine::SceneObject& card =
        UiParts::Element(scene, content, "ResultCard", UiParts::TOP, {0.0f, RESULT_CARD_Y}, RESULT_CARD_SIZE);
    UiParts::AddImage(card, CARD_COLOR, SpriteStyle::RoundedRect(CARD_CORNER_RADIUS), false);
    // The trophy badge at the left, the texts centred in the rest.
    const float badgeX = -RESULT_CARD_SIZE.x * 0.5f + CARD_PADDING + TROPHY_BADGE_SIZE * 0.5f;
    Engine::SceneObject& badge =
        UiParts::Element(scene, card, "TrophyBadge", UiParts::CENTER, {badgeX, 0.0f}, glm::vec2(TROPHY_BADGE_SIZE));
    UiParts::AddImage(badge, TROPHY_BADGE_COLOR, SpriteStyle::Disc(), false);
    UiParts::AddIcon(UiParts::Element(scene, badge, "Trophy", UiParts::CENTER, {0.0f, 0.0f}, glm::vec2(TROPHY_SIZE)),
                     ICON_TROPHY, ACCENT_COLOR);
    const float textLeft = badgeX + TROPHY_BADGE_SIZE * 0.5f;
    const float textWidth = RESULT_CARD_SIZE.x * 0.5f - CARD_PADDING * 0.5f - textLeft;
    const float textX = textLeft + textWidth * 0.5f;
    auto& clearTime = UiParts::AddLabel(UiParts::Element(scene, card, "ResultClearTime", UiParts::CENTER,
                                                         {textX, CLEAR_TIME_Y}, {textWidth, 120.0f}),
                                        "00:00:00", CLEAR_TIME_FONT_SIZE, TEXT_COLOR);
    auto& counts = UiParts::AddLabel(UiParts::Element(scene, card, "ResultCounts", UiParts::CENTER,
                                                      {textX, COUNTS_Y}, {textWidth, 64.0f}),
                                     "", COUNTS_FONT_SIZE, MUTED_TEXT_COLOR);

    // After the card, so its spring passes over it.
    Engine::SceneObject& headingObject =
        UiParts::Element(scene, content, "Congratulations", UiParts::TOP, {0.0f, HEADING_Y}, HEADING_SIZE);
    auto& heading = UiParts::AddLabel(headingObject, CONGRATULATIONS_TEXT, HEADING_FONT_SIZE, TEXT_COLOR);

    Engine::SceneObject& okObject =
        UiParts::Element(scene, content, "OkButton", UiParts::BOTTOM, {0.0f, OK_BUTTON_Y}, OK_BUTTON_SIZE);
    auto& ok = UiParts::AddButton(okObject, ACCENT_COLOR, SpriteStyle::Disc(), Orvane::UIElementTouchType::Ok);
    UiParts::AddLabel(UiParts::Stretched(scene, okObject, "Label"), OK_TEXT, OK_FONT_SIZE, ON_ACCENT_COLOR);

    UiParts::AnswerBack(ok, UpdateOrder::BACK_COMPLETE_PANEL);

    auto& panel = parts.AddPanel<PanelComplete>();
    panel.okButton = &ok;
    panel.imageMask = &parts.mask;
    panel.textCongraturations = &heading;
    panel.labelCounts = &counts;
    panel.labelClearTime = &clearTime;
    return panel;
}

} // namespace Glimmet

#include "game/scene/CompletePanelBuilder.h"

#include "game/scene/RequiredPart.h"
#include "game/scene/ScreenValues.h"
#include "game/scene/UiParts.h"
#include "game/scene/UpdateOrder.h"

namespace Glimmet {

using namespace ScreenValues;

namespace {

constexpr glm::vec2 CENTER = UiParts::CENTER;

// The result card: the trophy badge at its left, the texts centred in the
// rest.
constexpr UiParts::ImagePart RESULT_CARD{{"ResultCard", UiParts::TOP, {0.0f, RESULT_CARD_Y}, RESULT_CARD_SIZE},
                                         CARD_COLOR,
                                         UiParts::Rounded(CARD_CORNER_RADIUS)};
constexpr float BADGE_X = -RESULT_CARD_SIZE.x * 0.5f + CARD_PADDING + TROPHY_BADGE_SIZE * 0.5f;
constexpr UiParts::ImagePart TROPHY_BADGE{
    {"TrophyBadge", CENTER, {BADGE_X, 0.0f}, glm::vec2(TROPHY_BADGE_SIZE)}, TROPHY_BADGE_COLOR, UiParts::DISC};
constexpr UiParts::IconPart TROPHY{{"Trophy", CENTER, {0.0f, 0.0f}, glm::vec2(TROPHY_SIZE)}, ICON_TROPHY, ACCENT_COLOR};
constexpr float TEXT_LEFT = BADGE_X + TROPHY_BADGE_SIZE * 0.5f;
constexpr float TEXT_WIDTH = RESULT_CARD_SIZE.x * 0.5f - CARD_PADDING * 0.5f - TEXT_LEFT;
constexpr float TEXT_X = TEXT_LEFT + TEXT_WIDTH * 0.5f;
constexpr UiParts::LabelPart CLEAR_TIME{{"ResultClearTime", CENTER, {TEXT_X, CLEAR_TIME_Y}, {TEXT_WIDTH, 120.0f}},
                                        "00:00:00",
                                        CLEAR_TIME_FONT_SIZE,
                                        TEXT_COLOR};
constexpr UiParts::LabelPart COUNTS{
    {"ResultCounts", CENTER, {TEXT_X, COUNTS_Y}, {TEXT_WIDTH, 64.0f}}, "", COUNTS_FONT_SIZE, MUTED_TEXT_COLOR};
constexpr UiParts::LabelPart HEADING{{"Congratulations", UiParts::TOP, {0.0f, HEADING_Y}, HEADING_SIZE},
                                     CONGRATULATIONS_TEXT,
                                     HEADING_FONT_SIZE,
                                     TEXT_COLOR};
constexpr UiParts::Place OK_BUTTON{"OkButton", UiParts::BOTTOM, {0.0f, OK_BUTTON_Y}, OK_BUTTON_SIZE};

} // namespace

PanelComplete& CompletePanelBuilder::Build(Engine::Scene& scene, const GameSceneObjects& built)
{
    Engine::SceneObject& gameScreen = RequiredPart(built.gameScreen, "CompletePanelBuilder", "gameScreen");
    const UiParts::PanelParts parts = UiParts::Panel(scene, gameScreen, "Complete", UiParts::OutsideTap::Blocked);
    Engine::SceneObject& content = parts.content;

    UiParts::Shadow(scene, content, UiParts::TOP, {0.0f, RESULT_CARD_Y}, RESULT_CARD_SIZE, CARD_CORNER_RADIUS);
    Engine::SceneObject& card = UiParts::ImageElement(scene, content, RESULT_CARD).GetSceneObject();
    Engine::SceneObject& badge = UiParts::ImageElement(scene, card, TROPHY_BADGE).GetSceneObject();
    UiParts::IconElement(scene, badge, TROPHY);
    auto& clearTime = UiParts::LabelElement(scene, card, CLEAR_TIME);
    auto& counts = UiParts::LabelElement(scene, card, COUNTS);

    // After the card, so its spring passes over it.
    auto& heading = UiParts::LabelElement(scene, content, HEADING);

    Engine::SceneObject& okObject = UiParts::Element(scene, content, OK_BUTTON);
    auto& ok = UiParts::AddButton(okObject, ACCENT_COLOR, UiParts::DISC, Orvane::UIElementTouchType::Ok);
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

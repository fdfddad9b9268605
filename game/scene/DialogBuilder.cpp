#include "game/scene/DialogBuilder.h"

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

// The message, set as the dialog opens.
constexpr UiParts::LabelPart MESSAGE{
    {"Message", UiParts::CENTER, {0.0f, DIALOG_MESSAGE_Y}, {DIALOG_CARD_SIZE.x - 2.0f * CARD_PADDING, 120.0f}},
    "",
    DIALOG_MESSAGE_FONT_SIZE,
    ScreenValues::TEXT_COLOR};

struct DialogButton {
    Engine::Button& button;
    Engine::Text& label;
};

DialogButton MakeButton(Engine::Scene& scene, Engine::SceneObject& card, const char* name, float x, bool accent,
                        UIElementTouchType clickSound)
{
    using namespace ScreenValues;
    Engine::SceneObject& object =
        UiParts::Element(scene, card, name, UiParts::CENTER, {x, DIALOG_BUTTONS_Y}, DIALOG_BUTTON_SIZE);
    auto& button = UiParts::AddButton(object, accent ? ACCENT_COLOR : CHIP_COLOR, UiParts::DISC, clickSound);
    auto& label = UiParts::AddLabel(UiParts::Stretched(scene, object, "Label"), "", WIDE_BUTTON_FONT_SIZE,
                                    accent ? ON_ACCENT_COLOR : TEXT_COLOR);
    return {button, label};
}

} // namespace

Orvane::GUI::DialogWindow& DialogBuilder::Build(Engine::Scene& scene, const GameSceneObjects& built)
{
    Engine::SceneObject& uiRoot = RequiredPart(built.uiRoot, "DialogBuilder", "uiRoot");
    Engine::SceneObject& holder = UiParts::Stretched(scene, uiRoot, "DialogWindow");
    Engine::SceneObject& dialog = UiParts::Stretched(scene, holder, "Dialog");
    UiParts::AddImage(UiParts::ScreenCover(scene, dialog, "DialogMask"), DIALOG_MASK_COLOR, {}, true);
    Engine::SceneObject& card =
        CardParts::Card(scene, dialog, "DialogCard", UiParts::CENTER, {0.0f, 0.0f}, DIALOG_CARD_SIZE);
    auto& message = UiParts::LabelElement(scene, card, MESSAGE);
    const float x = (DIALOG_BUTTON_SIZE.x + DIALOG_BUTTON_GAP) * 0.5f;
    const DialogButton cancel = MakeButton(scene, card, "DialogCancelButton", -x, false, UIElementTouchType::Cancel);
    const DialogButton ok = MakeButton(scene, card, "DialogOkButton", x, true, UIElementTouchType::Ok);

    UiParts::AnswerBack(cancel.button, UpdateOrder::BACK_DIALOG);

    auto& window = holder.AddComponent<Orvane::GUI::DialogWindow>();
    holder.AddComponent<HideOnCubeComplete>();
    window.dialog = &dialog;
    window.labelMessage = &message;
    window.cancelButton = &cancel.button;
    window.cancelButtonLabel = &cancel.label;
    window.okButton = &ok.button;
    window.okButtonLabel = &ok.label;
    return window;
}

} // namespace Glimmet

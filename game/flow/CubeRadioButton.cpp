#include "game/flow/CubeRadioButton.h"

#include "game/framework/Broadcast.h"
#include "game/framework/events/IUIElementTouchHandler.h"

#include "engine/core/SceneObject.h"

namespace Glimmet {

void CubeRadioButton::Awake()
{
    button = GetSceneObject().GetComponent<Engine::Button>();
    button->OnClick().AddListener(*this, [this] { OnClick(); });
    SetIsOn(false);
}

void CubeRadioButton::SetIsOn(bool on)
{
    isOn = on;
    RefreshImage();
}

void CubeRadioButton::RefreshImage() { imageOn->SetEnabled(isOn); }

void CubeRadioButton::OnClick()
{
    Orvane::Broadcast(&Orvane::IUIElementTouchHandler::OnUIElementTouch, Orvane::UIElementTouchType::Ok);
    SetIsOn(true);
    if (OnClickDelegate) {
        OnClickDelegate();
    }
}

} // namespace Glimmet

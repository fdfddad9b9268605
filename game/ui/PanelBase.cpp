#include "game/ui/PanelBase.h"

#include <utility>

namespace Glimmet {

void PanelBase::Awake()
{
    DoAwake();
    Hide();
}

void PanelBase::Show()
{
    if (target->ActiveSelf()) {
        return;
    }
    target->SetActive(true);
    OnShow();
}

void PanelBase::Hide()
{
    if (target->ActiveSelf()) {
        target->SetActive(false);
    }
}

} // namespace Glimmet

namespace Glimmet {

void PanelBase::ListenToCoveredButton(Engine::Callback<void()> onClick)
{
    if (Engine::Button* button = coveredButton.Get()) {
        button->OnClick().AddListener(*this, std::move(onClick));
    }
}

} // namespace Glimmet

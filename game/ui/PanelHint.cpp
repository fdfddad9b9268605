#include "game/ui/PanelHint.h"

#include "engine/core/Throw.h"
#include "game/framework/Broadcast.h"
#include "game/framework/BroadcastReceivers.h"
#include "game/framework/events/IHintPanelCloseHandler.h"

#include "engine/core/SceneObject.h"

#include <cstddef>
#include <stdexcept>

namespace Glimmet {

void PanelHint::DoAwake()
{
    panelPager = GetSceneObject().GetComponent<PanelPager>();
    if (!panelPager) {
        Engine::Throw(std::logic_error("\"" + GetSceneObject().Name() + "\" needs a PanelPager beside its PanelHint"));
    }
    closeButton->OnClick().AddListener(*this, [this] { OnPressCloseButton(); });
    ListenToCoveredButton([this] { OnPressCloseButton(); });
    homeButton->OnClick().AddListener(*this, [this] { OnPressHomeButton(); });
    for (std::size_t k = 0; k < pageButtons.size(); ++k) {
        if (Engine::Button* button = pageButtons[k].Get()) {
            const int page = static_cast<int>(k) + 1;
            button->OnClick().AddListener(*this, [this, page] { panelPager->ShowPage(page); });
        }
    }
    Orvane::BroadcastReceivers::RegisterBroadcastReceiver<Orvane::IHintPanelOpenHandler>(GetSceneObject());
}

void PanelHint::OnHintPanelOpen()
{
    Show();
    panelPager->ShowPage(0);
}

void PanelHint::OnPressCloseButton()
{
    Hide();
    Orvane::Broadcast(&Orvane::IHintPanelCloseHandler::OnHintPanelClose);
}

void PanelHint::OnPressHomeButton() { panelPager->ShowPage(0); }

} // namespace Glimmet

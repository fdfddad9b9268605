#include "game/ui/PanelHelp.h"

#include "game/framework/BroadcastReceivers.h"

#include "engine/core/SceneObject.h"

namespace Glimmet {

void PanelHelp::DoAwake()
{
    closeButton->OnClick().AddListener(*this, [this] { OnPressCloseButton(); });
    ListenToCoveredButton([this] { OnPressCloseButton(); });
    Orvane::BroadcastReceivers::RegisterBroadcastReceiver<Orvane::IHelpPanelOpenHandler>(GetSceneObject());
}

void PanelHelp::OnHelpPanelOpen() { Show(); }

void PanelHelp::OnPressCloseButton() { Hide(); }

} // namespace Glimmet

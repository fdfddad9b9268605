#include "game/ui/HideOnCubeComplete.h"

#include "game/framework/BroadcastReceivers.h"
#include "game/framework/gui/DialogWindow.h"
#include "game/ui/PanelBase.h"

#include "engine/core/SceneObject.h"

namespace Glimmet {

void HideOnCubeComplete::Awake()
{
    Orvane::BroadcastReceivers::RegisterBroadcastReceiver<Orvane::ICubeCompleteHandler>(GetSceneObject());
}

void HideOnCubeComplete::OnCubeComplete()
{
    if (auto* panel = GetSceneObject().GetComponent<PanelBase>()) {
        panel->Hide();
    }
    if (auto* dialog = GetSceneObject().GetComponent<Orvane::GUI::DialogWindow>()) {
        dialog->Hide();
    }
}

} // namespace Glimmet

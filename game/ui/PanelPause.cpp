#include "game/ui/PanelPause.h"

#include "game/flow/SceneTitle.h"
#include "game/framework/BroadcastReceivers.h"
#include "game/framework/RequestState.h"
#include "game/framework/gui/DialogWindow.h"
#include "game/framework/gui/DialogWindowOptions.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace Glimmet {

void PanelPause::DoAwake()
{
    closeButton->OnClick().AddListener(*this, [this] { ClosePausePanel(); });
    resumeButton->OnClick().AddListener(*this, [this] { ClosePausePanel(); });
    ListenToCoveredButton([this] { ClosePausePanel(); });
    titleButton->OnClick().AddListener(*this, [this] { OnPressTitleButton(); });
    Orvane::BroadcastReceivers::RegisterBroadcastReceiver<::IPausePanelOpenHandler>(GetSceneObject());
}

void PanelPause::OnPausePanelOpen() { Show(); }

void PanelPause::OnShow() { toggleSoundButton->RefreshImage(); }

void PanelPause::ClosePausePanel() { Hide(); }

void PanelPause::OnPressTitleButton()
{
    Orvane::GUI::DialogWindow* dialog = Orvane::GUI::DialogWindow::Instance();
    if (dialog == nullptr) {
        return; // the lookup has logged the missing dialog
    }
    // The dialog keeps the actions after this panel may be gone.
    const Engine::Ref<PanelPause> self(this);
    Orvane::GUI::DialogWindowOptions options;
    options.okButtonTitle = "OK";
    options.okButtonDelegate = [self] {
        if (PanelPause* panel = self.Get()) {
            panel->Hide();
        }
        Orvane::Scenes::RequestState(SceneTitle::Instance());
    };
    options.cancelButtonTitle = "CANCEL";
    options.cancelButtonDelegate = [] { Engine::Logger::Default().Log("Press Cancel"); };
    dialog->Show("BACK TO TITLE, OK?", options);
}

} // namespace Glimmet

#pragma once

#include "game/flow/SoundToggleButton.h"
#include "game/framework/events/IPausePanelOpenHandler.h"
#include "game/ui/PanelBase.h"

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Glimmet {

// The pause panel: opens on the pause event and redraws its sound toggle
// from the settings. The close, resume and covered buttons close it; the
// title button asks, through the dialog, "BACK TO TITLE, OK?". OK closes
// the panel and then asks for the title state; CANCEL only logs
// "Press Cancel", leaving the panel open behind the closed dialog. Pausing
// stops nothing: the clock keeps running.
//
// Registers, at creation: IPausePanelOpenHandler.
class PanelPause : public PanelBase, public ::IPausePanelOpenHandler {
public:
    // Set by the scene description before it loads.
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::Button> resumeButton;
    Engine::Ref<Engine::Button> titleButton;
    Engine::Ref<SoundToggleButton> toggleSoundButton;

    void OnPausePanelOpen() override;

protected:
    void DoAwake() override;
    void OnShow() override;

private:
    void ClosePausePanel();
    void OnPressTitleButton();
};

} // namespace Glimmet

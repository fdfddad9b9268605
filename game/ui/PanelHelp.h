#pragma once

#include "game/framework/events/IHelpPanelOpenHandler.h"
#include "game/ui/PanelBase.h"

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Glimmet {

// The help panel: opens on the help-open event; its close and covered
// buttons close it, and closing sends no event. Its content is the scene's.
//
// Registers, at creation: IHelpPanelOpenHandler.
class PanelHelp : public PanelBase, public Orvane::IHelpPanelOpenHandler {
public:
    // Set by the scene description before it loads.
    Engine::Ref<Engine::Button> closeButton;

    void OnHelpPanelOpen() override;

protected:
    void DoAwake() override;

private:
    void OnPressCloseButton();
};

} // namespace Glimmet

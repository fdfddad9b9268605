#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Glimmet {

// Broadcasts the help-open event (IHelpPanelOpenHandler::OnHelpPanelOpen) on
// a click of the Button on its own object.
class HelpButton : public Engine::Behaviour {
protected:
    void Awake() override;

private:
    void OnPressHelpButton();

    Engine::Ref<Engine::Button> helpButton;
};

} // namespace Glimmet

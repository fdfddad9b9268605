#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Glimmet {

// Broadcasts the pause event (IPausePanelOpenHandler::OnPausePanelOpen) on a
// click of the Button on its own object.
class PauseButton : public Engine::Behaviour {
protected:
    void Awake() override;

private:
    void OnPressPauseButton();

    Engine::Ref<Engine::Button> pauseButton;
};

} // namespace Glimmet

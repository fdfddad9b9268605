#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Glimmet {

// Broadcasts the hint-open event (IHintPanelOpenHandler::OnHintPanelOpen) on
// a click of the Button on its own object.
class HintButton : public Engine::Behaviour {
protected:
    void Awake() override;

private:
    void OnPressHintButton();

    Engine::Ref<Engine::Button> hintButton;
};

} // namespace Glimmet

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Glimmet {

// Broadcasts the bar-close event (IHintBarCloseHandler::OnHintBarClose) on a
// click of the Button on its own object; every close button sends the same.
class HintBarCloseButton : public Engine::Behaviour {
protected:
    void Awake() override;

private:
    void OnPressButton();

    Engine::Ref<Engine::Button> button;
};

} // namespace Glimmet

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Glimmet {

// Pins hint idHint to the hint bar: broadcasts
// IPinButtonClickHandler::OnHintPinButtonClick(idHint) on a click of the
// Button on its own object.
class HintPinButton : public Engine::Behaviour {
public:
    // Set by the scene description: the hint this button pins, an index
    // into HintBars::hints.
    int idHint = 0;

protected:
    void Awake() override;

private:
    void OnPressButton();

    Engine::Ref<Engine::Button> button;
};

} // namespace Glimmet

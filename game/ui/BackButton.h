#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Glimmet {

// Makes the back request (Escape, the back gesture) press the button on
// its own object: a panel's close button, the dialog's cancel, the game
// screen's pause. It answers only while its button is shown and
// interactable, and takes the request (Engine::Input::TakeBack), so of
// several that are shown only the first in the update order acts: the
// scene orders them topmost first (UpdateOrder).
class BackButton : public Engine::Behaviour {
protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Ref<Engine::Button> button;
};

} // namespace Glimmet

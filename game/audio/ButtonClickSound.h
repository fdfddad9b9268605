#pragma once

#include "game/framework/events/UIElementTouchType.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Glimmet {

// The click sound of the Button on its own object: every click requests the
// UI sound of its kind (IUIElementTouchHandler::OnUIElementTouch(type)),
// whatever the sound setting; the player that hears it decides whether it
// sounds. Buttons whose own component already requests a sound carry none.
//
// Creation step: takes the Button on its object and listens to its clicks.
class ButtonClickSound : public Engine::Behaviour {
public:
    // Set by the scene description before it loads; read at each click.
    Orvane::UIElementTouchType type = Orvane::UIElementTouchType::Ok;

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Button> button;
};

} // namespace Glimmet

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace Glimmet {

// One cube-size button of the title screen's radio group; its object also
// carries the Button it listens to. Its mark (imageOn) is shown exactly
// while the button is on. It starts off.
//
// A click, in this order: requests the UI sound (IUIElementTouchHandler,
// Ok), turns this button on, then calls OnClickDelegate if the group set
// one. A click on a button that is already on does all of it again.
class CubeRadioButton : public Engine::Behaviour {
public:
    // Set by the radio group; may be empty.
    Engine::Callback<void()> OnClickDelegate;
    // Set by the scene description before it loads: the mark of the
    // selected button.
    Engine::Ref<Engine::Graphic> imageOn;

    bool IsOn() const { return isOn; }
    // Stores the value and redraws the mark.
    void SetIsOn(bool on);

protected:
    void Awake() override;

private:
    void RefreshImage();
    void OnClick();

    Engine::Ref<Engine::Button> button;
    bool isOn = false;
};

} // namespace Glimmet

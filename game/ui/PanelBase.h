#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace Glimmet {

// The base of the game screen's overlay panels. The component sits on an
// object that stays active, so it hears events while the panel is hidden;
// the panel's visible content is a separate object, target, which showing
// activates and hiding deactivates. Every panel starts hidden, whatever
// the scene gave its target.
//
// Creation step: DoAwake(), then Hide(). Show() on a hidden panel activates
// target and then runs OnShow(), so OnShow runs once per opening; Show() on
// a shown panel and Hide() on a hidden one change nothing. Neither sends an
// event.
class PanelBase : public Engine::Behaviour {
public:
    // Set by the scene description before it loads: the panel's content.
    Engine::Ref<Engine::SceneObject> target;
    // Set by the scene description where a panel closes on a tap beside
    // it: a button covering the screen around the panel. May stay empty.
    Engine::Ref<Engine::Button> coveredButton;

    void Show();
    void Hide();
    bool IsShown() const { return target->ActiveSelf(); }

protected:
    PanelBase() = default;

    // The derived panel's own creation step; runs before the panel hides.
    virtual void DoAwake() {}
    // Runs after the content has been shown, once per opening.
    virtual void OnShow() {}

    // For panels that close on a tap beside them: adds onClick to the click
    // of coveredButton, tied to this panel; nothing where the scene left
    // coveredButton empty.
    void ListenToCoveredButton(Engine::Callback<void()> onClick);

    void Awake() final;
};

} // namespace Glimmet

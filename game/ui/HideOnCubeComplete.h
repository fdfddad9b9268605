#pragma once

#include "game/framework/events/ICubeCompleteHandler.h"

#include "engine/core/Behaviour.h"

namespace Glimmet {

// Closes the panel or the dialog on its own object when the cube is solved,
// so the completion panel is the one screen the player sees: a solving turn
// that ends while the pause or help panel is open (the turn was started
// just before it opened) closes that panel, and a question the dialog was
// asking no longer stands (it hides as its cancel would, without calling
// either action).
class HideOnCubeComplete : public Engine::Behaviour, public Orvane::ICubeCompleteHandler {
public:
    void OnCubeComplete() override;

protected:
    void Awake() override;
};

} // namespace Glimmet

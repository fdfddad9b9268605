#pragma once

#include "game/framework/ISceneState.h"

namespace Orvane::Scenes {

// Asks the scene controller to leave the current state and enter newState
// (the one instance of a state, SceneTitle::Instance() for example): the
// change-state event, which the controller hears. The buttons and shortcuts
// that move between screens all call this.
void RequestState(ISceneState* newState);

} // namespace Orvane::Scenes

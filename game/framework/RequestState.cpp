#include "game/framework/RequestState.h"

#include "game/framework/Broadcast.h"
#include "game/framework/events/IChangeStateHandler.h"

namespace Orvane::Scenes {

void RequestState(ISceneState* newState) { Broadcast(&IChangeStateHandler::OnChangeState, newState); }

} // namespace Orvane::Scenes

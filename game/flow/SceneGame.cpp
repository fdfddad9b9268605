#include "game/flow/SceneGame.h"

#include "game/framework/Broadcast.h"
#include "game/framework/events/IGameSceneEntryHandler.h"
#include "game/framework/events/IGameSceneExitHandler.h"

namespace Glimmet {

void SceneGame::Entry()
{
    ShowScene();
    HideMask();
    Orvane::Broadcast(&Orvane::IGameSceneEntryHandler::OnGameSceneEntry);
}

void SceneGame::Exit()
{
    HideScene();
    Orvane::Broadcast(&Orvane::IGameSceneExitHandler::OnGameSceneExit);
}

} // namespace Glimmet

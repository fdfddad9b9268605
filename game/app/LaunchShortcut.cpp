#include "game/app/LaunchShortcut.h"

#include "game/flow/DataManager.h"
#include "game/flow/SceneGame.h"
#include "game/framework/RequestState.h"
#include "game/scene/UpdateOrder.h"

namespace Glimmet {

LaunchShortcut::LaunchShortcut() { SetExecutionOrder(UpdateOrder::LAUNCH_SHORTCUT); }

// After the settings' creation step (they are made first), before the title
// state shows the count.
void LaunchShortcut::Awake()
{
    if (shuffleCount > 0) {
        DataManager::Instance()->SetShuffleCount(shuffleCount);
    }
}

void LaunchShortcut::Start()
{
    if (!enterGame) {
        return;
    }
    Orvane::Scenes::RequestState(SceneGame::Instance());
}

} // namespace Glimmet

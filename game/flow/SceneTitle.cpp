#include "game/flow/SceneTitle.h"

#include "game/flow/SceneGame.h"
#include "game/framework/Broadcast.h"
#include "game/framework/RequestState.h"
#include "game/framework/events/ICameraResetHandler.h"
#include "game/framework/events/ITitleSceneEntryHandler.h"
#include "game/framework/events/IUIElementTouchHandler.h"

namespace Glimmet {

void SceneTitle::DoAwake()
{
    startButton->OnClick().AddListener(*this, [this] { OnPressStartButton(); });
}

void SceneTitle::OnPressStartButton()
{
    Orvane::Broadcast(&Orvane::IUIElementTouchHandler::OnUIElementTouch, Orvane::UIElementTouchType::Ok);
    Orvane::Scenes::RequestState(SceneGame::Instance());
}

void SceneTitle::Entry()
{
    ShowScene();
    ShowMask();
    soundToggleButton->RefreshImage();
    shuffleCountSelector->RefreshView();
    Orvane::Broadcast(&Orvane::ICameraResetHandler::OnCameraReset);
    Orvane::Broadcast(&Orvane::ITitleSceneEntryHandler::OnTitleSceneEntry);
}

void SceneTitle::Exit() { HideScene(); }

} // namespace Glimmet

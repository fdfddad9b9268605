#include "game/flow/RotationCounter.h"

#include "game/flow/CounterText.h"
#include "game/flow/DataManager.h"
#include "game/framework/BroadcastReceivers.h"

#include "engine/core/SceneObject.h"

namespace Glimmet {

void RotationCounter::Awake()
{
    Engine::SceneObject& self = GetSceneObject();
    Orvane::BroadcastReceivers::RegisterBroadcastReceiver<Orvane::IGameSceneEntryHandler>(self);
    Orvane::BroadcastReceivers::RegisterBroadcastReceiver<Orvane::IBlockRotationStartHandler>(self);
}

void RotationCounter::OnGameSceneEntry()
{
    DataManager::Instance()->RotationCountReset();
    RefreshDisplay();
}

void RotationCounter::OnBlockRotationStart(RotationVector)
{
    DataManager::Instance()->RotationCountIncrement();
    RefreshDisplay();
}

void RotationCounter::RefreshDisplay()
{
    labelRotationCounter->SetText(CounterText::Move(DataManager::Instance()->RotationCount()));
}

} // namespace Glimmet

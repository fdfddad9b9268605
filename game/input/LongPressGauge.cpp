#include "game/input/LongPressGauge.h"

#include "game/flow/DataManager.h"
#include "game/framework/BroadcastReceivers.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace Glimmet {

void LongPressGauge::Awake()
{
    Engine::SceneObject& self = GetSceneObject();
    Orvane::BroadcastReceivers::RegisterBroadcastReceiver<Orvane::IBlockTouchHandler>(self);
    Orvane::BroadcastReceivers::RegisterBroadcastReceiver<Orvane::IDragDirectionChangeHandler>(self);
    Orvane::BroadcastReceivers::RegisterBroadcastReceiver<Orvane::IBlockFinishDragHandler>(self);
    Orvane::BroadcastReceivers::RegisterBroadcastReceiver<Orvane::IGameSceneEntryHandler>(self);
    imageForeground->SetFillAmount(0.0f);
    imageBackground->SetFillAmount(1.0f);
    RefreshIndicator();
}

void LongPressGauge::OnDisable()
{
    // Also runs while the scene is torn down: touch only what still exists.
    isMeasuringPressTime = false;
    pressTime = 0.0f;
    if (imageForeground && imageBackground) {
        imageForeground->SetFillAmount(0.0f);
        imageBackground->SetFillAmount(1.0f);
    }
}

void LongPressGauge::Update()
{
    if (!isMeasuringPressTime) {
        return;
    }
    pressTime += Engine::Time::DeltaTime();
    RefreshIndicator();
}

void LongPressGauge::OnBlockTouch(Engine::Transform*) { StartMeasuring(); }

void LongPressGauge::OnDragDirectionChange(Engine::Transform*, DragDirection) { StopMeasuring(); }

void LongPressGauge::OnBlockFinishDrag(Engine::Transform*, DragDirection) { StopMeasuring(); }

void LongPressGauge::OnGameSceneEntry() { StopMeasuring(); }

void LongPressGauge::StartMeasuring()
{
    isMeasuringPressTime = true;
    pressTime = 0.0f;
}

void LongPressGauge::StopMeasuring()
{
    isMeasuringPressTime = false;
    pressTime = 0.0f;
    RefreshIndicator();
}

void LongPressGauge::RefreshIndicator()
{
    const float fill = std::clamp(pressTime / DataManager::Instance()->LongPressThreshold(), 0.0f, 1.0f);
    imageForeground->SetFillAmount(fill);
    imageBackground->SetFillAmount(1.0f - fill);
}

} // namespace Glimmet

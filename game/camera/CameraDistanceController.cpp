/*
 * Moves the camera to a distance looked up by the selected cube size when a scene entry or size
 * change arrives. Each handler picks one of DataManager's two tables, and all end in SetDistance,
 * the one place here that moves the camera.
 */
#include "game/camera/CameraDistanceController.h"

#include "game/flow/DataManager.h"
#include "game/framework/BroadcastReceivers.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <cmath>
#include <cstddef>

namespace Glimmet {

namespace {

std::size_t SelectedIndex(const DataManager& data) { return static_cast<std::size_t>(data.CubeType()); }

} // namespace

void CameraDistanceController::Awake()
{
    Engine::SceneObject& self = GetSceneObject();
    Orvane::BroadcastReceivers::RegisterBroadcastReceiver<Orvane::ITitleSceneEntryHandler>(self);
    Orvane::BroadcastReceivers::RegisterBroadcastReceiver<Orvane::ICubeChangeHandler>(self);
    Orvane::BroadcastReceivers::RegisterBroadcastReceiver<Orvane::IGameSceneEntryHandler>(self);
}

void CameraDistanceController::OnTitleSceneEntry() { SetCameraDistanceInTitle(); }

void CameraDistanceController::OnCubeChange(CubeType) { SetCameraDistanceInTitle(); }

void CameraDistanceController::OnGameSceneEntry()
{
    // A DataManager must exist before this event arrives.
    const DataManager& data = *DataManager::Instance();
    SetDistance(data.CameraDistanceInGame().at(SelectedIndex(data)));
}

void CameraDistanceController::SetCameraDistanceInTitle()
{
    const DataManager& data = *DataManager::Instance();
    SetDistance(data.CameraDistance().at(SelectedIndex(data)));
}

void CameraDistanceController::SetDistance(float distance)
{
    if (!std::isfinite(distance)) {
        return; // the camera stays where it is rather than leave the scene
    }
    // Negated because the camera stands on the negative side of the local Z axis: a distance of 8
    // gives (0, 0, -8). Any sideways offset is overwritten.
    targetCamera->GetTransform().SetLocalPosition(glm::vec3(0.0f, 0.0f, -distance));
}

} // namespace Glimmet

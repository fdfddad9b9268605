/*
 * Keeps one flag that the three scene events switch and Update reads each frame, so the handlers
 * leave the rig alone and a switch takes effect at the next Update.
 */
#include "game/camera/CameraAutoRotation.h"

#include "game/framework/BroadcastReceivers.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

#include <cmath>

namespace Glimmet {

void CameraAutoRotation::Awake()
{
    Engine::SceneObject& self = GetSceneObject();
    Orvane::BroadcastReceivers::RegisterBroadcastReceiver<Orvane::ITitleSceneEntryHandler>(self);
    Orvane::BroadcastReceivers::RegisterBroadcastReceiver<Orvane::IGameSceneEntryHandler>(self);
    Orvane::BroadcastReceivers::RegisterBroadcastReceiver<Orvane::ICubeCompleteHandler>(self);
    isAutoRotation = false;
}

void CameraAutoRotation::OnTitleSceneEntry() { AutoRotationOn(); }

void CameraAutoRotation::OnGameSceneEntry() { AutoRotationOff(); }

void CameraAutoRotation::OnCubeComplete() { AutoRotationOn(); }

void CameraAutoRotation::Update()
{
    if (!isAutoRotation) {
        return;
    }
    // Scaling by the frame time keeps the speed independent of the frame rate: at 5 degrees per
    // second, a 0.02 s frame turns 0.1 degrees.
    const float angle = rotationAnglePerSecond * Engine::Time::DeltaTime();
    if (std::isfinite(angle)) {
        rotateY->Rotate(glm::vec3(0.0f, angle, 0.0f));
    }
}

} // namespace Glimmet

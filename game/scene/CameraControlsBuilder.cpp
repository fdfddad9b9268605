#include "game/scene/CameraControlsBuilder.h"

#include "game/camera/CameraAutoRotation.h"
#include "game/camera/CameraDistanceController.h"
#include "game/camera/CameraRotate.h"
#include "game/scene/UpdateOrder.h"

namespace Glimmet {

void CameraControlsBuilder::Build(const GameSceneObjects& built)
{
    Engine::SceneObject& yaw = *built.cameraRig;
    auto& orbit = yaw.AddComponent<CameraRotate>();
    orbit.rotateY = &yaw.GetTransform();
    orbit.rotateX = &built.cameraPitch->GetTransform();
    orbit.SetExecutionOrder(UpdateOrder::CAMERA_ORBIT);

    auto& distance = yaw.AddComponent<CameraDistanceController>();
    distance.targetCamera = built.camera;

    auto& spin = yaw.AddComponent<CameraAutoRotation>();
    spin.rotateY = &yaw.GetTransform();
}

} // namespace Glimmet

#include "game/scene/CameraControlsBuilder.h"

#include "game/camera/CameraAutoRotation.h"
#include "game/camera/CameraDistanceController.h"
#include "game/camera/CameraRotate.h"
#include "game/scene/RequiredPart.h"
#include "game/scene/UpdateOrder.h"

namespace Glimmet {

void CameraControlsBuilder::Build(const GameSceneObjects& built)
{
    Engine::SceneObject& yaw = RequiredPart(built.cameraRig, "CameraControlsBuilder", "cameraRig");
    Engine::SceneObject& pitch = RequiredPart(built.cameraPitch, "CameraControlsBuilder", "cameraPitch");
    Engine::Camera& camera = RequiredPart(built.camera, "CameraControlsBuilder", "camera");
    auto& orbit = yaw.AddComponent<CameraRotate>();
    orbit.rotateY = &yaw.GetTransform();
    orbit.rotateX = &pitch.GetTransform();
    orbit.SetExecutionOrder(UpdateOrder::CAMERA_ORBIT);

    auto& distance = yaw.AddComponent<CameraDistanceController>();
    distance.targetCamera = &camera;

    auto& spin = yaw.AddComponent<CameraAutoRotation>();
    spin.rotateY = &yaw.GetTransform();
}

} // namespace Glimmet

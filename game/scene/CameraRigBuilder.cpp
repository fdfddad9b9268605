#include "game/scene/CameraRigBuilder.h"

#include "game/scene/CameraValues.h"
#include "game/scene/NamedObject.h"

#include <cstddef>

namespace Glimmet {

CameraRigBuilder::Rig CameraRigBuilder::Build(Engine::Scene& scene, CubeType selected)
{
    using namespace CameraValues;
    Engine::SceneObject& yaw = NamedObject(scene, "CameraRig");
    yaw.GetTransform().SetLocalEulerAngles({0.0f, RIG_HOME_YAW, 0.0f});
    Engine::SceneObject& pitch = NamedObject(scene, "CameraPitch", &yaw);
    pitch.GetTransform().SetLocalEulerAngles({RIG_HOME_PITCH, 0.0f, 0.0f});

    Engine::SceneObject& cameraObject = NamedObject(scene, "Main Camera", &pitch);
    cameraObject.SetTag(Engine::Camera::MainCameraTag);
    const float distance = CAMERA_DISTANCE.at(static_cast<std::size_t>(selected));
    cameraObject.GetTransform().SetLocalPosition({0.0f, 0.0f, -distance});
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.SetFieldOfView(CAMERA_FIELD_OF_VIEW);
    return {&yaw, &pitch, &camera};
}

} // namespace Glimmet

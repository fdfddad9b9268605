#pragma once

#include "game/cube/model/CubeTypes.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

namespace Glimmet {

// Builds the camera rig around the cube centre:
//
//   CameraRig            yaw, about its own vertical axis (home yaw)
//     CameraPitch        pitch, about its own X axis (home pitch)
//       Main Camera      the main camera, on the rig's local Z axis at
//                        (0, 0, -distance), looking at the rig's origin
//
// The camera stands at the title distance of the selected size, where the
// title state's distance controller keeps it. The orbit, distance and spin
// components are added to these objects by CameraControlsBuilder.
class CameraRigBuilder {
public:
    struct Rig {
        Engine::SceneObject* yaw;
        Engine::SceneObject* pitch;
        Engine::Camera* camera;
    };

    CameraRigBuilder() = delete;

    static Rig Build(Engine::Scene& scene, CubeType selected);
};

} // namespace Glimmet

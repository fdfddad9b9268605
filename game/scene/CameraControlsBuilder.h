#pragma once

#include "game/scene/GameSceneObjects.h"

namespace Glimmet {

// The camera's components on the rig that CameraRigBuilder made: the orbit
// (CameraRotate, on the rig's yaw and pitch objects, updating before the
// touch controller), the distance per cube size (CameraDistanceController,
// moving the main camera) and the spin (CameraAutoRotation, on the yaw
// object), all on the yaw object. The distances themselves are the
// settings' (CameraValues, given to DataManager).
class CameraControlsBuilder {
public:
    CameraControlsBuilder() = delete;

    // Adds the components to the rig in built (cameraRig, cameraPitch and
    // camera), before the scene loads.
    static void Build(const GameSceneObjects& built);
};

} // namespace Glimmet

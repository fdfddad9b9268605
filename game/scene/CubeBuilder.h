#pragma once

#include "game/cube/model/CubeTypes.h"
#include "game/cube/play/Cube.h"
#include "game/scene/CubeValues.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace Glimmet {

// Builds one playable cube under the cube root, centred on it:
//
//   Cube3X3X3            Cube (cubeSize, blockSpace) and CubeBlocks
//     BlockRoot          the n³ blocks, "Block000" .. at their home places
//     Rotator            the pivot of every turn, at rest empty and unrotated
//     FaceColliders      the 6n² touch colliders, fixed in the cube's frame
//
// The size's blockSpace makes the cube CubeValues::CUBE_OUTER_SIZE wide.
class CubeBuilder {
public:
    CubeBuilder() = delete;

    struct Built {
        Cube* cube;
        Engine::SceneObject* faceColliders; // the group of the 6n² colliders
    };

    // The name of a size's cube object: "Cube2X2X2", "Cube3X3X3", "Cube4X4X4".
    static const char* ObjectName(CubeType type);

    static Built Build(Engine::Scene& scene, Engine::SceneObject& cubeRoot, CubeType type);
};

} // namespace Glimmet

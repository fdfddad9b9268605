#include "game/scene/CubeBuilder.h"

#include "game/cube/play/CubeBlocks.h"
#include "game/scene/BlockBuilder.h"
#include "game/scene/CubeValues.h"
#include "game/scene/FaceColliderBuilder.h"
#include "game/scene/NamedObject.h"

#include <array>
#include <cstddef>

namespace Glimmet {

const char* CubeBuilder::ObjectName(CubeType type)
{
    static constexpr std::array<const char*, 3> NAMES = {"Cube2X2X2", "Cube3X3X3", "Cube4X4X4"};
    return NAMES.at(static_cast<std::size_t>(type));
}

CubeBuilder::Built CubeBuilder::Build(Engine::Scene& scene, Engine::SceneObject& cubeRoot, CubeType type)
{
    const int cubeSize = CubeValues::CUBE_SIZES.at(static_cast<std::size_t>(type));
    const float blockSpace = CubeValues::BlockSpace(cubeSize);

    Engine::SceneObject& object = NamedObject(scene, ObjectName(type), &cubeRoot);
    Cube& cube = object.AddComponent<Cube>(cubeSize, blockSpace);
    auto& blocks = object.AddComponent<CubeBlocks>();

    Engine::SceneObject& blockRoot = NamedObject(scene, "BlockRoot", &object);
    const BlockBuilder blockBuilder(scene, cubeSize, blockSpace);
    for (int x = 0; x < cubeSize; ++x) {
        for (int y = 0; y < cubeSize; ++y) {
            for (int z = 0; z < cubeSize; ++z) {
                blockBuilder.Build(blockRoot, x, y, z);
            }
        }
    }
    Engine::SceneObject& rotator = NamedObject(scene, "Rotator", &object);
    blocks.blockRoot = &blockRoot;
    blocks.rotatorObject = &rotator;

    Engine::SceneObject& colliders = FaceColliderBuilder::Build(scene, object, cubeSize, blockSpace);
    return {&cube, &colliders};
}

} // namespace Glimmet

#include "game/scene/FaceColliderBuilder.h"

#include "game/cube/model/FaceFrames.h"
#include "game/scene/CubeValues.h"
#include "game/scene/NamedObject.h"

#include "engine/physics/BoxCollider.h"

namespace Glimmet {

std::string FaceColliderBuilder::ColliderName(int face, int x, int y)
{
    std::string name = CubeValues::FACE_COLLIDER_PREFIX;
    name += static_cast<char>('0' + face);
    name += static_cast<char>('0' + x);
    name += static_cast<char>('0' + y);
    return name;
}

Engine::SceneObject& FaceColliderBuilder::Build(Engine::Scene& scene, Engine::SceneObject& cube, int cubeSize,
                                                float blockSpace)
{
    Engine::SceneObject& group = NamedObject(scene, "FaceColliders", &cube);
    const glm::vec3 size(blockSpace, blockSpace, CubeValues::FACE_COLLIDER_DEPTH * blockSpace);
    for (Face face : FaceFrames::FACES) {
        for (int x = 0; x < cubeSize; ++x) {
            for (int y = 0; y < cubeSize; ++y) {
                Engine::SceneObject& collider =
                    scene.CreateObject(ColliderName(static_cast<int>(face), x, y), &group);
                collider.GetTransform().SetLocalPosition(FaceFrames::StickerCentre(face, x, y, cubeSize, blockSpace));
                collider.GetTransform().SetLocalRotation(FaceFrames::Rotation(face));
                collider.AddComponent<Engine::BoxCollider>(glm::vec3(0.0f), size);
            }
        }
    }
    return group;
}

} // namespace Glimmet

#include "game/scene/BlockBuilder.h"

#include "game/cube/model/FaceFrames.h"
#include "game/cube/play/BlockSnap.h"
#include "game/cube/play/CubeBlock.h"
#include "game/cube/play/CubeBlocks.h"
#include "game/cube/play/ShowFaceNumber.h"
#include "game/meshes/SymbolMeshes.h"
#include "game/scene/CubeValues.h"
#include "game/scene/NamedObject.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"

#include <cstddef>
#include <string>

namespace Glimmet {

namespace {

Engine::Material StickerMaterial(std::size_t color)
{
    Engine::Material material;
    material.color = CubeValues::STICKER_COLORS.at(color);
    material.specular = CubeValues::STICKER_SPECULAR;
    material.order = CubeValues::STICKER_DRAW_ORDER;
    return material;
}

Engine::Material SymbolMaterial(std::size_t color)
{
    Engine::Material material;
    const glm::vec4 sticker = CubeValues::STICKER_COLORS.at(color);
    material.color = glm::vec4(glm::vec3(sticker) * CubeValues::SYMBOL_SHADE, 1.0f);
    material.specular = 0.0f;
    material.order = CubeValues::STICKER_DRAW_ORDER;
    return material;
}

} // namespace

BlockBuilder::BlockBuilder(Engine::Scene& scene, int cubeSize, float blockSpace)
    : scene(scene), cubeSize(cubeSize), blockSpace(blockSpace)
{
    using namespace CubeValues;
    bodyMesh = Engine::Meshes::RoundedBox(glm::vec3(BODY_SIZE * blockSpace), BODY_CORNER_RADIUS * blockSpace,
                                          BODY_ROUND_SEGMENTS);
    stickerMesh = Engine::Meshes::RoundedSquare(glm::vec2(STICKER_SIZE * blockSpace),
                                                STICKER_CORNER_RADIUS * blockSpace, STICKER_ROUND_SEGMENTS);
    for (std::size_t color = 0; color < symbolMeshes.size(); ++color) {
        symbolMeshes[color] = SymbolMeshes::ForColor(static_cast<FaceColor>(color), SYMBOL_SIZE * blockSpace);
    }
    bodyMaterial.color = BODY_COLOR;
    bodyMaterial.specular = BODY_SPECULAR;
}

Engine::SceneObject& BlockBuilder::Build(Engine::SceneObject& blockRoot, int x, int y, int z) const
{
    using namespace CubeValues;
    Engine::SceneObject& block = scene.CreateObject(CubeBlocks::BlockName(x, y, z), &blockRoot);
    block.GetTransform().SetLocalPosition({BlockSnap::GridCoordinate(x, blockSpace, cubeSize),
                                           BlockSnap::GridCoordinate(y, blockSpace, cubeSize),
                                           BlockSnap::GridCoordinate(z, blockSpace, cubeSize)});
    block.AddComponent<Engine::MeshRenderer>(bodyMesh, bodyMaterial);
    auto& cubeBlock = block.AddComponent<CubeBlock>();

    const float stickerDistance = (BODY_SIZE * 0.5f + STICKER_LIFT) * blockSpace;
    for (Face face : FaceFrames::FACES) {
        const auto index = static_cast<std::size_t>(face);
        Engine::SceneObject& sticker = NamedObject(scene, ComposedName("Sticker", FaceFrames::Name(face)), &block);
        sticker.GetTransform().SetLocalPosition(FaceFrames::Normal(face) * stickerDistance);
        sticker.GetTransform().SetLocalRotation(FaceFrames::Rotation(face));
        sticker.AddComponent<Engine::MeshRenderer>(stickerMesh, StickerMaterial(index));
        sticker.SetActive(FaceFrames::IsOnFace(face, x, y, z, cubeSize));
        cubeBlock.faces[index] = &sticker;

        Engine::SceneObject& symbol = NamedObject(scene, "FaceNumber", &sticker);
        symbol.SetTag(ShowFaceNumber::FACE_NUMBER_TAG);
        // The sticker faces its local -Z, so the symbol sits on that side.
        symbol.GetTransform().SetLocalPosition({0.0f, 0.0f, -SYMBOL_LIFT * blockSpace});
        symbol.AddComponent<Engine::MeshRenderer>(symbolMeshes[index], SymbolMaterial(index)).SetEnabled(false);
    }
    return block;
}

} // namespace Glimmet

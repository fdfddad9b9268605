#include "game/cube/play/CubeBlocks.h"

#include "engine/core/Throw.h"
#include "game/cube/model/RotationVectorUtility.h"
#include "game/cube/play/BlockSnap.h"
#include "game/cube/play/Cube.h"
#include "game/framework/Broadcast.h"
#include "game/framework/events/IBlockRotationFinishHandler.h"
#include "game/framework/events/IBlockRotationStartHandler.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

#include <stdexcept>

namespace Glimmet {

namespace {

constexpr float QUARTER_TURN_DEGREES = 90.0f;
constexpr float HALF_TURN_DEGREES = 180.0f;

} // namespace

std::string CubeBlocks::BlockName(int x, int y, int z)
{
    std::string name = "Block";
    name += static_cast<char>('0' + x);
    name += static_cast<char>('0' + y);
    name += static_cast<char>('0' + z);
    return name;
}

void CubeBlocks::Awake()
{
    const Cube* cube = GetSceneObject().GetComponent<Cube>();
    if (cube == nullptr) {
        Engine::Throw(
            std::logic_error("CubeBlocks on " + GetSceneObject().Name() + " needs a Cube on the same object"));
    }
    cubeSize = cube->CubeSize();
    blockSpace = cube->BlockSpace();
    Engine::Logger::Default().Log(std::to_string(cubeSize));

    blockBuffer.emplace(cubeSize);
    blockBuffer->StoreBlocks(*blockRoot);

    inBlockRotationAnimation = false;
    rotateBlockRange.emplace(cubeSize);
}

void CubeBlocks::ResetAll()
{
    AbandonTurn();
    Engine::Transform& root = blockRoot->GetTransform();
    for (int x = 0; x < cubeSize; ++x) {
        for (int y = 0; y < cubeSize; ++y) {
            for (int z = 0; z < cubeSize; ++z) {
                Engine::Transform* block = root.Find(BlockName(x, y, z));
                if (block == nullptr) {
                    Engine::Throw(std::logic_error("CubeBlocks: no " + BlockName(x, y, z) + " under " +
                                                   blockRoot->Name()));
                }
                block->SetLocalPosition({BlockSnap::GridCoordinate(x, blockSpace, cubeSize),
                                         BlockSnap::GridCoordinate(y, blockSpace, cubeSize),
                                         BlockSnap::GridCoordinate(z, blockSpace, cubeSize)});
                block->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
            }
        }
    }
    blockBuffer->StoreBlocks(*blockRoot);
}

bool CubeBlocks::RotateWithAnimation(RotationVector rotationVector, int position, float duration)
{
    if (inBlockRotationAnimation) {
        return false;
    }
    inBlockRotationAnimation = true;
    const Range3D& range = rotateBlockRange->GetRange(rotationVector, position);
    LinkBlockToRotationObject(range);
    Orvane::Broadcast(&Orvane::IBlockRotationStartHandler::OnBlockRotationStart, rotationVector);
    RotateBlockWithAnimation(range, rotationVector, duration, false);
    return true;
}

bool CubeBlocks::RotateAllWithAnimation(RotationVector rotationVector, float duration, bool isTwice)
{
    if (inBlockRotationAnimation) {
        return false;
    }
    inBlockRotationAnimation = true;
    const Range3D& range = rotateBlockRange->GetRangeAll();
    LinkBlockToRotationObject(range);
    RotateBlockWithAnimation(range, rotationVector, duration, isTwice);
    return true;
}

void CubeBlocks::RotateWithoutAnimation(RotationVector rotationVector, int position)
{
    const Range3D& range = rotateBlockRange->GetRange(rotationVector, position);
    RotateBlockWithoutAnimation(range, rotationVector);
    blockBuffer->ApplyRotation(range, rotationVector);
}

void CubeBlocks::LinkBlockToRotationObject(const Range3D& range)
{
    Engine::Transform& rotator = rotatorObject->GetTransform();
    for (int x = range.X0; x < range.X1; ++x) {
        for (int y = range.Y0; y < range.Y1; ++y) {
            for (int z = range.Z0; z < range.Z1; ++z) {
                (*blockBuffer)(x, y, z)->GetTransform().SetParent(&rotator, true);
            }
        }
    }
}

void CubeBlocks::RotateBlockWithAnimation(const Range3D& range, RotationVector axis, float duration, bool isTwice)
{
    const float angle = isTwice ? HALF_TURN_DEGREES : QUARTER_TURN_DEGREES;
    const float time = isTwice ? 2.0f * duration : duration;
    // The range is copied: the owned range object is only ever overwritten
    // by a later request, and the completion must see this turn's box.
    const Range3D turned = range;
    Engine::Ref<CubeBlocks> self(this);
    turnTween = Engine::Tweens::RotateAround(rotatorObject->GetTransform(),
                                             RotationVectorUtility::ConvertToVector3(axis), angle, time)
                    .SetEase(Engine::Ease::InOutQuad)
                    .OnComplete([self, turned, axis, isTwice] {
                        if (CubeBlocks* blocks = self.Get()) {
                            blocks->FinishAnimatedTurn(turned, axis, isTwice);
                        }
                    });
}

void CubeBlocks::FinishAnimatedTurn(const Range3D& range, RotationVector axis, bool isTwice)
{
    FreeBlockFromRotationObject();
    rotatorObject->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    blockBuffer->ApplyRotation(range, axis);
    if (isTwice) {
        blockBuffer->ApplyRotation(range, axis);
    }
    inBlockRotationAnimation = false;
    Orvane::Broadcast(&Orvane::IBlockRotationFinishHandler::OnBlockRotationFinish);
}

void CubeBlocks::RotateBlockWithoutAnimation(const Range3D& range, RotationVector rotationVector)
{
    // The turn about the line through the world origin, seen from the block
    // root. The blocks stay under the block root: they end where the rotator
    // would put them, without the re-parenting, which would cost more than
    // the rest of a 200-move scramble together.
    Engine::Transform& root = blockRoot->GetTransform();
    const glm::quat rootRotation = root.Rotation();
    const glm::quat worldTurn =
        glm::angleAxis(glm::radians(QUARTER_TURN_DEGREES), RotationVectorUtility::ConvertToVector3(rotationVector));
    const glm::quat turn = glm::normalize(glm::inverse(rootRotation) * worldTurn * rootRotation);
    const glm::vec3 pivot = root.InverseTransformPoint(glm::vec3(0.0f));
    for (int x = range.X0; x < range.X1; ++x) {
        for (int y = range.Y0; y < range.Y1; ++y) {
            for (int z = range.Z0; z < range.Z1; ++z) {
                Engine::Transform& block = (*blockBuffer)(x, y, z)->GetTransform();
                block.SetLocalPosition(pivot + turn * (block.LocalPosition() - pivot));
                block.SetLocalRotation(turn * block.LocalRotation());
                SnapToGrid(block);
            }
        }
    }
}

void CubeBlocks::SnapToGrid(Engine::Transform& block) const
{
    block.SetLocalPosition(BlockSnap::SnapPosition(block.LocalPosition(), blockSpace, cubeSize));
    block.SetLocalRotation(BlockSnap::SnapRotation(block.LocalRotation()));
}

void CubeBlocks::FreeBlockFromRotationObject()
{
    Engine::Transform& rotator = rotatorObject->GetTransform();
    Engine::Transform& root = blockRoot->GetTransform();
    for (std::size_t i = rotator.ChildCount(); i-- > 0;) {
        Engine::Transform& block = rotator.GetChild(i);
        block.SetParent(&root, true);
        SnapToGrid(block);
    }
}

bool CubeBlocks::AbandonTurn()
{
    if (!inBlockRotationAnimation) {
        return false;
    }
    turnTween.Kill();
    // The rotator turned from rest: back at rest, it carries its blocks back
    // to where the turn took them from.
    rotatorObject->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    FreeBlockFromRotationObject();
    inBlockRotationAnimation = false;
    return true;
}

} // namespace Glimmet

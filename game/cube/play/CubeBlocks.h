#pragma once

#include "game/cube/model/BlockBuffer.h"
#include "game/cube/model/CubeTypes.h"
#include "game/cube/model/Range3D.h"
#include "game/cube/model/RotateBlockRange.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TweenHandle.h"

#include <optional>
#include <string>

namespace Glimmet {

// Moves the visible blocks of one cube: lays the n³ blocks out on their home
// grid and turns a layer, or the whole cube, with an animation or at once.
//
// An animated turn re-parents the blocks of the layer under the rotator,
// turns the rotator, then hands the blocks back to the block root with their
// new world placement, snapped exactly onto the grid and onto quarter turns,
// and records their new grid positions in the block grid. While an animated turn
// runs, every other animated turn is refused.
//
// Sits on the same scene object as the cube controller (Cube), which drives
// it and from which it copies the cube size and block spacing at creation.
//
// Sends IBlockRotationStartHandler::OnBlockRotationStart when an animated
// layer turn starts (not for whole-cube turns or instant turns), and
// IBlockRotationFinishHandler::OnBlockRotationFinish when any animated turn
// has ended and the grid is updated.
class CubeBlocks : public Engine::Behaviour {
public:
    // Set by the scene description before it loads. Both sit at the cube
    // centre, unrotated and unscaled; the cube centre is the world origin. The n³ blocks
    // are direct children of blockRoot, named "Block" plus the digits of
    // their home grid position, and stand at home when the cube is created.
    Engine::Ref<Engine::SceneObject> blockRoot;
    Engine::Ref<Engine::SceneObject> rotatorObject;

    // Every block back to its home place and orientation; grid refilled. A
    // turn still animating is abandoned first, without its finish event.
    void ResetAll();

    // Abandons the animated turn that is running, without its finish event:
    // its blocks go back exactly to where it started and the grid stays as
    // it was, so it reads as a turn that never happened. False, and nothing
    // changes, when no animated turn runs.
    bool AbandonTurn();

    // Animated quarter turn of the layer at position about rotationVector,
    // over duration seconds with quadratic ease-in-out. Refused (false, and
    // nothing changes, no event) while another animated turn runs.
    bool RotateWithAnimation(RotationVector rotationVector, int position, float duration);

    // Animated quarter turn of the whole cube over duration, or half turn
    // over twice the duration when isTwice. Refused like RotateWithAnimation.
    bool RotateAllWithAnimation(RotationVector rotationVector, float duration, bool isTwice);

    // Instant quarter turn of one layer (the scramble): no event, and the
    // busy flag is neither tested nor changed. Expects no turn in progress.
    // The blocks end exactly where the animated turn would leave them; they
    // are turned in place under the block root rather than through the
    // rotator.
    void RotateWithoutAnimation(RotationVector rotationVector, int position);

    // True from the start of an animated turn until its end.
    bool InBlockRotationAnimation() const { return inBlockRotationAnimation; }
    // Copied from the Cube at creation.
    int CubeSize() const { return cubeSize; }
    float BlockSpace() const { return blockSpace; }
    // The block grid; made at creation.
    const BlockBuffer& GetBlockBuffer() const { return *blockBuffer; }

    // "Block" followed by the three digits of a grid position.
    static std::string BlockName(int x, int y, int z);

protected:
    void Awake() override;

private:
    void LinkBlockToRotationObject(const Range3D& range);
    void RotateBlockWithAnimation(const Range3D& range, RotationVector axis, float duration, bool isTwice);
    // Turns the blocks of the range at once about the line through the world
    // origin along the axis, and snaps them onto the grid.
    void RotateBlockWithoutAnimation(const Range3D& range, RotationVector rotationVector);
    // Hands every child of the rotator back to the block root, last child
    // first, and snaps it onto the grid.
    void FreeBlockFromRotationObject();
    // Puts a block under the block root exactly onto its nearest grid point
    // and quarter-turn orientation.
    void SnapToGrid(Engine::Transform& block) const;
    // The completion step of an animated turn.
    void FinishAnimatedTurn(const Range3D& range, RotationVector axis, bool isTwice);

    std::optional<BlockBuffer> blockBuffer;
    bool inBlockRotationAnimation = false;
    int cubeSize = 0;
    float blockSpace = 0.0f;
    std::optional<RotateBlockRange> rotateBlockRange;
    Engine::TweenHandle turnTween;
};

} // namespace Glimmet

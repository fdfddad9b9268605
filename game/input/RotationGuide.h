#pragma once

#include "game/cube/model/CubeTypes.h"
#include "game/framework/events/IBlockFinishDragHandler.h"
#include "game/framework/events/IDragDirectionChangeHandler.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <glm/glm.hpp>

namespace Glimmet {

// Shows, while a drag is under way, a band around the layer that the drag
// will turn: shown and placed at every direction change to a direction,
// hidden on a change back to None and when the drag finishes.
//
// The band is a ring around the cube's centre line whose own axis is its
// local Y axis. Its pose comes from the touched sticker's face, one
// coordinate of the sticker's world position and the direction; the two
// directions along one line give the same ring turned over, so a marking of
// the turning sense on the band (a turn about its local -Y axis) points the
// way the layer will turn. The band's parent sits at the world origin
// without rotation or scale, with the cube centred there.
//
// Registers, at creation and in this order: IBlockFinishDragHandler,
// IDragDirectionChangeHandler; then hides the band.
class RotationGuide : public Engine::Behaviour,
                      public Orvane::IBlockFinishDragHandler,
                      public Orvane::IDragDirectionChangeHandler {
public:
    // The pose given to the band: local position and local Euler angles in
    // degrees.
    struct RotationBandTransform {
        glm::vec3 pos{0.0f};
        glm::vec3 rot{0.0f};
    };

    RotationBandTransform bandTransform;
    // The band; set by the scene description before it loads.
    Engine::Ref<Engine::SceneObject> rotationGuide;

    void OnBlockFinishDrag(Engine::Transform* touchedFaceCollider, DragDirection dragDirection) override;
    void OnDragDirectionChange(Engine::Transform* touchedFaceCollider, DragDirection dragDirection) override;

    // Deactivates the band.
    void Hide();
    // Computes bandTransform from the collider's face (read from its name)
    // and world position, then gives it to the band.
    void DrawRotationGuide(Engine::Transform* touchedFaceCollider, DragDirection dragDirection);

    // Fill bandTransform for a sticker of one face: one coordinate of the
    // collider's world position and one Euler angle. A direction other than
    // the four leaves it as it is.
    void MoveOnFrontFace(Engine::Transform* touchedFaceCollider, DragDirection dragDirection);
    void MoveOnLeftFace(Engine::Transform* touchedFaceCollider, DragDirection dragDirection);
    void MoveOnBackFace(Engine::Transform* touchedFaceCollider, DragDirection dragDirection);
    void MoveOnRightFace(Engine::Transform* touchedFaceCollider, DragDirection dragDirection);
    void MoveOnTopFace(Engine::Transform* touchedFaceCollider, DragDirection dragDirection);
    void MoveOnBottomFace(Engine::Transform* touchedFaceCollider, DragDirection dragDirection);

protected:
    void Awake() override;
    // A gesture that ends while the cube is hidden (the hint panel opened in
    // the frame its drag finished) sends its finish to no one here: hiding
    // resets as that finish would, so the cube comes back clean.
    void OnDisable() override;

private:
    // The four poses of one face, by direction: which world coordinate of
    // the collider is copied, and the Euler angles.
    struct Pose {
        int coordinate; // 0 x, 1 y, 2 z
        glm::vec3 rot;
    };
    void Move(const Engine::Transform& collider, DragDirection dragDirection, const Pose (&poses)[4]);
};

} // namespace Glimmet

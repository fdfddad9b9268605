#include "game/input/RotationGuide.h"

#include "game/cube/model/CPUtility.h"
#include "game/framework/BroadcastReceivers.h"

namespace Glimmet {

namespace {

constexpr int X = 0;
constexpr int Y = 1;
constexpr int Z = 2;

} // namespace

void RotationGuide::Awake()
{
    Engine::SceneObject& self = GetSceneObject();
    Orvane::BroadcastReceivers::RegisterBroadcastReceiver<Orvane::IBlockFinishDragHandler>(self);
    Orvane::BroadcastReceivers::RegisterBroadcastReceiver<Orvane::IDragDirectionChangeHandler>(self);
    Hide();
}

void RotationGuide::OnBlockFinishDrag(Engine::Transform*, DragDirection) { Hide(); }

void RotationGuide::OnDragDirectionChange(Engine::Transform* touchedFaceCollider, DragDirection dragDirection)
{
    if (dragDirection == DragDirection::None) {
        Hide();
        return;
    }
    rotationGuide->SetActive(true);
    DrawRotationGuide(touchedFaceCollider, dragDirection);
}

void RotationGuide::OnDisable()
{
    // Also runs while the scene is torn down: touch only what still exists.
    if (rotationGuide) {
        Hide();
    }
}

void RotationGuide::Hide() { rotationGuide->SetActive(false); }

void RotationGuide::DrawRotationGuide(Engine::Transform* touchedFaceCollider, DragDirection dragDirection)
{
    const Face face = CPUtility::GetFace(touchedFaceCollider->GetSceneObject().Name());
    bandTransform.pos = glm::vec3(0.0f);
    bandTransform.rot = glm::vec3(0.0f);
    switch (face) {
    case Face::Front:
        MoveOnFrontFace(touchedFaceCollider, dragDirection);
        break;
    case Face::Left:
        MoveOnLeftFace(touchedFaceCollider, dragDirection);
        break;
    case Face::Back:
        MoveOnBackFace(touchedFaceCollider, dragDirection);
        break;
    case Face::Right:
        MoveOnRightFace(touchedFaceCollider, dragDirection);
        break;
    case Face::Top:
        MoveOnTopFace(touchedFaceCollider, dragDirection);
        break;
    case Face::Bottom:
        MoveOnBottomFace(touchedFaceCollider, dragDirection);
        break;
    }
    Engine::Transform& band = rotationGuide->GetTransform();
    band.SetLocalEulerAngles(bandTransform.rot);
    band.SetLocalPosition(bandTransform.pos);
}

void RotationGuide::Move(const Engine::Transform& collider, DragDirection dragDirection, const Pose (&poses)[4])
{
    const int index = static_cast<int>(dragDirection);
    if (index < 0 || index > 3) {
        return;
    }
    const Pose& pose = poses[index];
    bandTransform.pos = glm::vec3(0.0f);
    bandTransform.pos[pose.coordinate] = collider.Position()[pose.coordinate];
    bandTransform.rot = pose.rot;
}

// Each face's poses by direction (Up, Down, Left, Right): Up and Down ring a
// column of the face, Left and Right a row; the second of each pair is the
// first turned over.

void RotationGuide::MoveOnFrontFace(Engine::Transform* touchedFaceCollider, DragDirection dragDirection)
{
    static constexpr Pose POSES[4] = {{X, {0, 0, 90}}, {X, {0, 0, -90}}, {Y, {180, 0, 0}}, {Y, {0, 0, 0}}};
    Move(*touchedFaceCollider, dragDirection, POSES);
}

void RotationGuide::MoveOnLeftFace(Engine::Transform* touchedFaceCollider, DragDirection dragDirection)
{
    static constexpr Pose POSES[4] = {{Z, {90, 0, 0}}, {Z, {-90, 0, 0}}, {Y, {180, 0, 0}}, {Y, {0, 0, 0}}};
    Move(*touchedFaceCollider, dragDirection, POSES);
}

void RotationGuide::MoveOnBackFace(Engine::Transform* touchedFaceCollider, DragDirection dragDirection)
{
    static constexpr Pose POSES[4] = {{X, {0, 0, -90}}, {X, {0, 0, 90}}, {Y, {180, 0, 0}}, {Y, {0, 0, 0}}};
    Move(*touchedFaceCollider, dragDirection, POSES);
}

void RotationGuide::MoveOnRightFace(Engine::Transform* touchedFaceCollider, DragDirection dragDirection)
{
    static constexpr Pose POSES[4] = {{Z, {-90, 0, 0}}, {Z, {90, 0, 0}}, {Y, {180, 0, 0}}, {Y, {0, 0, 0}}};
    Move(*touchedFaceCollider, dragDirection, POSES);
}

void RotationGuide::MoveOnTopFace(Engine::Transform* touchedFaceCollider, DragDirection dragDirection)
{
    static constexpr Pose POSES[4] = {{X, {0, 0, 90}}, {X, {0, 0, -90}}, {Z, {-90, 0, 0}}, {Z, {90, 0, 0}}};
    Move(*touchedFaceCollider, dragDirection, POSES);
}

void RotationGuide::MoveOnBottomFace(Engine::Transform* touchedFaceCollider, DragDirection dragDirection)
{
    static constexpr Pose POSES[4] = {{X, {0, 0, 90}}, {X, {0, 0, -90}}, {Z, {90, 0, 0}}, {Z, {-90, 0, 0}}};
    Move(*touchedFaceCollider, dragDirection, POSES);
}

} // namespace Glimmet

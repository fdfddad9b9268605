#include "game/input/DragDirectionDetector.h"

#include "game/framework/BroadcastReceivers.h"

namespace Glimmet {

void DragDirectionDetector::Awake()
{
    Engine::SceneObject& self = GetSceneObject();
    Orvane::BroadcastReceivers::RegisterBroadcastReceiver<Orvane::IBlockTouchHandler>(self);
    Orvane::BroadcastReceivers::RegisterBroadcastReceiver<Orvane::IBlockFinishDragHandler>(self);
    HideDragDirectionDetector();
}

void DragDirectionDetector::OnBlockTouch(Engine::Transform* touchedFaceCollider)
{
    dragDirectionDetector->SetActive(true);
    Engine::Transform& detector = dragDirectionDetector->GetTransform();
    detector.SetLocalPosition(touchedFaceCollider->Position());
    detector.SetRotation(touchedFaceCollider->Rotation());
}

void DragDirectionDetector::OnBlockFinishDrag(Engine::Transform*, DragDirection) { HideDragDirectionDetector(); }

void DragDirectionDetector::OnDisable()
{
    // Also runs while the scene is torn down: touch only what still exists.
    if (dragDirectionDetector) {
        HideDragDirectionDetector();
    }
}

void DragDirectionDetector::HideDragDirectionDetector() { dragDirectionDetector->SetActive(false); }

} // namespace Glimmet

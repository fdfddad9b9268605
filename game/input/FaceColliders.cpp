#include "game/input/FaceColliders.h"

#include "game/framework/BroadcastReceivers.h"

namespace Glimmet {

void FaceColliders::Awake()
{
    Engine::SceneObject& self = GetSceneObject();
    Orvane::BroadcastReceivers::RegisterBroadcastReceiver<Orvane::IBlockTouchHandler>(self);
    Orvane::BroadcastReceivers::RegisterBroadcastReceiver<Orvane::IBlockFinishDragHandler>(self);
}

void FaceColliders::OnBlockTouch(Engine::Transform*) { faceColliders->SetActive(false); }

void FaceColliders::OnBlockFinishDrag(Engine::Transform*, DragDirection) { faceColliders->SetActive(true); }

void FaceColliders::OnDisable()
{
    // Also runs while the scene is torn down: touch only what still exists.
    if (faceColliders) {
        faceColliders->SetActive(true);
    }
}

} // namespace Glimmet

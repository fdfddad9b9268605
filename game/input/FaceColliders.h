#pragma once

#include "game/cube/model/CubeTypes.h"
#include "game/framework/events/IBlockFinishDragHandler.h"
#include "game/framework/events/IBlockTouchHandler.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Glimmet {

// Switches a cube's face colliders off for the length of a drag, so that the
// finger's ray meets only the drag-direction detector, and on again when the
// drag finishes (with or without a direction).
//
// Registers, at creation and in this order: IBlockTouchHandler,
// IBlockFinishDragHandler. It leaves the face colliders as the scene has
// them until the first drag.
class FaceColliders : public Engine::Behaviour,
                      public Orvane::IBlockTouchHandler,
                      public Orvane::IBlockFinishDragHandler {
public:
    // The object holding the face colliders, one per sticker; set by the
    // scene description before it loads.
    Engine::Ref<Engine::SceneObject> faceColliders;

    void OnBlockTouch(Engine::Transform* touchedFaceCollider) override;
    void OnBlockFinishDrag(Engine::Transform* touchedFaceCollider, DragDirection dragDirection) override;

protected:
    void Awake() override;
    // A gesture that ends while the cube is hidden (the hint panel opened in
    // the frame its drag finished) sends its finish to no one here: hiding
    // resets as that finish would, so the cube comes back clean.
    void OnDisable() override;
};

} // namespace Glimmet

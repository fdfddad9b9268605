#pragma once

#include "game/cube/model/CubeTypes.h"
#include "game/framework/events/IBlockFinishDragHandler.h"
#include "game/framework/events/IBlockTouchHandler.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Glimmet {

// Shows the drag-direction detector at the touched sticker for the length of
// a drag. The detector carries colliders named "U", "D", "L" and "R" around
// its origin in its local XY plane (up, down, left, right); placed with the
// sticker's world position and rotation, they fall on the sticker's up,
// down, left and right sides, and the touch controller reads the drag
// direction from the one under the finger.
//
// The touched collider's world position becomes the detector's local
// position, so the detector's parent sits at the world origin without
// rotation or scale.
//
// Registers, at creation and in this order: IBlockTouchHandler,
// IBlockFinishDragHandler; then hides the detector.
class DragDirectionDetector : public Engine::Behaviour,
                              public Orvane::IBlockTouchHandler,
                              public Orvane::IBlockFinishDragHandler {
public:
    // The detector; set by the scene description before it loads.
    Engine::Ref<Engine::SceneObject> dragDirectionDetector;

    void OnBlockTouch(Engine::Transform* touchedFaceCollider) override;
    void OnBlockFinishDrag(Engine::Transform* touchedFaceCollider, DragDirection dragDirection) override;

    // Deactivates the detector.
    void HideDragDirectionDetector();

protected:
    void Awake() override;
    // A gesture that ends while the cube is hidden (the hint panel opened in
    // the frame its drag finished) sends its finish to no one here: hiding
    // resets as that finish would, so the cube comes back clean.
    void OnDisable() override;
};

} // namespace Glimmet

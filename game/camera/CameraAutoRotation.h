#pragma once

#include "game/framework/events/ICubeCompleteHandler.h"
#include "game/framework/events/IGameSceneEntryHandler.h"
#include "game/framework/events/ITitleSceneEntryHandler.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Glimmet {

// Spins the camera rig slowly about its own vertical axis, by
// rotationAnglePerSecond times the frame time each frame (positive yaw,
// clockwise seen from above; never wrapped), on the title screen and again
// once the cube is complete; game-scene entry stops it for play. A frame's
// angle that is not finite turns nothing.
//
// Registers, at creation and in this order: ITitleSceneEntryHandler,
// IGameSceneEntryHandler, ICubeCompleteHandler.
class CameraAutoRotation : public Engine::Behaviour,
                           public Orvane::ITitleSceneEntryHandler,
                           public Orvane::IGameSceneEntryHandler,
                           public Orvane::ICubeCompleteHandler {
public:
    // Degrees per second: a full turn in 72 seconds.
    static inline float rotationAnglePerSecond = 5.0f;

    // The rig's yaw object, the one the orbit turns; set by the scene
    // description before it loads.
    Engine::Ref<Engine::Transform> rotateY;

    void OnTitleSceneEntry() override;
    void OnGameSceneEntry() override;
    void OnCubeComplete() override;

    void AutoRotationOn() { isAutoRotation = true; }
    void AutoRotationOff() { isAutoRotation = false; }
    bool IsAutoRotation() const { return isAutoRotation; }

protected:
    void Awake() override;
    void Update() override;

private:
    bool isAutoRotation = false;
};

} // namespace Glimmet

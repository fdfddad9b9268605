#pragma once

#include "game/framework/events/ICubeCompleteHandler.h"
#include "game/framework/events/IGameSceneEntryHandler.h"
#include "game/framework/events/ITitleSceneEntryHandler.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <glm/glm.hpp>

#include <cstdint>

namespace Glimmet {

// Orbits the camera rig when the player drags beside the cube.
//
// The rig: a yaw object (rotateY) turned about its own vertical axis without
// limit, and under it a pitch object (rotateX) whose tilt is held within
// ±PITCH_LIMIT degrees; the camera hangs on the pitch object. A touch that
// begins while the orbit is idle, off the UI, and whose ray from the main
// camera meets no collider orbits the camera for as long as it is down:
// that finger only, so another finger reported in its place (or the same id
// down again) ends the orbit and is a touch of its own, which may begin the
// next orbit in the same frame. Its movement asks for angles (a drag across
// the full screen width asks for a full turn, times rateRotate) that are
// applied with smoothing: each frame rotateReactionRate of the outstanding
// angle is applied, and a remainder smaller than lowerLimitRotationAngle is
// dropped. The outstanding angles
// go on being applied in every mode, after the finger is lifted too. An
// outstanding angle that is not finite is dropped, so the rig never takes
// NaN or an infinite angle.
//
// Moving the finger right turns the rig with positive yaw (clockwise seen
// from above); moving it up lowers the pitch.
//
// Title-scene entry puts the rig back home and locks the orbit; game-scene
// entry puts it home and makes it idle; cube completion locks it. Handlers
// only write the pending mode (modeNext), applied once per frame; the reset
// to home happens at once and clears the outstanding angles, so the frames
// after it show the home view. An orbit that such a change has ended adds
// no more of its finger's movement, even while the finger stays down.
//
// Registers, at creation and in this order: ITitleSceneEntryHandler,
// IGameSceneEntryHandler, ICubeCompleteHandler. Reads the rig's home angles
// at creation, so the home pitch must lie within [0, PITCH_LIMIT] as the
// platform reads angles back (0 to 360). Must update before the touch
// controller: both test the same beginning touch, and the controller's
// block-touch broadcast switches the touched face collider off at once.
class CameraRotate : public Engine::Behaviour,
                     public Orvane::ITitleSceneEntryHandler,
                     public Orvane::IGameSceneEntryHandler,
                     public Orvane::ICubeCompleteHandler {
public:
    enum class Mode : std::int32_t {
        None = 0,         // as the pending mode: no change pending
        Idle = 1,         // waiting for a touch beside the cube
        RotateCamera = 2, // a finger is orbiting the camera
        Lock = 3,         // touches are ignored
    };

    // The pitch is held within ±this many degrees.
    static constexpr float PITCH_LIMIT = 55.0f;

    // Scene values, in degrees where they are angles.
    float lowerLimitRotationAngle = 0.1f;
    // The rig; set by the scene description before it loads.
    Engine::Ref<Engine::Transform> rotateY;
    Engine::Ref<Engine::Transform> rotateX;
    float rotateReactionRate = 0.8f;
    float rateRotate = 1.0f;

    CameraRotate() = default;

    void OnTitleSceneEntry() override;
    void OnGameSceneEntry() override;
    void OnCubeComplete() override;

    // The yaw and pitch steps of one frame.
    void RotateAroundAxisY();
    void RotateAroundAxisX();
    // 0 when |angle| is strictly below lowerLimit, else angle.
    static float TrancateFloatValue(float angle, float lowerLimit);
    // The rig back to its home orientation, nothing outstanding.
    void ResetCameraRotation();

    Mode GetMode() const { return mode; }
    Mode ModeNext() const { return modeNext; }
    // x: home pitch, y: home yaw.
    glm::vec3 HomePosition() const { return homePosition; }
    // x: the pitch given to rotateX.
    glm::vec3 CurrentAngle() const { return currentAngle; }
    // Still to apply: x yaw, y pitch.
    glm::vec2 RotationAngle() const { return rotationAngle; }

protected:
    void Awake() override;
    void Update() override;

private:
    // Step 1 for each mode; false ends this frame's processing.
    void RotateCameraStep();
    bool IdleStep();
    // Whether the reported touch is no longer the finger the orbit began with.
    bool IsOrbitFingerGone() const;

    glm::vec3 homePosition{0.0f};
    glm::vec3 currentAngle{0.0f};
    glm::vec2 rotationAngle{0.0f};
    Mode mode = Mode::Lock;
    Mode modeNext = Mode::None;
    int orbitFingerId = 0;
};

} // namespace Glimmet

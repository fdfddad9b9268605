#pragma once

#include "tests/play/PlayDriver.h"

#include "game/camera/CameraAutoRotation.h"
#include "game/camera/CameraRotate.h"
#include "game/cube/model/CubeTypes.h"
#include "game/input/LongPressGauge.h"
#include "game/input/RotateController.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <glm/glm.hpp>

#include <gtest/gtest.h>

namespace PlayTest {

// Plays the real scene of a PlayDriver with the finger: touches injected at
// screen points computed from the main camera, and what the touch controls
// show. One finger at a time (pointer 0 unless told); every step is a frame
// of the PlayDriver.
class TouchDriver {
public:
    // How far a drag goes from the sticker's centre, in sticker widths.
    static constexpr float DRAG_LENGTH = 1.3f;

    explicit TouchDriver(PlayDriver& play);
    ~TouchDriver();
    TouchDriver(const TouchDriver&) = delete;
    TouchDriver& operator=(const TouchDriver&) = delete;

    PlayDriver& Play() const { return play; }
    Glimmet::RotateController& Controller() const;
    Glimmet::CameraRotate& Orbit() const;
    Glimmet::CameraAutoRotation& Spin() const;
    Glimmet::LongPressGauge& Gauge() const;

    // Turns the rig (directly, not by orbit) so that a face of the cube is
    // seen at about 30 degrees from square on.
    void Face(Glimmet::Face face) const;

    // The selected cube's face collider of a sticker.
    Engine::Transform& Sticker(Glimmet::Face face, int x, int y) const;
    // The world direction of a drag on a sticker.
    static glm::vec3 DragVector(const Engine::Transform& sticker, Glimmet::DragDirection direction);
    glm::vec2 ScreenPoint(const glm::vec3& world) const;
    // A point of the screen beside the cube (the lower-left corner area).
    static glm::vec2 BesideTheCube();

    // The pointer the presses, moves and lifts from now on use (0 at first):
    // a second finger, or the same id reused.
    void UseFinger(int pointerId) { fingerId = pointerId; }

    void Press(glm::vec2 point);
    // Moves the finger to point in equal steps, one frame each.
    void MoveTo(glm::vec2 point, int frames = 1);
    // Lifts the finger; the next frame sees it end.
    void Lift();

    // Press a sticker's centre and step the frame that sees it begin.
    void PressSticker(Glimmet::Face face, int x, int y);
    // A whole drag: press the sticker, move DRAG_LENGTH sticker widths in
    // the direction over three frames, lift, and step until the controller
    // is idle again.
    void Drag(Glimmet::Face face, int x, int y, Glimmet::DragDirection direction);
    // Steps until the controller is idle and no turn animates; returns the
    // frames it took. The test fails past maxFrames.
    int StepUntilIdle(int maxFrames = 200);

    // The touch widgets of the selected cube.
    bool DetectorShown() const;
    bool BandShown() const;
    bool FaceCollidersOn() const;
    // Between drags: the detector and the band hidden, the face colliders
    // on, the long-press gauge not timing and empty. The failure names
    // what is not at rest.
    testing::AssertionResult WidgetsAtRest() const;

private:
    Engine::SceneObject& Widget(const char* name) const;

    PlayDriver& play;
    glm::vec2 finger{0.0f};
    int fingerId = 0;
};

} // namespace PlayTest

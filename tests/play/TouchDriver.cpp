/*
 * Turns requests such as "drag this sticker up" into pointer events at screen points and steps the
 * PlayDriver so that the game processes them. World positions come from the face colliders and are
 * projected through the main camera, so the view has to be set with Face before a point is
 * computed. Press, MoveTo and Lift share the stored finger position and pointer id, and
 * PressSticker and Drag are built from them. Press and Lift only queue input, while MoveTo steps a
 * frame for each part of the way. The remaining methods read the state of the controller and its
 * widgets.
 */
#include "tests/play/TouchDriver.h"

#include "engine/core/Throw.h"
#include "game/scene/FaceColliderBuilder.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <stdexcept>
#include <string>

namespace PlayTest {

using Glimmet::DragDirection;
using Mode = Glimmet::RotateController::Mode;

namespace {

// Searches the current scene on each call and keeps nothing, so a reference never comes from an
// earlier scene. A missing component throws instead of giving a null reference.
template <class T>
T& Find()
{
    T* found = Engine::Scene::Current()->FindObjectOfType<T>();
    if (found == nullptr) {
        Engine::Throw(std::logic_error("the scene has no such component"));
    }
    return *found;
}

} // namespace

// Pointer state is global to the process, so it is cleared here and again on destruction; a finger
// left down would otherwise carry over into the next test.
TouchDriver::TouchDriver(PlayDriver& play) : play(play) { Engine::Input::Reset(); }

TouchDriver::~TouchDriver() { Engine::Input::Reset(); }

Glimmet::RotateController& TouchDriver::Controller() const { return Find<Glimmet::RotateController>(); }
Glimmet::CameraRotate& TouchDriver::Orbit() const { return Find<Glimmet::CameraRotate>(); }
Glimmet::CameraAutoRotation& TouchDriver::Spin() const { return Find<Glimmet::CameraAutoRotation>(); }
Glimmet::LongPressGauge& TouchDriver::Gauge() const { return Find<Glimmet::LongPressGauge>(); }

void TouchDriver::Face(Glimmet::Face face) const
{
    struct Pose {
        float yaw;
        float pitch;
    };
    // By Face: Front, Left, Back, Right, Top, Bottom.
    static constexpr Pose POSES[] = {{-20.0f, 20.0f}, {110.0f, 20.0f}, {160.0f, 20.0f},
                                     {-70.0f, 20.0f}, {-20.0f, 55.0f}, {-20.0f, -50.0f}};
    const Pose& pose = POSES[static_cast<std::size_t>(face)];
    play.Objects().cameraRig->GetTransform().SetLocalEulerAngles({0.0f, pose.yaw, 0.0f});
    play.Objects().cameraPitch->GetTransform().SetLocalEulerAngles({pose.pitch, 0.0f, 0.0f});
}

Engine::Transform& TouchDriver::Sticker(Glimmet::Face face, int x, int y) const
{
    // The size is read at the time of the call, so after a change of size the colliders of the new
    // cube are used.
    return play.FaceCollider(play.Objects().dataManager->CubeType(), face, x, y);
}

glm::vec3 TouchDriver::DragVector(const Engine::Transform& sticker, DragDirection direction)
{
    switch (direction) {
    case DragDirection::Up:
        return sticker.Up();
    case DragDirection::Down:
        return -sticker.Up();
    case DragDirection::Left:
        return -sticker.Right();
    case DragDirection::Right:
        return sticker.Right();
    case DragDirection::None:
        break;
    }
    // None gives a zero vector, so a Drag with it presses and lifts at the same point.
    return glm::vec3(0.0f);
}

glm::vec2 TouchDriver::ScreenPoint(const glm::vec3& world) const
{
    return glm::vec2(Engine::Camera::Main()->WorldToScreenPoint(world));
}

glm::vec2 TouchDriver::BesideTheCube() { return {60.0f, 260.0f}; }

void TouchDriver::Press(glm::vec2 point)
{
    finger = point;
    Engine::Input::PointerDown(fingerId, point);
}

void TouchDriver::MoveTo(glm::vec2 point, int frames)
{
    // The start is copied because the stored finger changes inside the loop. With four frames the
    // finger stands at 1/4, 1/2, 3/4 and then exactly on the point; with zero frames it does not
    // move.
    const glm::vec2 from = finger;
    for (int i = 1; i <= frames; ++i) {
        finger = from + (point - from) * (static_cast<float>(i) / static_cast<float>(frames));
        Engine::Input::PointerMove(fingerId, finger);
        play.Step();
    }
}

void TouchDriver::Lift() { Engine::Input::PointerUp(fingerId, finger); }

void TouchDriver::PressSticker(Glimmet::Face face, int x, int y)
{
    Press(ScreenPoint(Sticker(face, x, y).Position()));
    play.Step();
}

void TouchDriver::Drag(Glimmet::Face face, int x, int y, DragDirection direction)
{
    const Engine::Transform& sticker = Sticker(face, x, y);
    const float width = play.SelectedCube().BlockSpace();
    const glm::vec3 start = sticker.Position();
    // The length of 1.3 sticker widths ends well beyond the half width at which a direction is
    // read.
    const glm::vec3 end = start + DragVector(sticker, direction) * (DRAG_LENGTH * width);
    Press(ScreenPoint(start));
    play.Step();
    MoveTo(ScreenPoint(end), 3);
    Lift();
    StepUntilIdle();
}

int TouchDriver::StepUntilIdle(int maxFrames)
{
    int frames = 0;
    // Both conditions are needed, since a turn may still be animating when the mode is looked at.
    // If neither holds at the start, no frame is stepped and 0 is returned.
    while (Controller().RotateMode() != Mode::Idle || play.AnyTurnAnimating()) {
        if (frames == maxFrames) {
            // Records a failure without throwing, so the caller goes on and its own checks still
            // report.
            ADD_FAILURE() << "the controller is not idle after " << maxFrames << " frames (mode "
                          << Glimmet::RotateController::ModeName(Controller().RotateMode()) << ")";
            break;
        }
        play.Step();
        ++frames;
    }
    return frames;
}

Engine::SceneObject& TouchDriver::Widget(const char* name) const
{
    // Looks under the selected cube, so the answer follows the chosen size. A missing parent and a
    // missing child both end in the same exception.
    Engine::Transform* widgets = play.SelectedCube().GetTransform().Find("TouchWidgets");
    Engine::Transform* widget = widgets != nullptr ? widgets->Find(name) : nullptr;
    if (widget == nullptr) {
        Engine::Throw(std::logic_error(std::string("no touch widget ") + name));
    }
    return widget->GetSceneObject();
}

bool TouchDriver::DetectorShown() const { return Widget("DragDirectionDetector").ActiveSelf(); }

bool TouchDriver::BandShown() const { return Widget("RotationBand").ActiveSelf(); }

bool TouchDriver::FaceCollidersOn() const
{
    return play.Objects().faceColliders.at(static_cast<std::size_t>(play.Objects().dataManager->CubeType()))
        ->ActiveSelf();
}

testing::AssertionResult TouchDriver::WidgetsAtRest() const
{
    // Gathers every complaint instead of stopping at the first, joined by commas, as in "the
    // detector shows, the band shows".
    std::string notAtRest;
    const auto check = [&notAtRest](bool atRest, const char* what) {
        if (!atRest) {
            notAtRest += notAtRest.empty() ? what : std::string(", ") + what;
        }
    };
    check(!DetectorShown(), "the detector shows");
    check(!BandShown(), "the band shows");
    check(FaceCollidersOn(), "the face colliders are off");
    check(!Gauge().IsMeasuringPressTime(), "the gauge times a press");
    check(Gauge().imageForeground->FillAmount() == 0.0f, "the gauge is not empty");
    if (notAtRest.empty()) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << notAtRest;
}

} // namespace PlayTest

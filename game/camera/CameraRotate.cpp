#include "game/camera/CameraRotate.h"

#include "game/framework/BroadcastReceivers.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

namespace Glimmet {

namespace {

constexpr float FULL_TURN = 360.0f;

// Whether the first touch is over a UI element this frame. A scene without
// an event system has no UI to be over.
bool IsPointerOverUI()
{
    const Engine::EventSystem* events = Engine::EventSystem::Current();
    return events != nullptr && events->IsPointerOverGameObject();
}

// Whether the main camera's ray through a screen point meets a collider.
bool HitsCollider(glm::vec2 screenPoint)
{
    const Engine::Camera* camera = Engine::Camera::Main();
    return camera != nullptr && Engine::Physics::Raycast(camera->ScreenPointToRay(screenPoint));
}

// An outstanding angle that is not finite (from a movement or a rate no
// player can make) is dropped rather than let into the rig.
void ClearIfNotFinite(float& angle)
{
    if (!std::isfinite(angle)) {
        angle = 0.0f;
    }
}

} // namespace

void CameraRotate::Awake()
{
    Engine::SceneObject& self = GetSceneObject();
    Orvane::BroadcastReceivers::RegisterBroadcastReceiver<Orvane::ITitleSceneEntryHandler>(self);
    Orvane::BroadcastReceivers::RegisterBroadcastReceiver<Orvane::IGameSceneEntryHandler>(self);
    Orvane::BroadcastReceivers::RegisterBroadcastReceiver<Orvane::ICubeCompleteHandler>(self);
    Engine::Input::SetMultiTouchEnabled(false);
    homePosition = glm::vec3(rotateX->LocalEulerAngles().x, rotateY->LocalEulerAngles().y, 0.0f);
    currentAngle = homePosition;
    rotationAngle = glm::vec2(0.0f);
    mode = Mode::Lock;
    modeNext = Mode::None;
}

void CameraRotate::OnTitleSceneEntry()
{
    ResetCameraRotation();
    modeNext = Mode::Lock;
}

void CameraRotate::OnGameSceneEntry()
{
    ResetCameraRotation();
    modeNext = Mode::Idle;
}

void CameraRotate::OnCubeComplete() { modeNext = Mode::Lock; }

void CameraRotate::Update()
{
    switch (mode) {
    case Mode::RotateCamera:
        RotateCameraStep();
        break;
    case Mode::Idle:
        if (!IdleStep()) {
            return;
        }
        break;
    case Mode::None:
    case Mode::Lock:
        break;
    }
    if (modeNext != Mode::None) {
        mode = modeNext;
        modeNext = Mode::None;
    }
    if (rotationAngle.x != 0.0f) {
        RotateAroundAxisY();
    }
    if (rotationAngle.y != 0.0f) {
        RotateAroundAxisX();
    }
}

void CameraRotate::RotateCameraStep()
{
    if (modeNext != Mode::None) {
        return; // a scene entry or completion has ended this orbit: its finger moves nothing more
    }
    if (IsOrbitFingerGone()) {
        modeNext = Mode::Idle;
        // A finger that came down as the orbit's lifted is a gesture of its
        // own: it may begin the next orbit in this same frame.
        if (Engine::Input::TouchCount() > 0 && Engine::Input::GetTouch(0).phase == Engine::TouchPhase::Began) {
            IdleStep();
        }
        return;
    }
    // Both components over the width: a full-width drag is a full turn.
    const auto width = static_cast<float>(Engine::Screen::Width());
    if (width <= 0.0f) {
        return;
    }
    const glm::vec2 delta = Engine::Input::GetTouch(0).deltaPosition;
    rotationAngle += delta / width * FULL_TURN * rateRotate;
    ClearIfNotFinite(rotationAngle.x);
    ClearIfNotFinite(rotationAngle.y);
}

bool CameraRotate::IdleStep()
{
    if (Engine::Input::TouchCount() == 0 || Engine::Input::GetTouch(0).phase != Engine::TouchPhase::Began) {
        return true;
    }
    if (IsPointerOverUI()) {
        return false;
    }
    if (!HitsCollider(Engine::Input::GetTouch(0).position)) {
        modeNext = Mode::RotateCamera;
        orbitFingerId = Engine::Input::GetTouch(0).fingerId;
    }
    return true;
}

bool CameraRotate::IsOrbitFingerGone() const
{
    if (Engine::Input::TouchCount() == 0) {
        return true;
    }
    const Engine::Touch touch = Engine::Input::GetTouch(0);
    // Another finger, or the same id down again: the orbit's finger lifted.
    return touch.fingerId != orbitFingerId || touch.phase == Engine::TouchPhase::Began;
}

void CameraRotate::RotateAroundAxisY()
{
    const float applied = rotationAngle.x * rotateReactionRate;
    if (!std::isfinite(applied)) {
        rotationAngle.x = 0.0f;
        return;
    }
    rotateY->Rotate(glm::vec3(0.0f, applied, 0.0f));
    rotationAngle.x = TrancateFloatValue(rotationAngle.x - applied, lowerLimitRotationAngle);
}

void CameraRotate::RotateAroundAxisX()
{
    const float applied = rotationAngle.y * rotateReactionRate;
    if (!std::isfinite(applied)) {
        rotationAngle.y = 0.0f;
        return;
    }
    currentAngle.x = std::clamp(currentAngle.x - applied, -PITCH_LIMIT, PITCH_LIMIT);
    rotateX->SetLocalEulerAngles(glm::vec3(currentAngle.x, 0.0f, 0.0f));
    rotationAngle.y = TrancateFloatValue(rotationAngle.y - applied, lowerLimitRotationAngle);
}

float CameraRotate::TrancateFloatValue(float angle, float lowerLimit)
{
    return std::fabs(angle) < lowerLimit ? 0.0f : angle;
}

void CameraRotate::ResetCameraRotation()
{
    rotateX->SetLocalEulerAngles(glm::vec3(homePosition.x, 0.0f, 0.0f));
    rotateY->SetLocalEulerAngles(glm::vec3(0.0f, homePosition.y, 0.0f));
    currentAngle = homePosition;
    rotationAngle = glm::vec2(0.0f);
}

} // namespace Glimmet

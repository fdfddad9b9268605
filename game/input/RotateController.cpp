#include "game/input/RotateController.h"

#include "game/cube/model/CPUtility.h"
#include "game/flow/DataManager.h"
#include "game/framework/Broadcast.h"
#include "game/framework/BroadcastReceivers.h"
#include "game/framework/events/IBlockFinishDragHandler.h"
#include "game/framework/events/IBlockTouchHandler.h"
#include "game/framework/events/ICubeRotateHandler.h"
#include "game/framework/events/IDragDirectionChangeHandler.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

#include <utility>

namespace Glimmet {

namespace {


// Whether the first touch is over a UI element this frame. A scene without
// an event system has no UI to be over.
bool IsPointerOverUI()
{
    const Engine::EventSystem* events = Engine::EventSystem::Current();
    return events != nullptr && events->IsPointerOverGameObject();
}

// The transform of the nearest collider under a screen point, or nullptr.
Engine::Transform* ColliderUnder(glm::vec2 screenPoint)
{
    const Engine::Camera* camera = Engine::Camera::Main();
    if (camera == nullptr) {
        return nullptr;
    }
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(camera->ScreenPointToRay(screenPoint), hit)) {
        return nullptr;
    }
    return hit.transform;
}

// Turning the pressed face to the top turns nothing for Top.
bool LongPressTurnsCube(Face face) { return face != Face::Top; }

} // namespace

RotateController::RotateController() : rotateMode(Mode::Lock), dragDirection(DragDirection::None) {}

void RotateController::Awake()
{
    Engine::SceneObject& self = GetSceneObject();
    Orvane::BroadcastReceivers::RegisterBroadcastReceiver<Orvane::IGameSceneEntryHandler>(self);
    Orvane::BroadcastReceivers::RegisterBroadcastReceiver<Orvane::ICubeCompleteHandler>(self);
    Orvane::BroadcastReceivers::RegisterBroadcastReceiver<Orvane::IBlockRotationFinishHandler>(self);
    Orvane::BroadcastReceivers::RegisterBroadcastReceiver<Orvane::IGameSceneExitHandler>(self);
    Orvane::BroadcastReceivers::RegisterBroadcastReceiver<Orvane::IBlockRotationStartHandler>(self);
    Engine::Input::SetMultiTouchEnabled(false);
    rotateMode = Mode::Lock;
    dragDirection = DragDirection::None;
    IsMeasuringPressTime = false;
}

void RotateController::OnGameSceneEntry()
{
    // A game entered straight from another (a new game from the game screen)
    // finishes what the last one left under way before it takes touches.
    FinishGesture();
    rotateModeNext = Mode::Idle;
}

void RotateController::OnCubeComplete() { rotateModeNext = Mode::Lock; }

void RotateController::OnBlockRotationFinish()
{
    if (IsDragUnderWay()) {
        // A turn that began before this drag has ended. The drag goes on and
        // ends with its own finish event; if its long press already asked
        // for a whole-cube turn, that request came while this turn still ran
        // and was refused, so there is no further end to wait for.
        isAwaitingCubeRotation = false;
        return;
    }
    rotateModeNext = Mode::Idle;
}

void RotateController::OnBlockRotationStart(RotationVector) { layerTurnStarted = true; }

void RotateController::OnGameSceneExit()
{
    FinishGesture();
    rotateMode = Mode::Lock;
    rotateModeNext = Mode::None;
}

void RotateController::FinishGesture()
{
    hasWaitingTouch = false;
    if (IsDragUnderWay()) {
        Engine::Transform* collider = touchedFaceCollider.Get();
        Orvane::Broadcast(&Orvane::IBlockFinishDragHandler::OnBlockFinishDrag, collider, DragDirection::None);
    }
    dragDirection = DragDirection::None;
    IsMeasuringPressTime = false;
    pressTime = 0.0f;
    isAwaitingCubeRotation = false;
    rotateMode = Mode::Lock;
}

bool RotateController::IsDragUnderWay() const
{
    const auto inDrag = [](Mode mode) { return mode == Mode::SelectDirection || mode == Mode::RotateBlock; };
    return inDrag(rotateMode) || inDrag(rotateModeNext);
}

void RotateController::Update()
{
    switch (rotateMode) {
    case Mode::RotateBlock:
        RotateBlockStep();
        break;
    case Mode::SelectDirection:
        SelectDirectionStep();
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
    ApplyPendingMode();
    LongPressStep();
}

void RotateController::RotateBlockStep()
{
    NoteTouchBeganDuringTheFinish();
    Engine::Transform* collider = touchedFaceCollider.Get();
    const DragDirection direction = dragDirection;
    // The cube answers the finish with the layer turn's start, within the
    // broadcast, unless it refuses the turn.
    layerTurnStarted = false;
    Orvane::Broadcast(&Orvane::IBlockFinishDragHandler::OnBlockFinishDrag, collider, direction);
    dragDirection = DragDirection::None;
    // A layer drag, or a long press that turns the whole cube, has started a
    // turn: wait for its end.
    const bool awaitsTurn = (direction != DragDirection::None && layerTurnStarted) || isAwaitingCubeRotation;
    isAwaitingCubeRotation = false;
    rotateModeNext = awaitsTurn ? Mode::Lock : Mode::Idle;
    if (awaitsTurn) {
        hasWaitingTouch = false; // a touch that begins while a turn is due is ignored
    }
}

void RotateController::NoteTouchBeganDuringTheFinish()
{
    if (Engine::Input::TouchCount() == 0) {
        return;
    }
    const Engine::Touch touch = Engine::Input::GetTouch(0);
    if (touch.phase == Engine::TouchPhase::Began) {
        hasWaitingTouch = true;
        waitingTouch = {touch.fingerId, touch.position};
    }
}

bool RotateController::IsDragFingerGone() const
{
    if (Engine::Input::TouchCount() == 0) {
        return true;
    }
    const Engine::Touch touch = Engine::Input::GetTouch(0);
    // Another finger, or the same id down again: the drag's finger lifted.
    return touch.fingerId != dragFingerId || touch.phase == Engine::TouchPhase::Began;
}

void RotateController::SelectDirectionStep()
{
    if (rotateModeNext == Mode::RotateBlock) {
        // A long press ended this drag last frame: it finishes without a
        // direction, so a finger that reaches a detector collider now starts
        // no layer turn and counts no move.
        return;
    }
    if (IsDragFingerGone()) {
        // A finger that went down as this one lifted is a gesture of its
        // own: it waits to begin once this drag has finished.
        if (Engine::Input::TouchCount() > 0) {
            const Engine::Touch touch = Engine::Input::GetTouch(0);
            hasWaitingTouch = true;
            waitingTouch = {touch.fingerId, touch.position};
        }
        rotateModeNext = Mode::RotateBlock;
        return;
    }
    const Engine::Transform* hit = ColliderUnder(Engine::Input::GetTouch(0).position);
    if (hit == nullptr) {
        return; // off the detector: the last direction stays
    }
    const DragDirection direction = DirectionOfName(hit->GetSceneObject().Name());
    if (direction == dragDirection) {
        return;
    }
    dragDirection = direction;
    Engine::Transform* collider = touchedFaceCollider.Get();
    Orvane::Broadcast(&Orvane::IDragDirectionChangeHandler::OnDragDirectionChange, collider, direction);
    IsMeasuringPressTime = false;
}

bool RotateController::IdleStep()
{
    const bool waited = std::exchange(hasWaitingTouch, false);
    if (Engine::Input::TouchCount() == 0) {
        return true;
    }
    const Engine::Touch touch = Engine::Input::GetTouch(0);
    glm::vec2 beganAt = touch.position;
    if (touch.phase != Engine::TouchPhase::Began) {
        if (!waited || touch.fingerId != waitingTouch.fingerId) {
            return true;
        }
        beganAt = waitingTouch.position; // it began while the last drag finished
    }
    if (IsPointerOverUI()) {
        return false;
    }
    Engine::Transform* hit = ColliderUnder(beganAt);
    if (hit == nullptr) {
        return true; // beside the cube: the camera orbit's touch
    }
    dragFingerId = touch.fingerId;
    touchedFaceCollider = hit;
    Orvane::Broadcast(&Orvane::IBlockTouchHandler::OnBlockTouch, hit);
    IsMeasuringPressTime = true;
    dragDirection = DragDirection::None;
    pressTime = 0.0f;
    isAwaitingCubeRotation = false;
    rotateModeNext = Mode::SelectDirection;
    return true;
}

void RotateController::ApplyPendingMode()
{
    if (rotateModeNext != Mode::None) {
        rotateMode = rotateModeNext;
        rotateModeNext = Mode::None;
    }
}

void RotateController::LongPressStep()
{
    if (rotateMode != Mode::SelectDirection || !IsMeasuringPressTime) {
        return;
    }
    pressTime += Engine::Time::DeltaTime();
    if (!(pressTime > DataManager::Instance()->LongPressThreshold())) {
        return;
    }
    const Face face = CPUtility::GetFace(touchedFaceCollider->GetSceneObject().Name());
    Orvane::Broadcast(&Orvane::ICubeRotateHandler::OnCubeRotate, face);
    IsMeasuringPressTime = false;
    dragDirection = DragDirection::None;
    pressTime = 0.0f;
    isAwaitingCubeRotation = LongPressTurnsCube(face);
    rotateModeNext = Mode::RotateBlock;
}

DragDirection RotateController::DirectionOfName(std::string_view colliderName)
{
    // One letter exactly: find would also place "", "UD" or "LR" in "UDLR".
    const std::size_t index = colliderName.size() == 1 ? DIRECTION_NAMES.find(colliderName) : std::string_view::npos;
    if (index == std::string_view::npos) {
        return DragDirection::None;
    }
    return static_cast<DragDirection>(index);
}

std::string_view RotateController::ModeName(Mode mode)
{
    switch (mode) {
    case Mode::None:
        return "None";
    case Mode::Idle:
        return "Idle";
    case Mode::SelectDirection:
        return "SelectDirection";
    case Mode::RotateBlock:
        return "RotateBlock";
    case Mode::Lock:
        return "Lock";
    }
    return "None";
}

} // namespace Glimmet

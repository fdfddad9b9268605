#pragma once

#include "game/cube/model/CubeTypes.h"
#include "game/framework/events/IBlockRotationFinishHandler.h"
#include "game/framework/events/IBlockRotationStartHandler.h"
#include "game/framework/events/ICubeCompleteHandler.h"
#include "game/framework/events/IGameSceneEntryHandler.h"
#include "game/framework/events/IGameSceneExitHandler.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <string_view>

namespace Glimmet {

// Turns the player's one finger into cube commands.
//
// A touch that begins on a collider (a sticker's face collider) starts a
// drag. While the finger is down, the collider under it names the drag
// direction: the drag-direction detector, shown at the touched sticker for
// the length of the drag, carries colliders named "U", "D", "L" and "R".
// Lifting the finger finishes the drag; holding it without choosing a
// direction for longer than DataManager::LongPressThreshold() turns the whole
// cube instead. The controller owns no visuals; it broadcasts, on the bus:
//   IBlockTouchHandler::OnBlockTouch             a drag began
//   IDragDirectionChangeHandler::OnDragDirectionChange
//                                                the direction changed
//   ICubeRotateHandler::OnCubeRotate             the long press fired
//   IBlockFinishDragHandler::OnBlockFinishDrag   the drag ended
//
// It starts locked, becomes idle on game-scene entry, waits locked while a
// turn that it asked for animates, and locks on cube completion. Handlers
// never change the mode: they write the one pending mode (rotateModeNext),
// which Update applies once per frame. The one exception is game-scene
// exit, which ends the game's touch there and then: a drag under way
// finishes at once without a direction (its widgets go back to rest, nothing
// turns, no move counts, no long press fires later), and the controller is
// locked at once, so no step of the left game runs. Only a touch that begins
// after the next game-scene entry starts a drag: a finger still down from
// the left game is never adopted.
//
// Each frame, in order: (1) the step of the current mode; (2) the pending
// mode is applied; (3) while a drag times its long press, the frame time is
// added and the long press fires once the time is strictly above the
// threshold. A touch that begins over the UI ends the frame after step 1.
//
// A drag follows the finger it began with. It ends once that finger is no
// longer reported, also when another finger (or the same id, down again)
// is reported in its place: two quick taps are two gestures, never one drag
// from the first point to the second. A touch that begins in the frames in
// which a drag finishes starts its own drag, at the point where it began,
// as soon as the controller is idle again; if the drag asked for a turn,
// that touch is ignored like every touch while the controller waits.
//
// A turn always ends with a rotation-finished event, and the controller
// waits for it after every drag that asked for one: after a layer drag whose
// turn started in answer (a cube hidden as the drag finished, behind the hint
// panel, starts none, and nothing is waited for) and after a long press on
// any face but Top (Top turns nothing). A turn that
// ends while a drag is under way is one that drag did not start; it does
// not end the drag.
//
// Registers, at creation and in this order: IGameSceneEntryHandler,
// ICubeCompleteHandler, IBlockRotationFinishHandler, IGameSceneExitHandler,
// IBlockRotationStartHandler.
// Switches multi-touch reporting off, so at most one touch is ever reported.
// The camera orbit reads the same beginning touch and must update before
// this controller.
class RotateController : public Engine::Behaviour,
                         public Orvane::IGameSceneEntryHandler,
                         public Orvane::ICubeCompleteHandler,
                         public Orvane::IBlockRotationFinishHandler,
                         public Orvane::IGameSceneExitHandler,
                         public Orvane::IBlockRotationStartHandler {
public:
    enum class Mode : std::int32_t {
        None = 0,            // as the pending mode: no change pending
        Idle = 1,            // waiting for a touch to begin on a sticker
        SelectDirection = 2, // a drag: direction being chosen, long press timed
        RotateBlock = 3,     // the drag has ended; the finish event is due
        Lock = 4,            // touches are ignored
    };

    // "UDLR": the direction a detector collider's name stands for is its
    // position in this text; a name that does not occur in it reads as None.
    static constexpr std::string_view DIRECTION_NAMES = "UDLR";

    RotateController();

    void OnGameSceneEntry() override;
    void OnCubeComplete() override;
    void OnBlockRotationFinish() override;
    void OnGameSceneExit() override;
    void OnBlockRotationStart(RotationVector axis) override;

    Mode RotateMode() const { return rotateMode; }
    Mode RotateModeNext() const { return rotateModeNext; }
    DragDirection GetDragDirection() const { return dragDirection; }
    // The collider the current (or last) drag began on; empty before the first.
    Engine::Transform* TouchedFaceCollider() const { return touchedFaceCollider.Get(); }
    float PressTime() const { return pressTime; }
    bool MeasuringPressTime() const { return IsMeasuringPressTime; }

    // The direction a collider's name stands for: one of the letters of
    // DIRECTION_NAMES, alone; None for any other name.
    static DragDirection DirectionOfName(std::string_view colliderName);

    // The member name of a mode: "None", "Idle", "SelectDirection",
    // "RotateBlock", "Lock".
    static std::string_view ModeName(Mode mode);

protected:
    void Awake() override;
    void Update() override;

private:
    // Step 1 for each mode; false ends this frame's processing.
    void RotateBlockStep();
    void SelectDirectionStep();
    bool IdleStep();
    void ApplyPendingMode();
    void LongPressStep();
    bool IsDragUnderWay() const;
    // Ends a drag under way with its finish event (no direction, so no turn)
    // and forgets the press, leaving the controller locked.
    void FinishGesture();
    // Whether the reported touch is no longer the finger the drag began with.
    bool IsDragFingerGone() const;
    // Remembers a touch that began in a finishing frame, to start its drag.
    void NoteTouchBeganDuringTheFinish();

    Mode rotateMode = Mode::Lock;
    Mode rotateModeNext = Mode::None;
    Engine::Ref<Engine::Transform> touchedFaceCollider;
    DragDirection dragDirection = DragDirection::None;
    float pressTime = 0.0f;
    bool IsMeasuringPressTime = false;
    // The long press of this drag asked for a whole-cube turn whose end has
    // not been seen yet: the drag's end then waits locked for it.
    bool isAwaitingCubeRotation = false;
    // A layer turn started since the drag's finish was sent.
    bool layerTurnStarted = false;
    // The finger of the drag under way: its drag follows that finger only.
    int dragFingerId = 0;
    // A touch that began while the last drag was finishing, and where.
    struct WaitingTouch {
        int fingerId = 0;
        glm::vec2 position{0.0f};
    };
    bool hasWaitingTouch = false;
    WaitingTouch waitingTouch;
};

} // namespace Glimmet

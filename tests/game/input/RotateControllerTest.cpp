#include "tests/support/CatalogueRecorder.h"

#include "game/flow/DataManager.h"
#include "game/framework/Broadcast.h"
#include "game/framework/BroadcastReceivers.h"
#include "game/framework/events/IBlockFinishDragHandler.h"
#include "game/framework/events/IBlockRotationStartHandler.h"
#include "game/framework/events/IBlockRotationFinishHandler.h"
#include "game/framework/events/ICubeCompleteHandler.h"
#include "game/framework/events/IGameSceneEntryHandler.h"
#include "game/framework/events/IGameSceneExitHandler.h"
#include "game/input/RotateController.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/HeadlessApp.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

namespace {

using Glimmet::DragDirection;
using Glimmet::Face;
using Glimmet::RotateController;
using TestSupport::CatalogueRecorder;
using TestSupport::TOUCH_CONTROLLER_EVENTS;
using Kind = CatalogueRecorder::Kind;
using Mode = Glimmet::RotateController::Mode;

// Stands in for the cube: a finished drag with a direction starts its layer
// turn, within the finish broadcast, unless the cube refuses it (hidden, or
// another turn still animates).
class TurningCube : public Engine::Behaviour, public Orvane::IBlockFinishDragHandler {
public:
    bool refuses = false;

    void OnBlockFinishDrag(Engine::Transform*, DragDirection direction) override
    {
        if (direction != DragDirection::None && !refuses) {
            Orvane::Broadcast(&Orvane::IBlockRotationStartHandler::OnBlockRotationStart, Glimmet::RotationVector{});
        }
    }

protected:
    void Awake() override
    {
        Orvane::BroadcastReceivers::RegisterBroadcastReceiver<Orvane::IBlockFinishDragHandler>(GetSceneObject());
    }
};

// A frame time exact in binary: 128 frames add up to exactly 2 seconds, so
// the long press of a 2-second threshold fires in the 129th frame.
constexpr float FRAME = 1.0f / 64.0f;
constexpr int FRAMES_TO_THRESHOLD = 128;

// A camera looking along +Z at a sticker collider ("Face" + face, x, y) at
// the origin, with three more colliders beside it: "U" above, "R" to the
// right and "Marker" (no direction) below. Nothing switches colliders off
// here; the controller only reads the name under the finger.
class RotateControllerTest : public testing::Test {
protected:
    RotateControllerTest()
    {
        Engine::Input::Reset();
        Engine::Screen::SetSize(1080, 1920);
        Glimmet::DataManager::SceneValues values;
        values.longPressThreshold = 2.0f;
        scene.CreateObject("Settings").AddComponent<Glimmet::DataManager>(values);
        Engine::SceneObject& cameraObject = scene.CreateObject("Camera");
        cameraObject.GetTransform().SetLocalPosition({0.0f, 0.0f, -10.0f});
        camera = &cameraObject.AddComponent<Engine::Camera>();
        controller = &scene.CreateObject("Controller").AddComponent<RotateController>();
        log = &scene.CreateObject("Log").AddComponent<CatalogueRecorder>();
        cube = &scene.CreateObject("Cube").AddComponent<TurningCube>();
        sticker = &Collider("Face012", {0.0f, 0.0f, 0.0f});
        up = &Collider("U", {0.0f, 2.0f, 0.0f});
        right = &Collider("R", {2.0f, 0.0f, 0.0f});
        marker = &Collider("Marker", {0.0f, -2.0f, 0.0f});
        app = std::make_unique<Engine::HeadlessApp>(scene, Engine::AppOptions{}, FRAME);
        app->Step();
    }

    ~RotateControllerTest() override { Engine::Input::Reset(); }

    Engine::Transform& Collider(const std::string& name, glm::vec3 position)
    {
        Engine::SceneObject& object = scene.CreateObject(name);
        object.GetTransform().SetLocalPosition(position);
        object.AddComponent<Engine::BoxCollider>(glm::vec3(0.0f), glm::vec3(1.0f, 1.0f, 0.1f));
        return object.GetTransform();
    }

    glm::vec2 ScreenPoint(const Engine::Transform& target) const
    {
        return glm::vec2(camera->WorldToScreenPoint(target.Position()));
    }

    void Press(const Engine::Transform& target) { Engine::Input::PointerDown(0, ScreenPoint(target)); }
    void MoveTo(const Engine::Transform& target) { Engine::Input::PointerMove(0, ScreenPoint(target)); }
    void Release() { Engine::Input::PointerUp(0, Engine::Input::GetTouch(0).position); }
    void Step(int frames = 1) { app->StepFrames(frames); }
    std::uint64_t Frame() const { return Engine::Time::FrameCount(); }

    // The finger still down moves to target past a long press and lifts:
    // nothing since the log was cleared; then a new touch starts a drag.
    void ExpectTheHeldFingerActsOnNothing(const Engine::Transform& target)
    {
        MoveTo(target);
        Step(FRAMES_TO_THRESHOLD + 5);
        Release();
        Step(3);
        EXPECT_TRUE(log->Of(TOUCH_CONTROLLER_EVENTS).empty());
        EXPECT_EQ(controller->RotateMode(), Mode::Idle);
        BeginDrag();
        EXPECT_EQ(log->Kinds(TOUCH_CONTROLLER_EVENTS), (std::vector<Kind>{Kind::BlockTouch}))
            << "a new touch starts a drag";
    }

    // Game-scene entry, applied.
    void MakeIdle()
    {
        Orvane::Broadcast(&Orvane::IGameSceneEntryHandler::OnGameSceneEntry);
        Step();
        ASSERT_EQ(controller->RotateMode(), Mode::Idle);
    }

    // Presses the sticker and steps the frame that sees the touch begin;
    // returns that frame.
    std::uint64_t BeginDrag()
    {
        Press(*sticker);
        Step();
        return Frame();
    }

    Engine::Scene scene;
    Engine::Camera* camera = nullptr;
    RotateController* controller = nullptr;
    CatalogueRecorder* log = nullptr;
    TurningCube* cube = nullptr;
    Engine::Transform* sticker = nullptr;
    Engine::Transform* up = nullptr;
    Engine::Transform* right = nullptr;
    Engine::Transform* marker = nullptr;
    std::unique_ptr<Engine::HeadlessApp> app;
};

TEST_F(RotateControllerTest, TouchesAreIgnoredUntilTheFirstGameSceneEntry)
{
    EXPECT_EQ(controller->RotateMode(), Mode::Lock);
    BeginDrag();
    Step(3);
    EXPECT_TRUE(log->Of(TOUCH_CONTROLLER_EVENTS).empty());

    Release();
    Step(2);
    Orvane::Broadcast(&Orvane::IGameSceneEntryHandler::OnGameSceneEntry);
    EXPECT_EQ(controller->RotateMode(), Mode::Lock) << "the handler only requests the mode";
    EXPECT_EQ(controller->RotateModeNext(), Mode::Idle);
    Step();
    EXPECT_EQ(controller->RotateMode(), Mode::Idle);
    EXPECT_EQ(controller->RotateModeNext(), Mode::None);
}

TEST_F(RotateControllerTest, ATapFinishesWithoutDirectionOneFrameAfterTheReleaseAndStaysIdle)
{
    MakeIdle();
    const std::uint64_t touched = BeginDrag();
    EXPECT_EQ(log->Kinds(TOUCH_CONTROLLER_EVENTS), (std::vector<Kind>{Kind::BlockTouch}));
    EXPECT_EQ(log->First(Kind::BlockTouch)->collider, "Face012");
    EXPECT_EQ(controller->RotateMode(), Mode::SelectDirection) << "in the frame the drag began";
    EXPECT_EQ(controller->PressTime(), FRAME) << "that frame already counts towards the long press";

    Step(5);
    Release();
    Step(); // the touch is reported as ended in this frame
    const std::uint64_t released = Frame();
    bool passedLock = false;
    for (int i = 0; i < 3; ++i) {
        Step();
        passedLock = passedLock || controller->RotateMode() == Mode::Lock;
    }
    ASSERT_EQ(log->Kinds(TOUCH_CONTROLLER_EVENTS), (std::vector<Kind>{Kind::BlockTouch, Kind::BlockFinishDrag}));
    const CatalogueRecorder::Event finish = *log->First(Kind::BlockFinishDrag);
    EXPECT_EQ(finish.frame, released + 2) << "no touch is seen one frame after the release; the finish follows";
    EXPECT_EQ(finish.direction, DragDirection::None);
    EXPECT_EQ(finish.collider, "Face012");
    EXPECT_EQ(log->First(Kind::BlockTouch)->frame, touched);
    EXPECT_FALSE(passedLock);
    EXPECT_EQ(controller->RotateMode(), Mode::Idle);
}

TEST_F(RotateControllerTest, TheColliderUnderTheFingerNamesTheDirectionAndAnyOtherNameCancelsIt)
{
    MakeIdle();
    BeginDrag();
    Step();
    MoveTo(*up);
    Step();
    MoveTo(*right);
    Step();
    MoveTo(*marker);
    Step();
    MoveTo(*sticker); // another name that is no direction: no change, it already reads None
    Step();
    Engine::Input::PointerMove(0, {5.0f, 5.0f}); // off every collider: the direction stays
    Step();
    Step(FRAMES_TO_THRESHOLD + 10); // held far beyond the threshold
    Release();
    Step(4);

    std::vector<DragDirection> changes;
    for (const CatalogueRecorder::Event& change : log->Of(Kind::DragDirectionChange)) {
        changes.push_back(change.direction);
        EXPECT_EQ(change.collider, "Face012") << "changes carry the collider the drag began on";
    }
    EXPECT_EQ(changes, (std::vector<DragDirection>{DragDirection::Up, DragDirection::Right, DragDirection::None}));
    EXPECT_EQ(log->Count(Kind::CubeRotate), 0) << "the first change ends the long-press timing";
    ASSERT_EQ(log->Count(Kind::BlockFinishDrag), 1);
    EXPECT_EQ(log->First(Kind::BlockFinishDrag)->direction, DragDirection::None);
    EXPECT_EQ(controller->RotateMode(), Mode::Idle);
}

TEST_F(RotateControllerTest, ADragWithADirectionWaitsLockedForTheTurnToEnd)
{
    MakeIdle();
    BeginDrag();
    MoveTo(*up);
    Step();
    Release();
    Step(3);
    ASSERT_EQ(log->Count(Kind::BlockFinishDrag), 1);
    EXPECT_EQ(log->First(Kind::BlockFinishDrag)->direction, DragDirection::Up);
    EXPECT_EQ(controller->RotateMode(), Mode::Lock);

    BeginDrag();
    Step(2);
    EXPECT_EQ(log->Count(Kind::BlockTouch), 1) << "locked: a touch on the cube starts nothing";
    Release();
    Step(2);
    Orvane::Broadcast(&Orvane::IBlockRotationFinishHandler::OnBlockRotationFinish);
    Step();
    EXPECT_EQ(controller->RotateMode(), Mode::Idle);
}

TEST_F(RotateControllerTest, ADragWhoseTurnTheCubeRefusedWaitsForNothing)
{
    // The hint panel hid the cube in the frame the drag finished: no turn
    // starts, so no turn will end.
    MakeIdle();
    cube->refuses = true;
    BeginDrag();
    MoveTo(*up);
    Step();
    Release();
    Step(3);
    ASSERT_EQ(log->Count(Kind::BlockFinishDrag), 1);
    EXPECT_EQ(controller->RotateMode(), Mode::Idle);

    cube->refuses = false;
    BeginDrag();
    EXPECT_EQ(log->Count(Kind::BlockTouch), 2) << "the next drag starts";
}

TEST_F(RotateControllerTest, AGameEnteredStraightFromAGameFinishesTheDragUnderWay)
{
    MakeIdle();
    BeginDrag();
    MoveTo(*up);
    Step();
    log->Clear();
    Orvane::Broadcast(&Orvane::IGameSceneEntryHandler::OnGameSceneEntry);
    ASSERT_EQ(log->Kinds(TOUCH_CONTROLLER_EVENTS), (std::vector<Kind>{Kind::BlockFinishDrag}));
    EXPECT_EQ(log->First(Kind::BlockFinishDrag)->direction, DragDirection::None) << "nothing turns";

    log->Clear();
    ExpectTheHeldFingerActsOnNothing(*right);
}

TEST_F(RotateControllerTest, ATouchThatBeganWhileLockedIsNeverAdopted)
{
    BeginDrag(); // locked: before the first game-scene entry
    Orvane::Broadcast(&Orvane::IGameSceneEntryHandler::OnGameSceneEntry);
    Step();
    ASSERT_EQ(controller->RotateMode(), Mode::Idle);
    MoveTo(*up);
    Step(FRAMES_TO_THRESHOLD + 5);
    EXPECT_TRUE(log->Of(TOUCH_CONTROLLER_EVENTS).empty()) << "only a touch in its first frame starts a drag";
    Release();
    Step(2);
    BeginDrag();
    EXPECT_EQ(log->Count(Kind::BlockTouch), 1) << "a new touch does";
}

TEST_F(RotateControllerTest, ATouchOverTheUIIsIgnoredAndPostponesThePendingMode)
{
    Engine::SceneObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Engine::Canvas>();
    scene.CreateObject("EventSystem").AddComponent<Engine::EventSystem>();
    Engine::SceneObject& cover = scene.CreateObject("Cover", &canvas);
    auto& rect = cover.AddComponent<Engine::RectTransform>();
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    cover.AddComponent<Engine::Image>();
    MakeIdle();

    Press(*sticker);
    Orvane::Broadcast(&Orvane::ICubeCompleteHandler::OnCubeComplete); // requests Lock in the same frame
    Step();
    EXPECT_TRUE(log->Of(TOUCH_CONTROLLER_EVENTS).empty());
    EXPECT_EQ(controller->RotateMode(), Mode::Idle) << "the frame ended before the pending mode";
    EXPECT_EQ(controller->RotateModeNext(), Mode::Lock);
    Step();
    EXPECT_EQ(controller->RotateMode(), Mode::Lock);
}

// The face of the pressed sticker, and whether its long press turns the
// whole cube (every face but Top).
struct LongPressCase {
    Face face;
    bool turnsCube;
};

void PrintTo(const LongPressCase& c, std::ostream* os)
{
    *os << "face " << static_cast<int>(c.face) << (c.turnsCube ? ", turns the cube" : ", turns nothing");
}

class RotateControllerLongPressTest : public RotateControllerTest,
                                      public testing::WithParamInterface<LongPressCase> {};

TEST_P(RotateControllerLongPressTest, FiresInTheFirstFrameStrictlyAboveTheThresholdThenFinishesWithoutDirection)
{
    const LongPressCase& c = GetParam();
    sticker->GetSceneObject().SetName("Face" + std::to_string(static_cast<int>(c.face)) + "12");
    MakeIdle();
    const std::uint64_t touched = BeginDrag();
    Step(FRAMES_TO_THRESHOLD); // still held
    ASSERT_EQ(log->Count(Kind::CubeRotate), 1);
    const CatalogueRecorder::Event rotate = *log->First(Kind::CubeRotate);
    EXPECT_EQ(rotate.frame, touched + FRAMES_TO_THRESHOLD) << "exactly 2 s is not above the threshold";
    EXPECT_EQ(rotate.face, c.face);
    EXPECT_FALSE(controller->MeasuringPressTime());

    Step(); // one more direction step, then RotateBlock
    EXPECT_EQ(controller->RotateMode(), Mode::RotateBlock);
    Step();
    ASSERT_EQ(log->Kinds(TOUCH_CONTROLLER_EVENTS),
              (std::vector<Kind>{Kind::BlockTouch, Kind::CubeRotate, Kind::BlockFinishDrag}));
    EXPECT_EQ(log->First(Kind::BlockFinishDrag)->frame, rotate.frame + 2);
    EXPECT_EQ(log->First(Kind::BlockFinishDrag)->direction, DragDirection::None);

    // A whole-cube turn ends with a rotation-finished event: the controller
    // waits for it locked, so no new drag can be under way when it comes.
    // Top turns nothing, so there is nothing to wait for.
    EXPECT_EQ(controller->RotateMode(), c.turnsCube ? Mode::Lock : Mode::Idle);
    Release();
    Step(2);
    if (c.turnsCube) {
        Orvane::Broadcast(&Orvane::IBlockRotationFinishHandler::OnBlockRotationFinish);
        Step();
    }
    EXPECT_EQ(controller->RotateMode(), Mode::Idle);
    BeginDrag();
    EXPECT_EQ(log->Count(Kind::BlockTouch), 2) << "lifting and touching again starts a new drag";
}

INSTANTIATE_TEST_SUITE_P(EveryFace, RotateControllerLongPressTest,
                         testing::Values(LongPressCase{Face::Front, true}, LongPressCase{Face::Left, true},
                                         LongPressCase{Face::Back, true}, LongPressCase{Face::Right, true},
                                         LongPressCase{Face::Top, false}, LongPressCase{Face::Bottom, true}),
                         [](const testing::TestParamInfo<LongPressCase>& info) {
                             return "Face" + std::to_string(static_cast<int>(info.param.face));
                         });

TEST_F(RotateControllerTest, AReleaseSeenInTheFrameThatWouldCrossTheThresholdFinishesTheDrag)
{
    MakeIdle();
    const std::uint64_t touched = BeginDrag();
    Step(FRAMES_TO_THRESHOLD - 2);
    Release();
    Step(); // reported as ended; in the next frame no touch is seen
    ASSERT_EQ(Frame(), touched + FRAMES_TO_THRESHOLD - 1);
    Step(3);
    EXPECT_EQ(log->Kinds(TOUCH_CONTROLLER_EVENTS), (std::vector<Kind>{Kind::BlockTouch, Kind::BlockFinishDrag}));
    EXPECT_EQ(log->First(Kind::BlockFinishDrag)->frame, touched + FRAMES_TO_THRESHOLD + 1);
    EXPECT_EQ(controller->RotateMode(), Mode::Idle);
}

TEST_F(RotateControllerTest, ATurnEndingDuringADragDoesNotAbandonIt)
{
    MakeIdle();
    BeginDrag();
    Step(3);
    // A turn that began before this drag ends.
    Orvane::Broadcast(&Orvane::IBlockRotationFinishHandler::OnBlockRotationFinish);
    Step();
    EXPECT_EQ(controller->RotateMode(), Mode::SelectDirection);
    MoveTo(*up);
    Step();
    Release();
    Step(3);
    ASSERT_EQ(log->Count(Kind::BlockFinishDrag), 1) << "the drag still ends with its finish event";
    EXPECT_EQ(log->First(Kind::BlockFinishDrag)->direction, DragDirection::Up);
    EXPECT_EQ(controller->RotateMode(), Mode::Lock) << "and waits for its own turn";
}

TEST_F(RotateControllerTest, ALongPressWhoseTurnWasRefusedDoesNotWaitForIt)
{
    // A turn still animates when the long press fires (the cube refuses the
    // whole-cube turn) and ends before the drag's finish: no further turn
    // will end, so the controller must not wait locked.
    MakeIdle();
    BeginDrag();
    Step(FRAMES_TO_THRESHOLD);
    ASSERT_EQ(log->Count(Kind::CubeRotate), 1);
    Orvane::Broadcast(&Orvane::IBlockRotationFinishHandler::OnBlockRotationFinish);
    Step(2);
    ASSERT_EQ(log->Count(Kind::BlockFinishDrag), 1);
    EXPECT_EQ(controller->RotateMode(), Mode::Idle);
}

TEST_F(RotateControllerTest, CompletionAnnouncedInsideTheRotationFinishedDeliveryLocks)
{
    MakeIdle();
    Orvane::Broadcast(&Orvane::IBlockRotationFinishHandler::OnBlockRotationFinish);
    // As the cube, registered after the controller, does.
    Orvane::Broadcast(&Orvane::ICubeCompleteHandler::OnCubeComplete);
    Step();
    EXPECT_EQ(controller->RotateMode(), Mode::Lock);
}

// What the controller is doing when the game is left.
enum class Moment {
    DirectionChosen,   // a drag with its direction, the finger down
    FinishDue,         // the finger lifted, the drag's finish due next frame, the finger down again
    LongPressFired,    // the whole-cube request sent, the finish due
    WaitingForTheTurn, // locked for the turn of a finished drag, a finger down
    Idle,              // a finger down beside the cube
};

struct ExitCase {
    const char* name;
    Moment moment;
    bool dragUnderWay;
};

void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }

class RotateControllerExitTest : public RotateControllerTest, public testing::WithParamInterface<ExitCase> {
protected:
    void ChooseDirection()
    {
        BeginDrag();
        MoveTo(*up);
        Step();
    }
    // A drag with a direction, lifted, then frames on to the given mode,
    // and the finger down again.
    void LiftAndPressAgain(int frames, Mode reached)
    {
        ChooseDirection();
        Release();
        Step(frames);
        ASSERT_EQ(controller->RotateMode(), reached);
        Press(*sticker);
    }
    void Reach(Moment moment)
    {
        switch (moment) {
        case Moment::DirectionChosen:
            ChooseDirection();
            break;
        case Moment::FinishDue:
            LiftAndPressAgain(2, Mode::RotateBlock);
            break;
        case Moment::LongPressFired:
            BeginDrag();
            Step(FRAMES_TO_THRESHOLD);
            ASSERT_EQ(log->Count(Kind::CubeRotate), 1);
            break;
        case Moment::WaitingForTheTurn:
            LiftAndPressAgain(3, Mode::Lock);
            Step();
            break;
        case Moment::Idle:
            Engine::Input::PointerDown(0, {5.0f, 5.0f}); // off every collider
            Step();
            break;
        }
    }
};

TEST_P(RotateControllerExitTest, LeavingTheGameEndsTheDragAtOnceAndTheHeldFingerActsOnNothingAfter)
{
    const ExitCase& c = GetParam();
    MakeIdle();
    Reach(c.moment);
    ASSERT_FALSE(HasFatalFailure());
    log->Clear();

    Orvane::Broadcast(&Orvane::IGameSceneExitHandler::OnGameSceneExit);
    EXPECT_EQ(controller->RotateMode(), Mode::Lock) << "locked at once";
    EXPECT_EQ(controller->RotateModeNext(), Mode::None);
    if (c.dragUnderWay) {
        ASSERT_EQ(log->Kinds(TOUCH_CONTROLLER_EVENTS), (std::vector<Kind>{Kind::BlockFinishDrag}));
        EXPECT_EQ(log->First(Kind::BlockFinishDrag)->direction, DragDirection::None) << "nothing turns";
        EXPECT_EQ(log->First(Kind::BlockFinishDrag)->collider, "Face012");
    } else {
        EXPECT_TRUE(log->Of(TOUCH_CONTROLLER_EVENTS).empty());
    }

    // The finger stays down past a long press and moves, then the next game
    // starts with it still down.
    log->Clear();
    MoveTo(*right);
    Step(FRAMES_TO_THRESHOLD + 5);
    Orvane::Broadcast(&Orvane::IGameSceneEntryHandler::OnGameSceneEntry);
    Step();
    EXPECT_EQ(controller->RotateMode(), Mode::Idle);
    ExpectTheHeldFingerActsOnNothing(*up);
}

INSTANTIATE_TEST_SUITE_P(Moments, RotateControllerExitTest,
                         testing::Values(ExitCase{"DirectionChosen", Moment::DirectionChosen, true},
                                         ExitCase{"FinishDue", Moment::FinishDue, true},
                                         ExitCase{"LongPressFired", Moment::LongPressFired, true},
                                         ExitCase{"WaitingForTheTurn", Moment::WaitingForTheTurn, false},
                                         ExitCase{"Idle", Moment::Idle, false}),
                         [](const testing::TestParamInfo<ExitCase>& info) { return std::string(info.param.name); });

TEST(RotateControllerNameTest, ADirectionIsTheNamesPositionInUDLR)
{
    struct Case {
        const char* name;
        DragDirection direction;
    };
    const Case cases[] = {
        {"U", DragDirection::Up},          {"D", DragDirection::Down},  {"L", DragDirection::Left},
        {"R", DragDirection::Right},       {"Center", DragDirection::None}, {"Face012", DragDirection::None},
        {"u", DragDirection::None},        {"UDLRX", DragDirection::None},
        // Pieces of "UDLR" longer or shorter than one letter name no direction.
        {"", DragDirection::None},         {"UD", DragDirection::None}, {"LR", DragDirection::None},
        {"UDLR", DragDirection::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RotateController::DirectionOfName(c.name), c.direction) << c.name;
    }
}

} // namespace

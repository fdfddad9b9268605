// Leaving an unsolved game in the middle of a gesture or a turn: for the
// title, as the pause panel's dialog does, or straight into a new game, as
// the launch shortcut's start request does; and leaving a solved one through
// the completion panel with a finger down. The gesture finishes at once
// (its widgets back at rest, the face colliders on), nothing of the old game
// acts afterwards, and the next game starts playable.

#include "tests/play/FlowDriver.h"
#include "tests/play/PlaySupport.h"
#include "tests/play/TouchDriver.h"
#include "tests/play/TouchPlayFixture.h"
#include "tests/support/CatalogueRecorder.h"

#include "game/cube/play/CubeBlocks.h"
#include "game/flow/DataManager.h"
#include "game/flow/SceneGame.h"
#include "game/flow/SceneTitle.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace PlayTest;
using Glimmet::CubeType;
using Glimmet::DragDirection;
using Glimmet::Face;
using TestSupport::CatalogueRecorder;
using TestSupport::CUBE_EVENTS;
using TestSupport::TOUCH_CONTROLLER_EVENTS;
using Kind = CatalogueRecorder::Kind;
using Mode = Glimmet::RotateController::Mode;
using OrbitMode = Glimmet::CameraRotate::Mode;

// What is under way when the game is left.
enum class UnderWay {
    FingerDownMidDrag,
    LongPressFilling,
    LayerTurnAnimating,
    WholeCubeTurnAnimating,
    OrbitDrag,
};

// Where the finger that was down goes up: still in the title, or only once
// the next game has started.
enum class Lifted {
    InTheTitle,
    InTheNextGame,
};

// How the game is left.
enum class Leave {
    ToTheTitle,
    StraightIntoANewGame,
};

struct LeaveCase {
    UnderWay underWay;
    Lifted lifted;
    Leave leave = Leave::ToTheTitle;
};

// By UnderWay.
constexpr const char* UNDER_WAY_NAMES[] = {"FingerDownMidDrag", "LongPressFilling", "LayerTurnAnimating",
                                           "WholeCubeTurnAnimating", "OrbitDrag"};

std::string CaseName(const testing::TestParamInfo<LeaveCase>& info)
{
    if (info.param.leave == Leave::StraightIntoANewGame) {
        return std::string(UNDER_WAY_NAMES[static_cast<int>(info.param.underWay)]) + "_StraightIntoANewGame";
    }
    return std::string(UNDER_WAY_NAMES[static_cast<int>(info.param.underWay)]) +
           (info.param.lifted == Lifted::InTheTitle ? "_LiftedInTheTitle" : "_HeldIntoTheNextGame");
}

class LeaveGameFixture : public testing::Test {
protected:
    LeaveGameFixture() { Engine::Random::Seed(31); }
    ~LeaveGameFixture() override { EXPECT_EQ(driver.LoggedExceptions(), ""); }

    Glimmet::Cube& Selected() const { return driver.SelectedCube(); }
    const Glimmet::CubeBlocks& Blocks() const
    {
        return *Selected().GetSceneObject().GetComponent<Glimmet::CubeBlocks>();
    }
    glm::vec2 DragEnd(Face face, int x, int y, DragDirection direction) const
    {
        const Engine::Transform& sticker = touch.Sticker(face, x, y);
        return touch.ScreenPoint(sticker.Position() + TouchDriver::DragVector(sticker, direction) *
                                                          (TouchDriver::DRAG_LENGTH * Selected().BlockSpace()));
    }

    // Starts the gesture or turn of the case and leaves a finger down.
    void BeginUnderWay(UnderWay underWay)
    {
        touch.Face(Face::Front);
        switch (underWay) {
        case UnderWay::FingerDownMidDrag:
            touch.PressSticker(Face::Front, 1, 1);
            touch.MoveTo(DragEnd(Face::Front, 1, 1, DragDirection::Right), 3);
            ASSERT_EQ(touch.Controller().RotateMode(), Mode::SelectDirection);
            ASSERT_TRUE(touch.BandShown());
            ASSERT_TRUE(touch.DetectorShown());
            ASSERT_FALSE(touch.FaceCollidersOn());
            break;
        case UnderWay::LongPressFilling:
            touch.PressSticker(Face::Front, 1, 1);
            driver.Step(60);
            ASSERT_TRUE(touch.Gauge().IsMeasuringPressTime());
            ASSERT_GT(touch.Gauge().imageForeground->FillAmount(), 0.0f);
            break;
        case UnderWay::LayerTurnAnimating:
            touch.PressSticker(Face::Front, 1, 1);
            touch.MoveTo(DragEnd(Face::Front, 1, 1, DragDirection::Right), 3);
            touch.Lift();
            driver.Step(4);
            ASSERT_TRUE(driver.AnyTurnAnimating());
            touch.PressSticker(Face::Front, 0, 0); // a touch while the turn locks the controller
            break;
        case UnderWay::WholeCubeTurnAnimating:
            touch.PressSticker(Face::Front, 1, 1);
            driver.Step(LongPressFrame(Engine::Time::DeltaTime(), 2.0f) + 3);
            ASSERT_EQ(driver.Events().Count(Kind::CubeRotate), 1);
            ASSERT_TRUE(driver.AnyTurnAnimating());
            break;
        case UnderWay::OrbitDrag:
            touch.Press(TouchDriver::BesideTheCube());
            driver.Step();
            touch.MoveTo(TouchDriver::BesideTheCube() + glm::vec2(200.0f, 80.0f), 3);
            ASSERT_EQ(touch.Orbit().GetMode(), OrbitMode::RotateCamera);
            break;
        }
    }

    // Game and title as the next game finds them: the controls at rest and
    // the cube showing what its sticker buffer holds.
    void ExpectReadyToPlay(const std::string& when) const
    {
        EXPECT_EQ(touch.Controller().RotateMode(), Mode::Idle) << when;
        EXPECT_EQ(touch.Orbit().GetMode(), OrbitMode::Idle) << when;
        EXPECT_TRUE(touch.WidgetsAtRest()) << when;
        EXPECT_FALSE(driver.AnyTurnAnimating()) << when;
        EXPECT_EQ(Blocks().rotatorObject->GetTransform().ChildCount(), 0u) << when;
        EXPECT_TRUE(BlocksMatchBuffer(Selected())) << when;
    }

    // Right after leaving: the gesture has finished, not just changed mode.
    // The gauge is found while the game screen is shown (the title hides it).
    void ExpectGestureFinished(const Glimmet::LongPressGauge& gauge, const std::string& when) const
    {
        EXPECT_FALSE(touch.DetectorShown()) << when;
        EXPECT_FALSE(touch.BandShown()) << when;
        EXPECT_TRUE(touch.FaceCollidersOn()) << when;
        EXPECT_FALSE(gauge.IsMeasuringPressTime()) << when;
        EXPECT_EQ(gauge.imageForeground->FillAmount(), 0.0f) << "the gauge is empty " << when;
        EXPECT_FALSE(touch.Controller().MeasuringPressTime()) << when;
        EXPECT_EQ(touch.Orbit().RotationAngle(), glm::vec2(0.0f)) << "nothing outstanding " << when;
        EXPECT_FALSE(driver.AnyTurnAnimating()) << when;
        EXPECT_TRUE(BlocksMatchBuffer(Selected())) << when;
    }

    // The finger still down from the left game, in the title or in the next
    // game, stays down past a long press, moves on to another sticker and
    // lifts: it acts on nothing.
    void HoldThenLift()
    {
        const int moves = driver.Objects().dataManager->RotationCount();
        driver.Step(130);
        touch.MoveTo(DragEnd(Face::Front, 1, 1, DragDirection::Up), 3);
        touch.Lift();
        driver.Step(30);
        EXPECT_TRUE(driver.Events().Of(TOUCH_CONTROLLER_EVENTS).empty()) << "the held touch acts on nothing";
        EXPECT_EQ(driver.Events().Count(Kind::BlockRotationStart), 0) << "the held touch turns nothing";
        EXPECT_EQ(driver.Events().Count(Kind::CubeRotate), 0);
        EXPECT_EQ(driver.Objects().dataManager->RotationCount(), moves) << "and counts no move";
        touch.UseFinger(0);
    }

    void ExpectTheFirstDragTurns()
    {
        driver.Events().Clear();
        touch.Face(Face::Front);
        touch.Drag(Face::Front, 1, 1, DragDirection::Right);
        EXPECT_EQ(driver.Events().Count(Kind::BlockRotationStart), 1) << "the drag turns its layer";
        EXPECT_EQ(driver.Objects().dataManager->RotationCount(), 1) << "and counts one move";
        EXPECT_EQ(flow.Label("RotationCounter"), "MOVE:0001");
        ExpectReadyToPlay("after the first drag of the next game");
    }

    PlayDriver driver{{CubeType::Cube3X3X3, false}};
    FlowDriver flow{driver};
    TouchDriver& touch = flow.Touch();
};

class LeaveGameTest : public LeaveGameFixture, public testing::WithParamInterface<LeaveCase> {};
class LeaveGameSolvedTest : public LeaveGameFixture {};

TEST_P(LeaveGameTest, NothingActsInTheTitleAndTheNextGameStartsPlayable)
{
    const LeaveCase& c = GetParam();
    flow.StartGame(CubeType::Cube3X3X3, 5);
    driver.Step();
    ASSERT_EQ(flow.State(), "game");
    BeginUnderWay(c.underWay);
    if (HasFatalFailure()) {
        return;
    }

    const Glimmet::LongPressGauge& gauge = touch.Gauge();
    driver.Events().Clear();
    if (c.leave == Leave::StraightIntoANewGame) {
        // The start request while the game is shown: its exit, then a new entry.
        driver.ChangeState(Glimmet::SceneGame::Instance());
        ASSERT_EQ(flow.State(), "game");
        ExpectGestureFinished(gauge, "in the frame of the new game's entry");
        driver.Events().Clear();
        HoldThenLift();
        driver.Step();
        ExpectReadyToPlay("when the new game starts");
        ExpectTheFirstDragTurns();
        return;
    }

    // The dialog's confirmation: the change-state request to the title.
    driver.ChangeState(Glimmet::SceneTitle::Instance());
    ASSERT_EQ(flow.State(), "title");
    EXPECT_EQ(touch.Controller().RotateMode(), Mode::Lock) << "locked at once";
    ExpectGestureFinished(gauge, "in the frame of leaving");
    // The finger stays down past a long press, still moving a little.
    driver.Step(130);
    touch.MoveTo(TouchDriver::BesideTheCube() + glm::vec2(10.0f, 300.0f), 3);
    if (c.lifted == Lifted::InTheTitle) {
        touch.Lift();
        driver.Step(30);
    }
    for (const CatalogueRecorder::Event& event : driver.Events().Of(Kind::BlockFinishDrag)) {
        EXPECT_EQ(event.direction, DragDirection::None) << "no layer drag finishes in the title";
    }
    EXPECT_EQ(driver.Events().Count(Kind::CubeRotate), 0) << "no long press fires in the title";
    EXPECT_EQ(driver.Events().Count(Kind::BlockRotationStart), 0) << "no layer turns in the title";
    EXPECT_FALSE(driver.AnyTurnAnimating()) << "in the title";
    EXPECT_TRUE(Selected().GetColorBuffer().CheckComplete()) << "the title shows the cube reset";
    EXPECT_TRUE(BlocksMatchBuffer(Selected())) << "in the title";
    EXPECT_FALSE(touch.DetectorShown()) << "in the title";
    EXPECT_FALSE(touch.BandShown()) << "in the title";

    driver.Events().Clear();
    if (c.lifted == Lifted::InTheTitle) {
        flow.StartGame(CubeType::Cube3X3X3, 5);
    } else {
        // The start button's request, while the finger is still down.
        driver.EnterGame();
        HoldThenLift();
    }
    ASSERT_EQ(flow.State(), "game");
    driver.Step();
    ExpectReadyToPlay("when the next game starts");
    ExpectTheFirstDragTurns();
}

// A solved cube: the solving turn animates while a finger is down on a
// sticker, and the back request takes the completion panel's OK while that
// finger is still down.
TEST_F(LeaveGameSolvedTest, TheCompletionPanelsOkWithAFingerDownLeavesNothingBehind)
{
    flow.StartGame(CubeType::Cube3X3X3, 1);
    driver.Step();
    touch.Face(Face::Front);
    flow.UndoLastScrambleMove();
    driver.Step(2); // the drag finishes; its turn starts
    ASSERT_TRUE(driver.AnyTurnAnimating());
    touch.UseFinger(3);
    touch.PressSticker(Face::Front, 1, 1); // down during the solving turn
    flow.StepUntilCompletePanel();
    touch.MoveTo(DragEnd(Face::Front, 1, 1, DragDirection::Up), 3);
    driver.Step(130);

    const Glimmet::LongPressGauge& gauge = touch.Gauge();
    Engine::Input::RequestBack();
    driver.Step(2);
    ASSERT_EQ(flow.State(), "title");
    ExpectGestureFinished(gauge, "in the title");
    driver.Events().Clear();
    HoldThenLift();
    EXPECT_FALSE(touch.DetectorShown()) << "in the title";
    driver.Events().Clear();
    flow.StartGame(CubeType::Cube3X3X3, 5);
    driver.Step();
    ExpectReadyToPlay("when the next game starts");
    ExpectTheFirstDragTurns();
}

std::vector<LeaveCase> AllCases()
{
    std::vector<LeaveCase> cases;
    for (UnderWay underWay : {UnderWay::FingerDownMidDrag, UnderWay::LongPressFilling, UnderWay::LayerTurnAnimating,
                              UnderWay::WholeCubeTurnAnimating, UnderWay::OrbitDrag}) {
        for (Lifted lifted : {Lifted::InTheTitle, Lifted::InTheNextGame}) {
            cases.push_back({underWay, lifted, Leave::ToTheTitle});
        }
        cases.push_back({underWay, Lifted::InTheNextGame, Leave::StraightIntoANewGame});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, LeaveGameTest, testing::ValuesIn(AllCases()), CaseName);

} // namespace

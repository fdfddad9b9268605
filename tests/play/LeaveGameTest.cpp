// Leaving an unsolved game for the title in the middle of a gesture or a
// turn, as the pause panel's dialog does: nothing of the old game acts in
// the title, and the next game starts playable.

#include "tests/play/FlowDriver.h"
#include "tests/play/PlaySupport.h"
#include "tests/play/TouchDriver.h"
#include "tests/play/TouchPlayFixture.h"
#include "tests/support/CatalogueRecorder.h"

#include "game/cube/play/CubeBlocks.h"
#include "game/flow/DataManager.h"
#include "game/flow/SceneTitle.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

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

struct LeaveCase {
    UnderWay underWay;
    Lifted lifted;
};

// By UnderWay.
constexpr const char* UNDER_WAY_NAMES[] = {"FingerDownMidDrag", "LongPressFilling", "LayerTurnAnimating",
                                           "WholeCubeTurnAnimating", "OrbitDrag"};

std::string CaseName(const testing::TestParamInfo<LeaveCase>& info)
{
    return std::string(UNDER_WAY_NAMES[static_cast<int>(info.param.underWay)]) +
           (info.param.lifted == Lifted::InTheTitle ? "_LiftedInTheTitle" : "_HeldIntoTheNextGame");
}

class LeaveGameTest : public testing::TestWithParam<LeaveCase> {
protected:
    LeaveGameTest() { Engine::Random::Seed(31); }
    ~LeaveGameTest() override { EXPECT_EQ(driver.LoggedExceptions(), ""); }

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

    PlayDriver driver{{CubeType::Cube3X3X3, false}};
    FlowDriver flow{driver};
    TouchDriver& touch = flow.Touch();
};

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

    // The dialog's confirmation: the change-state request to the title.
    driver.Events().Clear();
    driver.ChangeState(Glimmet::SceneTitle::Instance());
    ASSERT_EQ(flow.State(), "title");
    EXPECT_EQ(touch.Controller().RotateMode(), Mode::Lock) << "locked at once";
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
        driver.Step(130);
        touch.MoveTo(DragEnd(Face::Front, 1, 1, DragDirection::Up), 3);
        touch.Lift();
        driver.Step(30);
        EXPECT_TRUE(driver.Events().Of(TOUCH_CONTROLLER_EVENTS).empty()) << "the held touch acts on nothing";
        EXPECT_TRUE(driver.Events().Of(CUBE_EVENTS).empty()) << "the held touch turns nothing";
        EXPECT_EQ(driver.Objects().dataManager->RotationCount(), 0);
    }
    ASSERT_EQ(flow.State(), "game");
    driver.Step();
    ExpectReadyToPlay("when the next game starts");

    driver.Events().Clear();
    touch.Face(Face::Front);
    touch.Drag(Face::Front, 1, 1, DragDirection::Right);
    EXPECT_EQ(driver.Events().Count(Kind::BlockRotationStart), 1) << "the drag turns its layer";
    EXPECT_EQ(driver.Objects().dataManager->RotationCount(), 1) << "and counts one move";
    EXPECT_EQ(flow.Label("RotationCounter"), "MOVE:0001");
    ExpectReadyToPlay("after the first drag of the next game");
}

std::vector<LeaveCase> AllCases()
{
    std::vector<LeaveCase> cases;
    for (UnderWay underWay : {UnderWay::FingerDownMidDrag, UnderWay::LongPressFilling, UnderWay::LayerTurnAnimating,
                              UnderWay::WholeCubeTurnAnimating, UnderWay::OrbitDrag}) {
        for (Lifted lifted : {Lifted::InTheTitle, Lifted::InTheNextGame}) {
            cases.push_back({underWay, lifted});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, LeaveGameTest, testing::ValuesIn(AllCases()), CaseName);

} // namespace

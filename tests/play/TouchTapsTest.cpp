// One finger lifts and another comes down straight after: on the real scene,
// frame by frame, the touch controller and the camera orbit see two
// gestures, never one from the first point to the second.

#include "tests/play/FlowDriver.h"
#include "tests/play/TouchPlayFixture.h"

#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace PlayTest;
using Glimmet::DragDirection;
using Glimmet::Face;
using Kind = TestSupport::EventKind;
using Mode = Glimmet::RotateController::Mode;

// How the second finger follows the first: its pointer id, and how many
// frames after the lift's events it comes down (0: with them, before the
// frame that sees the lift).
struct SecondTouchCase {
    const char* name;
    int secondFingerId;
    int framesAfterTheLift;
    // Whether the first gesture is a drag that turns a layer (else a tap).
    bool firstTurns;
};

void PrintTo(const SecondTouchCase& c, std::ostream* os) { *os << c.name; }

class TouchTwoGesturesTest : public TouchPlayTest, public testing::WithParamInterface<SecondTouchCase> {
protected:
    glm::vec2 StickerPoint(int x, int y) const { return touch.ScreenPoint(touch.Sticker(Face::Front, x, y).Position()); }
    std::string StickerName(int x, int y) const { return touch.Sticker(Face::Front, x, y).GetSceneObject().Name(); }
};

TEST_P(TouchTwoGesturesTest, ASecondFingerRightAfterALiftIsAGestureOfItsOwn)
{
    const SecondTouchCase& c = GetParam();
    touch.Face(Face::Front);

    // The first gesture on the centre sticker: a tap, or a drag upwards.
    touch.PressSticker(Face::Front, 1, 1);
    if (c.firstTurns) {
        touch.MoveTo(DragEnd(Face::Front, 1, 1, DragDirection::Up), 3);
    } else {
        driver.Step(3);
    }
    touch.Lift();
    driver.Step(c.framesAfterTheLift);

    // The second: down on the corner sticker, then a drag to the right.
    touch.UseFinger(c.secondFingerId);
    touch.Press(StickerPoint(0, 0));
    driver.Step();
    touch.MoveTo(DragEnd(Face::Front, 0, 0, DragDirection::Right), 4);
    driver.Step(2);
    touch.Lift();
    touch.StepUntilIdle();

    const std::vector<TestSupport::RecordedEvent> touches = log->Of(Kind::BlockTouch);
    const std::vector<TestSupport::RecordedEvent> finishes = log->Of(Kind::BlockFinishDrag);
    ASSERT_GE(touches.size(), 1u);
    ASSERT_EQ(finishes.size(), touches.size());
    EXPECT_EQ(touches[0].collider, StickerName(1, 1));
    EXPECT_EQ(finishes[0].collider, StickerName(1, 1));
    EXPECT_EQ(log->Count(Kind::BlockRotationStart), 1) << "one layer turns";
    EXPECT_EQ(driver.Objects().dataManager->RotationCount(), 1);
    if (c.firstTurns) {
        // The second finger came down while the first drag's turn was due:
        // it is ignored like every touch while the controller waits.
        EXPECT_EQ(touches.size(), 1u) << "the second touch never starts a drag";
        EXPECT_EQ(finishes[0].direction, DragDirection::Up) << "the first drag keeps its own direction";
    } else {
        ASSERT_EQ(touches.size(), 2u) << "two gestures";
        EXPECT_EQ(finishes[0].direction, DragDirection::None) << "the tap turns nothing";
        EXPECT_EQ(touches[1].collider, StickerName(0, 0)) << "the second begins where its finger went down";
        EXPECT_EQ(finishes[1].collider, StickerName(0, 0));
        EXPECT_EQ(finishes[1].direction, DragDirection::Right);
        EXPECT_GT(touches[1].frame, finishes[0].frame) << "the first finishes before the second begins";
    }
    EXPECT_EQ(touch.Controller().RotateMode(), Mode::Idle);
    ExpectWidgetsAtRest("after both gestures");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TouchTwoGesturesTest,
    testing::Values(SecondTouchCase{"TapThenOtherFingerInTheSameFrame", 1, 0, false},
                    SecondTouchCase{"TapThenSameIdInTheSameFrame", 0, 0, false},
                    SecondTouchCase{"TapThenOtherFingerInTheNextFrame", 1, 1, false},
                    SecondTouchCase{"TapThenSameIdInTheNextFrame", 0, 1, false},
                    SecondTouchCase{"TapThenOtherFingerTwoFramesLater", 1, 2, false},
                    SecondTouchCase{"TapThenSameIdTwoFramesLater", 0, 2, false},
                    SecondTouchCase{"DragThenOtherFingerInTheSameFrame", 1, 0, true},
                    SecondTouchCase{"DragThenSameIdInTheNextFrame", 0, 1, true},
                    SecondTouchCase{"DragThenOtherFingerTwoFramesLater", 1, 2, true}),
    [](const testing::TestParamInfo<SecondTouchCase>& info) { return info.param.name; });

// How the drag's finger follows the orbit's: its pointer id, and how many
// frames after the lift's events it comes down.
struct FollowingFingerCase {
    const char* name;
    int secondFingerId;
    int framesAfterTheLift;
};

void PrintTo(const FollowingFingerCase& c, std::ostream* os) { *os << c.name; }

// An orbit beside the cube, and a drag on a sticker right after its lift.
class TouchOrbitThenDragTest : public TouchPlayTest, public testing::WithParamInterface<FollowingFingerCase> {
protected:
    glm::vec2 StickerPoint(int x, int y) const { return touch.ScreenPoint(touch.Sticker(Face::Front, x, y).Position()); }
};

TEST_P(TouchOrbitThenDragTest, TheDragTurnsItsLayerAndTheCameraStaysWhereTheOrbitLeftIt)
{
    const FollowingFingerCase& c = GetParam();
    touch.Face(Face::Front);
    touch.Press(TouchDriver::BesideTheCube());
    driver.Step();
    touch.MoveTo(TouchDriver::BesideTheCube() + glm::vec2(30.0f, 0.0f), 2);
    ASSERT_EQ(touch.Orbit().GetMode(), Glimmet::CameraRotate::Mode::RotateCamera);
    driver.Step(30); // the orbit's outstanding angle eases out
    touch.Face(Face::Front);
    const float yaw = Yaw();
    const float pitch = driver.Objects().cameraPitch->GetTransform().LocalEulerAngles().x;
    touch.Lift();
    driver.Step(c.framesAfterTheLift);

    touch.UseFinger(c.secondFingerId);
    touch.Press(StickerPoint(1, 1));
    driver.Step();
    touch.MoveTo(DragEnd(Face::Front, 1, 1, DragDirection::Right), 4);
    touch.Lift();
    touch.StepUntilIdle();

    EXPECT_NEAR(Turned(yaw, Yaw()), 0.0f, 1e-3f) << "the drag's finger orbits nothing";
    EXPECT_NEAR(driver.Objects().cameraPitch->GetTransform().LocalEulerAngles().x, pitch, 1e-3f);
    ASSERT_EQ(log->Count(Kind::BlockFinishDrag), 1);
    EXPECT_EQ(log->First(Kind::BlockFinishDrag)->direction, DragDirection::Right);
    EXPECT_EQ(log->Count(Kind::BlockRotationStart), 1);
    ExpectWidgetsAtRest("after the drag");
}

INSTANTIATE_TEST_SUITE_P(Cases, TouchOrbitThenDragTest,
                         testing::Values(FollowingFingerCase{"OtherFingerInTheSameFrame", 1, 0},
                                         FollowingFingerCase{"SameIdInTheSameFrame", 0, 0},
                                         FollowingFingerCase{"OtherFingerInTheNextFrame", 1, 1},
                                         FollowingFingerCase{"SameIdInTheNextFrame", 0, 1}),
                         [](const testing::TestParamInfo<FollowingFingerCase>& info) { return info.param.name; });

// The hint panel hides the cube. When it opens in the frames in which a
// drag finishes, the drag's turn may never start: the move counter, the
// touch controller and the cube's widgets must still agree once it closes.
class TouchHintRightAfterADragTest : public TouchPlayTest, public testing::WithParamInterface<int> {};

TEST_P(TouchHintRightAfterADragTest, TheMovesCountTheTurnsMadeAndTheCubeComesBackPlayable)
{
    FlowDriver flow(driver);
    const glm::vec2 hintButton = flow.CenterOf("HintButton");
    touch.Face(Face::Front);
    touch.PressSticker(Face::Front, 1, 1);
    touch.MoveTo(DragEnd(Face::Front, 1, 1, DragDirection::Up), 3);
    touch.Lift();
    driver.Step(GetParam());
    // Another finger taps the hint button: down, and up a frame later.
    Engine::Input::PointerDown(1, hintButton);
    driver.Step();
    Engine::Input::PointerUp(1, hintButton);
    driver.Step(3);
    ASSERT_TRUE(flow.IsActive("PanelHint"));
    flow.Tap("HintCloseButton");
    touch.StepUntilIdle();

    EXPECT_EQ(driver.Objects().dataManager->RotationCount(), log->Count(Kind::BlockRotationStart));
    EXPECT_EQ(touch.Controller().RotateMode(), Mode::Idle);
    ExpectWidgetsAtRest("with the cube back");
    const int turns = log->Count(Kind::BlockRotationStart);
    touch.Drag(Face::Front, 0, 0, DragDirection::Right);
    touch.StepUntilIdle();
    EXPECT_EQ(log->Count(Kind::BlockRotationStart), turns + 1) << "the next drag turns a layer";
    EXPECT_EQ(driver.Objects().dataManager->RotationCount(), turns + 1);
}

INSTANTIATE_TEST_SUITE_P(FramesAfterTheLift, TouchHintRightAfterADragTest, testing::Values(0, 1, 2, 3));

} // namespace

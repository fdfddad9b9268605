// Holding, locking and sharing the touch on the real scene: long presses,
// touches over the UI or while locked, orbits beside the cube, and drags
// around turns the controller did not start.

#include "tests/play/TouchPlayFixture.h"

#include "game/flow/DataManager.h"
#include "game/input/Indicators.h"
#include "game/scene/TouchControlsBuilder.h"

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace PlayTest;
using Glimmet::CubeType;
using Glimmet::DragDirection;
using Glimmet::Face;
using Glimmet::RotationVector;
using Kind = TestSupport::EventKind;
using Mode = Glimmet::RotateController::Mode;
using TestSupport::TOUCH_CONTROLLER_EVENTS;

// Plays touches frame by frame on the running scene and checks the events, the controller's mode
// and the camera that result. A test turns the camera to a face, presses a sticker or a point
// beside the cube, moves and lifts; Lift only queues the end of the touch, so a driver step must
// follow before the controller sees it. The controller goes from Idle through SelectDirection to
// Lock and is back at Idle once the turn has ended. Expected step counts are measured from the
// press, which uses up one frame itself.
class TouchLongPressTest : public TouchPlayTest, public testing::WithParamInterface<Face> {};

TEST_P(TouchLongPressTest, FiresOnTheExpectedFrameAndWaitsLockedForTheWholeCubeTurn)
{
    const Face face = GetParam();
    // The literal 2.0f below and in the later tests is only right while the scene is set to this
    // threshold, so a changed setting stops the test here.
    ASSERT_EQ(driver.Objects().dataManager->LongPressThreshold(), 2.0f);
    const int expectedFrame = LongPressFrame(Engine::Time::DeltaTime(), 2.0f);
    touch.Face(face);
    touch.PressSticker(face, 0, 1);
    // The press has already run its frame, so this is frame 1 of the hold. Were the expected frame
    // 120 and this count 500, the event would have to carry 500 + 120 - 1 = 619, reached after 119
    // more steps.
    const std::uint64_t began = Engine::Time::FrameCount();
    driver.Step(expectedFrame - 1);
    ASSERT_EQ(log->Count(Kind::CubeRotate), 1);
    EXPECT_EQ(log->First(Kind::CubeRotate)->frame, began + static_cast<std::uint64_t>(expectedFrame) - 1);
    EXPECT_EQ(log->First(Kind::CubeRotate)->face, face);
    EXPECT_EQ(touch.Gauge().imageForeground->FillAmount(), 1.0f) << "full when the press fires";
    driver.Step(2); // one more direction step, then the finish
    ASSERT_EQ(log->Count(Kind::BlockFinishDrag), 1);
    // A finish without a direction closes the drag but turns no layer, so the long press yields
    // the whole-cube turn alone and no rotation start.
    EXPECT_EQ(log->First(Kind::BlockFinishDrag)->direction, DragDirection::None);
    EXPECT_EQ(driver.Events().Count(Kind::BlockRotationStart), 0);
    ExpectWidgetsAtRest("after the long press");

    // The pressed face is brought to the top, so a press on Top has nothing to turn: the
    // controller is Idle at once instead of waiting in Lock for a finish event.
    const bool turns = face != Face::Top;
    EXPECT_EQ(touch.Controller().RotateMode(), turns ? Mode::Lock : Mode::Idle);
    touch.Lift();
    driver.Step();
    // A touch while the whole cube turns starts nothing and is never adopted.
    touch.PressSticker(Face::Top, 1, 1);
    // Forty frames outlast even the half turn that Bottom needs (0.6 s, about 36 frames at 60 a
    // second). For Top no turn is running, so no wait is needed.
    driver.Step(turns ? 40 : 0);
    EXPECT_EQ(driver.Events().Count(Kind::BlockRotationFinish), turns ? 1 : 0);
    // With a turn running, only the first press counts. On Top the controller was already idle, so
    // the second press is an ordinary new touch and makes two.
    EXPECT_EQ(log->Count(Kind::BlockTouch), turns ? 1 : 2);
    touch.Lift();
    touch.StepUntilIdle();
    EXPECT_TRUE(BlocksMatchBuffer(Selected()));

    // The next drag turns a layer as usual.
    touch.Face(Face::Front);
    // Clearing first makes the count below that of this one drag.
    driver.Events().Clear();
    touch.Drag(Face::Front, 0, 0, DragDirection::Right);
    EXPECT_EQ(driver.Events().Count(Kind::BlockRotationStart), 1);
    EXPECT_TRUE(BlocksMatchBuffer(Selected()));
}

INSTANTIATE_TEST_SUITE_P(EveryFace, TouchLongPressTest,
                         testing::Values(Face::Front, Face::Left, Face::Back, Face::Right, Face::Top, Face::Bottom),
                         [](const testing::TestParamInfo<Face>& info) {
                             // Test names may hold only letters, digits and underscores and must
                             // differ, which the face's number after a plain prefix ensures.
                             return "Face" + std::to_string(static_cast<int>(info.param));
                         });

// Once the press has fired, the direction is settled as None: a move that arrives between the
// firing and the finish must not turn a layer as well or add to the move count.
TEST_F(TouchPlayTest, AMoveRightAfterALongPressFiresStillFinishesWithoutADirectionOrAMove)
{
    const int expectedFrame = LongPressFrame(Engine::Time::DeltaTime(), 2.0f);
    touch.Face(Face::Front);
    const Engine::Transform& sticker = touch.Sticker(Face::Front, 1, 1);
    touch.PressSticker(Face::Front, 1, 1);
    driver.Step(expectedFrame - 1);
    // Guards the premise: the move below only tests the gap if the press has fired in exactly this
    // frame.
    ASSERT_EQ(log->Count(Kind::CubeRotate), 1);
    // The finger reaches the detector's "U" in the very next frame.
    touch.MoveTo(touch.ScreenPoint(sticker.Position() + sticker.Up() * Selected().BlockSpace()), 1);
    driver.Step();
    ASSERT_EQ(log->Count(Kind::BlockFinishDrag), 1);
    EXPECT_EQ(log->First(Kind::BlockFinishDrag)->direction, DragDirection::None);
    EXPECT_EQ(driver.Objects().dataManager->RotationCount(), 0) << "the whole-cube turn is no move";
}

// The controller must take the end of the touch before it adds up the hold time, or a quick
// release near the threshold would turn the whole cube.
TEST_F(TouchPlayTest, AReleaseSeenInTheFrameThatWouldCrossTheThresholdFinishesInstead)
{
    const int crossing = LongPressFrame(Engine::Time::DeltaTime(), 2.0f);
    touch.Face(Face::Front);
    touch.PressSticker(Face::Front, 1, 1);
    // The press was frame 1, so these steps end at frame crossing - 2. With a crossing at 120, 117
    // steps lead to frame 118, the lift is seen in 119 and 120 has no touch.
    driver.Step(crossing - 3);
    touch.Lift();
    driver.Step(); // frame crossing - 1: the touch is reported ended
    driver.Step(); // frame crossing: no touch
    driver.Step();
    // Comparing the whole ordered list also rules out a second touch or a second finish.
    EXPECT_EQ(log->Kinds(TOUCH_CONTROLLER_EVENTS), (std::vector<Kind>{Kind::BlockTouch, Kind::BlockFinishDrag}));
    EXPECT_EQ(touch.Controller().RotateMode(), Mode::Idle);
    ExpectWidgetsAtRest("after the release");
}

// Tries both targets a touch can have, a sticker and the space beside the cube, under one panel,
// then repeats the sticker press without it.
TEST_F(TouchPlayTest, ATouchOverTheUIReachesNeitherTheCubeNorTheCamera)
{
    Engine::Scene& scene = *Engine::Scene::Current();
    Engine::SceneObject& canvas = scene.CreateObject("PanelCanvas");
    canvas.AddComponent<Engine::Canvas>();
    scene.CreateObject("EventSystem").AddComponent<Engine::EventSystem>();
    Engine::SceneObject& panel = scene.CreateObject("Panel", &canvas);
    auto& rect = panel.AddComponent<Engine::RectTransform>();
    // Anchors from corner to corner with no extra size stretch the panel over its whole canvas, so
    // both touch points lie beneath it.
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    panel.AddComponent<Engine::Image>();

    touch.Face(Face::Front);
    // Read after facing the cube, since that moves the camera; the exact comparison below then
    // holds only if no touch orbits it.
    const glm::vec3 rig = driver.Objects().cameraRig->GetTransform().LocalEulerAngles();
    touch.PressSticker(Face::Front, 1, 1);
    touch.MoveTo(touch.ScreenPoint(touch.Sticker(Face::Front, 1, 2).Position()), 3);
    touch.Lift();
    driver.Step(3);
    touch.Press(TouchDriver::BesideTheCube());
    driver.Step();
    touch.MoveTo(TouchDriver::BesideTheCube() + glm::vec2(300.0f, 0.0f), 3);
    touch.Lift();
    // An orbit eases out over several frames, so a late camera movement would still show up before
    // the check.
    driver.Step(10);
    EXPECT_TRUE(log->Of(TOUCH_CONTROLLER_EVENTS).empty());
    EXPECT_EQ(driver.Objects().cameraRig->GetTransform().LocalEulerAngles(), rig);

    // The counter-check: the same press now gets through, so the silence before was the panel's
    // doing and not a missed sticker.
    panel.SetActive(false);
    touch.PressSticker(Face::Front, 1, 1);
    EXPECT_EQ(log->Count(Kind::BlockTouch), 1) << "with the panel gone the cube answers";
}

// Only a touch that begins while the controller is idle may start a drag. One that began under
// Lock stays ignored until it is lifted, even after the lock has gone.
TEST_F(TouchPlayTest, ATouchThatBeganWhileLockedIsNeverAdopted)
{
    touch.Face(Face::Front);
    const Engine::Transform& sticker = touch.Sticker(Face::Front, 1, 1);
    touch.PressSticker(Face::Front, 1, 1);
    touch.MoveTo(touch.ScreenPoint(sticker.Position() + sticker.Up() * Selected().BlockSpace()), 2);
    touch.Lift();
    driver.Step(3);
    ASSERT_EQ(touch.Controller().RotateMode(), Mode::Lock);

    // Down during the turn, and held long after it: never a drag.
    log->Clear();
    touch.PressSticker(Face::Front, 0, 0);
    // A quarter turn takes 0.3 s, about 19 frames, so after 30 the controller is idle again with
    // the old finger still down.
    driver.Step(30);
    ASSERT_EQ(touch.Controller().RotateMode(), Mode::Idle);
    touch.MoveTo(touch.ScreenPoint(touch.Sticker(Face::Front, 2, 0).Position()), 5);
    // Longer than the two-second threshold, so the old touch has had time for a long press as well
    // as for the drag above.
    driver.Step(150);
    EXPECT_TRUE(log->Of(TOUCH_CONTROLLER_EVENTS).empty());
    ExpectWidgetsAtRest("while the old touch is held");
    touch.Lift();
    // The controller has to see the lift before the next press, which then counts as a new touch.
    driver.Step(2);
    touch.PressSticker(Face::Front, 0, 0);
    EXPECT_EQ(log->Count(Kind::BlockTouch), 1) << "a new touch starts a drag";
}

// The lock holds back drags on the cube only; the camera orbit takes its touches independently of
// the controller's mode.
TEST_F(TouchPlayTest, ATouchBesideTheCubeOrbitsTheCameraWhileTheControllerIsLocked)
{
    touch.Face(Face::Front);
    const Engine::Transform& sticker = touch.Sticker(Face::Front, 1, 1);
    touch.PressSticker(Face::Front, 1, 1);
    touch.MoveTo(touch.ScreenPoint(sticker.Position() + sticker.Up() * Selected().BlockSpace()), 2);
    touch.Lift();
    driver.Step(3);
    ASSERT_EQ(touch.Controller().RotateMode(), Mode::Lock);
    // Makes sure the orbit below really starts during the turn and not after it.
    ASSERT_TRUE(driver.AnyTurnAnimating());

    const float yaw = Yaw();
    touch.Press(TouchDriver::BesideTheCube());
    driver.Step();
    EXPECT_EQ(touch.Orbit().GetMode(), Glimmet::CameraRotate::Mode::RotateCamera);
    touch.MoveTo(TouchDriver::BesideTheCube() + glm::vec2(200.0f, 0.0f), 4);
    touch.Lift();
    touch.StepUntilIdle();
    EXPECT_GT(Turned(yaw, Yaw()), 30.0f);
    EXPECT_EQ(log->Count(Kind::BlockTouch), 1) << "only the drag on the sticker";

    // A touch on the cube never orbits, idle controller or not.
    touch.Face(Face::Front);
    // Taken after facing the cube again, so the yaw the orbit left behind does not enter the
    // comparison.
    const float after = Yaw();
    touch.PressSticker(Face::Front, 0, 0);
    touch.MoveTo(touch.ScreenPoint(sticker.Position()), 3);
    EXPECT_EQ(touch.Orbit().GetMode(), Glimmet::CameraRotate::Mode::Idle);
    EXPECT_EQ(Yaw(), after);
}

TEST_F(TouchPlayTest, ADragHeldAcrossTheEndOfATurnItDidNotStartGoesOn)
{
    // A turn the controller did not ask for (sent straight over the bus)
    // ends while the player drags: the drag is not abandoned, and its own
    // turn follows once the first has ended.
    touch.Face(Face::Front);
    driver.FinishDrag(Face::Front, 2, 2, DragDirection::Up);
    ASSERT_TRUE(driver.AnyTurnAnimating());
    // Drops the finish sent over the bus, so the finish counted below is the finger's own. The
    // driver's event list is not cleared and keeps both turns' starts, hence the 2 there.
    log->Clear();
    const Engine::Transform& sticker = touch.Sticker(Face::Front, 0, 0);
    touch.PressSticker(Face::Front, 0, 0);
    touch.MoveTo(touch.ScreenPoint(sticker.Position() - sticker.Up() * (TouchDriver::DRAG_LENGTH *
                                                                         Selected().BlockSpace())),
                 2);
    // The finger stays down for 40 frames while the other turn needs about 19, so the drag is held
    // well past that turn's end.
    driver.Step(40);
    ASSERT_FALSE(driver.AnyTurnAnimating());
    // A finish event must not reset a drag in progress: the controller still waits for the lift
    // with its detector shown.
    EXPECT_EQ(touch.Controller().RotateMode(), Mode::SelectDirection);
    EXPECT_TRUE(touch.DetectorShown());
    touch.Lift();
    driver.Step(3);
    ASSERT_EQ(log->Count(Kind::BlockFinishDrag), 1);
    EXPECT_EQ(driver.Events().Count(Kind::BlockRotationStart), 2) << "the drag's own turn";
    touch.StepUntilIdle();
    ExpectWidgetsAtRest("after both turns");
    EXPECT_TRUE(BlocksMatchBuffer(Selected()));
}

TEST_F(TouchPlayTest, ADragTheCubeRefusesLeavesNothingStuck)
{
    // Released while another turn still animates: the cube refuses it, the
    // controller waits for the turn that runs and then answers again.
    touch.Face(Face::Front);
    driver.FinishDrag(Face::Front, 2, 2, DragDirection::Up);
    touch.PressSticker(Face::Front, 0, 0);
    const Engine::Transform& sticker = touch.Sticker(Face::Front, 0, 0);
    touch.MoveTo(touch.ScreenPoint(sticker.Position() + sticker.Right() * Selected().BlockSpace()), 2);
    touch.Lift();
    // Press, move and these steps take 1 + 2 + 3 = 6 frames of a turn of about 19, so the release
    // falls inside the running turn.
    driver.Step(3);
    ASSERT_TRUE(driver.AnyTurnAnimating());
    EXPECT_EQ(driver.Events().Count(Kind::BlockRotationStart), 1) << "refused";
    // About 13 frames of the first turn are left. A controller waiting for a finish of the refused
    // drag would never get one and would run past this bound.
    EXPECT_LT(touch.StepUntilIdle(), 30);
    ExpectWidgetsAtRest("after the refused drag");
    EXPECT_TRUE(BlocksMatchBuffer(Selected()));

    touch.Drag(Face::Front, 0, 0, DragDirection::Right);
    // One start from the bus turn and one from this drag; the refused drag added none.
    EXPECT_EQ(driver.Events().Count(Kind::BlockRotationStart), 2);
    EXPECT_TRUE(BlocksMatchBuffer(Selected()));
}

TEST_F(TouchPlayTest, TheDebugOverlayShowsTheModeAndDirectionWhenAskedFor)
{
    Engine::Scene& scene = *Engine::Scene::Current();
    Engine::SceneObject* overlay = scene.FindRoot("TouchDebugOverlay");
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(overlay->ActiveSelf()) << "hidden unless asked for";
    Glimmet::TouchControlsBuilder::ShowDebugOverlay(driver.Objects(), true);
    const auto& indicators = *overlay->GetComponent<Glimmet::Indicators>();
    // The overlay's texts are read only after a frame has run with it shown.
    driver.Step();
    EXPECT_EQ(indicators.textRotateMode->GetText(), "Idle");
    EXPECT_EQ(indicators.textRotateDirection->GetText(), "None");

    touch.Face(Face::Front);
    const Engine::Transform& sticker = touch.Sticker(Face::Front, 1, 1);
    touch.PressSticker(Face::Front, 1, 1);
    // Moving against the sticker's right by one block is what the detector reads as Left.
    touch.MoveTo(touch.ScreenPoint(sticker.Position() - sticker.Right() * Selected().BlockSpace()), 2);
    EXPECT_EQ(indicators.textRotateMode->GetText(), "SelectDirection");
    EXPECT_EQ(indicators.textRotateDirection->GetText(), "Left");
    touch.Lift();
    // Long enough for the finish to be handled, yet well within the turn of about 19 frames, after
    // which the mode would read Idle again.
    driver.Step(4);
    EXPECT_EQ(indicators.textRotateMode->GetText(), "Lock");
    Glimmet::TouchControlsBuilder::ShowDebugOverlay(driver.Objects(), false);
    EXPECT_FALSE(overlay->ActiveSelf());
}

} // namespace

// Whole games on the real scene, played through the screens: taps on the
// title's controls, a touch drag on the cube, the completion panel and its
// OK back to the title.

#include "tests/play/FlowDriver.h"
#include "tests/play/PlaySupport.h"
#include "tests/support/CatalogueRecorder.h"

#include "game/cube/model/ColorBuffer.h"
#include "game/cube/play/CubeBlocks.h"
#include "game/flow/DataManager.h"
#include "game/flow/TimeCounter.h"

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Probe.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace PlayTest;
using Glimmet::CubeType;
using TestSupport::CatalogueRecorder;
using TestSupport::SCREEN_EVENTS;
using Kind = CatalogueRecorder::Kind;

class GameFlowTest : public testing::Test {
protected:
    GameFlowTest()
    {
        Engine::Random::Seed(23);
        recorder = &Engine::Scene::Current()->CreateObject("Recorder").AddComponent<CatalogueRecorder>();
    }
    ~GameFlowTest() override { EXPECT_EQ(driver.LoggedExceptions(), ""); }

    Glimmet::DataManager& Data() const { return *driver.Objects().dataManager; }
    // The clear time of `frames` frames of the engine's frame time, summed
    // as the clock sums them.
    static float TimeOfFrames(std::uint64_t frames, float frameSeconds)
    {
        double sum = 0.0;
        for (std::uint64_t i = 0; i < frames; ++i) {
            sum += static_cast<double>(frameSeconds);
        }
        return static_cast<float>(sum);
    }

    PlayDriver driver{{CubeType::Cube3X3X3, false}};
    FlowDriver flow{driver};
    CatalogueRecorder* recorder = nullptr;
};

TEST_F(GameFlowTest, OneScrambleMoveOnTheSmallestCubeUndoneByOneDragThenOkBackToTheTitle)
{
    ASSERT_EQ(flow.State(), "title");
    EXPECT_TRUE(flow.IsActive("TitleScreen"));
    EXPECT_FALSE(flow.IsActive("GameScreen"));
    EXPECT_TRUE(flow.IsActive("StateMask"));

    const std::uint64_t started = flow.StartGame(CubeType::Cube2X2X2, 1);
    ASSERT_EQ(flow.State(), "game");
    EXPECT_FALSE(flow.IsActive("TitleScreen"));
    EXPECT_FALSE(flow.IsActive("StateMask"));
    EXPECT_EQ(flow.Label("ShuffleCounter"), "SHUFFLE:001");
    EXPECT_EQ(flow.Label("RotationCounter"), "MOVE:0000");
    ASSERT_EQ(driver.SelectedCube().CubeSize(), 2);
    ASSERT_EQ(driver.SelectedCube().ShuffleList().size(), 1u);

    // A little over two seconds of looking before the one drag.
    driver.Step(130);
    flow.UndoLastScrambleMove();
    const std::uint64_t shown = flow.StepUntilCompletePanel();
    EXPECT_EQ(flow.Label("ResultCounts"), "SHUFFLE:001 MOVE:0001");
    EXPECT_EQ(flow.Label("RotationCounter"), "MOVE:0001");
    // The clock ran from the frame of the start press to the frame of the
    // completion, which is the one the panel showed in.
    const float clearTime = TimeOfFrames(shown - started + 1, Engine::Time::DeltaTime());
    EXPECT_FLOAT_EQ(Data().ClearTime(), clearTime);
    const int seconds = static_cast<int>(clearTime);
    ASSERT_GE(seconds, 2);
    ASSERT_LT(seconds, 10);
    EXPECT_EQ(flow.Label("ResultClearTime"), "00:00:0" + std::to_string(seconds));
    EXPECT_EQ(flow.Label("TimeCounter"), "00:00:0" + std::to_string(seconds));

    // The OK button lands 2.5 s after the panel opened.
    driver.Step(150);
    recorder->Clear();
    flow.Tap("OkButton");
    EXPECT_EQ(flow.State(), "title");
    // The button's own click sound comes after the panel's answer.
    EXPECT_EQ(recorder->Kinds(SCREEN_EVENTS),
              (std::vector<Kind>{Kind::GameSceneExit, Kind::CameraReset, Kind::TitleSceneEntry, Kind::ChangeState,
                                 Kind::UIElementTouch}));
    EXPECT_FALSE(flow.IsActive("CompletePanel"));
    EXPECT_TRUE(flow.IsActive("TitleScreen"));
    EXPECT_TRUE(flow.IsActive("StateMask"));
    EXPECT_EQ(Engine::Probe::Query("stickers"), "\"WWWWOOOOYYYYRRRRBBBBGGGG\"");
    EXPECT_TRUE(BlocksMatchBuffer(driver.SelectedCube()));
    const auto* blocks = driver.SelectedCube().GetSceneObject().GetComponent<Glimmet::CubeBlocks>();
    for (int x = 0; x < 2; ++x) {
        for (int y = 0; y < 2; ++y) {
            for (int z = 0; z < 2; ++z) {
                EXPECT_EQ(blocks->GetBlockBuffer()(x, y, z)->Name(), Glimmet::CubeBlocks::BlockName(x, y, z));
            }
        }
    }
    // The record of the game stays until the next one starts.
    EXPECT_EQ(Data().RotationCount(), 1);
    EXPECT_FLOAT_EQ(Data().ClearTime(), clearTime);
}

TEST_F(GameFlowTest, TheNextGameStartsWithTheCountersAndTheClockAtZeroAndThePanelHidden)
{
    flow.StartGame(CubeType::Cube2X2X2, 1);
    flow.UndoLastScrambleMove();
    flow.StepUntilCompletePanel();
    driver.Step(150);
    flow.Tap("OkButton");

    flow.Tap("StartButton");
    ASSERT_EQ(flow.State(), "game");
    EXPECT_FALSE(flow.IsActive("CompletePanel"));
    EXPECT_EQ(flow.Label("RotationCounter"), "MOVE:0000");
    EXPECT_EQ(Data().RotationCount(), 0);
    EXPECT_FALSE(driver.SelectedCube().GetColorBuffer().CheckComplete()) << "scrambled again";
    EXPECT_EQ(flow.Label("TimeCounter"), "00:00:00");
    EXPECT_LT(Data().ClearTime(), 0.05f) << "the clock started again from 0";
    // The cube can be played again: the touch controls are back.
    flow.UndoLastScrambleMove();
    flow.StepUntilCompletePanel();
    EXPECT_EQ(flow.Label("ResultCounts"), "SHUFFLE:001 MOVE:0001");
}

TEST_F(GameFlowTest, StartRequestsTheUiSoundBeforeTheGameStateIsEntered)
{
    recorder->Clear();
    flow.Tap("StartButton");
    ASSERT_GE(recorder->Of(SCREEN_EVENTS).size(), 3u);
    EXPECT_EQ(recorder->Kinds(SCREEN_EVENTS),
              (std::vector<Kind>{Kind::UIElementTouch, Kind::GameSceneEntry, Kind::ChangeState}));
    EXPECT_EQ(recorder->First(Kind::UIElementTouch)->touchType, Orvane::UIElementTouchType::Ok);
}

TEST_F(GameFlowTest, ATapAndALongPressOnAStickerCountNoMove)
{
    flow.StartGame(CubeType::Cube3X3X3, 5);
    TouchDriver& touch = flow.Touch();
    touch.Face(Glimmet::Face::Front);
    touch.PressSticker(Glimmet::Face::Front, 1, 1);
    touch.Lift();
    touch.StepUntilIdle();
    EXPECT_EQ(flow.Label("RotationCounter"), "MOVE:0000") << "a tap";

    touch.PressSticker(Glimmet::Face::Front, 1, 1);
    driver.Step(150); // past the two-second threshold: the whole cube turns
    touch.Lift();
    touch.StepUntilIdle();
    EXPECT_EQ(flow.Label("RotationCounter"), "MOVE:0000") << "a long press";
    EXPECT_EQ(Data().RotationCount(), 0);

    touch.Face(Glimmet::Face::Front);
    touch.Drag(Glimmet::Face::Front, 0, 0, Glimmet::DragDirection::Up);
    EXPECT_EQ(flow.Label("RotationCounter"), "MOVE:0001") << "a drag with a direction";
}

// More than a day of play: the clock's label stops at 23:59:59, the clear
// time goes on and the panel shows its hours.
TEST_F(GameFlowTest, AfterADayTheClockShows235959WhileThePanelShowsTheHours)
{
    const std::uint64_t started = flow.StartGame(CubeType::Cube2X2X2, 1);
    const float frameSeconds = Engine::Time::MaxDeltaTime;
    // A day and two seconds, in frames of a third of a second.
    const int frames = 24 * 3600 * 3 + 6;
    driver.StepWithFrameTime(frameSeconds, frames);
    EXPECT_EQ(flow.Label("TimeCounter"), "23:59:59");

    flow.UndoLastScrambleMove();
    const std::uint64_t shown = flow.StepUntilCompletePanel();
    // Two frames of the start tap and the drag's frames were 1/60 s long.
    const std::uint64_t shortFrames = shown - started + 1 - static_cast<std::uint64_t>(frames);
    const double expected = static_cast<double>(TimeOfFrames(static_cast<std::uint64_t>(frames), frameSeconds)) +
                            static_cast<double>(shortFrames) / 60.0;
    EXPECT_NEAR(Data().ClearTime(), expected, 0.02) << "summed without drift";
    EXPECT_EQ(flow.Label("ResultClearTime"), "24:00:02");
    EXPECT_EQ(flow.Label("TimeCounter"), "23:59:59");

    driver.Step(120);
    EXPECT_EQ(flow.Label("TimeCounter"), "23:59:59") << "frozen while the panel shows";
    EXPECT_EQ(flow.Label("ResultClearTime"), "24:00:02");
}

} // namespace

#include "engine/platform/HeadlessApp.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Probe.h"
#include "engine/platform/Splash.h"
#include "engine/platform/TouchLog.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using Engine::HeadlessApp;
using Engine::Input;
using Engine::TouchPhase;

// Records, in each Update, the first touch's phase as the game sees it.
class TouchWatcher : public Engine::Behaviour {
public:
    std::vector<TouchPhase> phases;
    int updates = 0;

protected:
    void Update() override
    {
        ++updates;
        if (Input::TouchCount() > 0) {
            phases.push_back(Input::GetTouch(0).phase);
        }
    }
};

class HeadlessAppTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::Time::Reset();
        Input::Reset();
        Engine::TouchLog::Clear();
        Engine::Tweens::KillAll();
    }

    Engine::Scene scene;
    TouchWatcher& watcher = scene.CreateObject("Watcher").AddComponent<TouchWatcher>();
};

TEST_F(HeadlessAppTest, LoadsTheSceneOnTheFirstStepAndRunsOneUpdatePerFrame)
{
    HeadlessApp app(scene);
    EXPECT_FALSE(scene.IsLoaded());
    app.StepFrames(3);
    EXPECT_TRUE(scene.IsLoaded());
    EXPECT_EQ(watcher.updates, 3);
    EXPECT_EQ(Engine::Time::FrameCount(), 3u);
    EXPECT_FLOAT_EQ(Engine::Time::DeltaTime(), 1.0f / 60.0f) << "the default frame time";
}

TEST_F(HeadlessAppTest, PointerEventsBetweenFramesReachUpdatesOfTheNextFrameAndTheTouchLog)
{
    HeadlessApp app(scene);
    app.Step();
    Input::PointerDown(3, {100, 200});
    app.Step();
    Input::PointerMove(3, {130, 260});
    app.Step();
    app.Step(); // held still: stationary, not logged
    Input::PointerUp(3, {130, 260});
    app.Step();
    EXPECT_EQ(watcher.phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Stationary,
                                                       TouchPhase::Ended}));
    EXPECT_EQ(Engine::Probe::Query("touches"),
              "[{\"frame\":2,\"id\":3,\"phase\":\"began\",\"x\":100,\"y\":200},"
              "{\"frame\":3,\"id\":3,\"phase\":\"moved\",\"x\":130,\"y\":260},"
              "{\"frame\":5,\"id\":3,\"phase\":\"ended\",\"x\":130,\"y\":260}]");
}

TEST_F(HeadlessAppTest, TheTouchLogKeepsTheLatestEntriesOldestFirstOnceFull)
{
    HeadlessApp app(scene);
    app.Step();
    Input::PointerDown(1, {0, 0});
    const std::size_t moves = Engine::TouchLog::Capacity + 40;
    for (std::size_t i = 1; i <= moves; ++i) {
        app.Step();
        Input::PointerMove(1, {static_cast<float>(i), 0});
    }
    app.Step();
    // Frame 2 logged the touch beginning, frames 3 to moves + 2 its moves.
    const std::vector<Engine::TouchLog::Entry> entries = Engine::TouchLog::Entries();
    ASSERT_EQ(entries.size(), Engine::TouchLog::Capacity);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::uint64_t frame = moves + 3 - Engine::TouchLog::Capacity + i;
        EXPECT_EQ(entries[i].frame, frame) << "entry " << i;
        EXPECT_EQ(entries[i].touch.position.x, static_cast<float>(frame - 2)) << "entry " << i;
    }

    Engine::TouchLog::Clear();
    Input::PointerUp(1, {0, 0});
    app.Step();
    ASSERT_EQ(Engine::TouchLog::Entries().size(), 1u) << "a cleared log starts again";
    EXPECT_EQ(Engine::TouchLog::Entries()[0].touch.phase, TouchPhase::Ended);
}

TEST_F(HeadlessAppTest, AdvancesTweensAndDelayedCallsInTheLatePhase)
{
    HeadlessApp app(scene, {}, 0.1f);
    int calls = 0;
    app.Step();
    Engine::Tweens::DelayedCall(watcher, 0.25f, [&calls] { ++calls; });
    app.StepFrames(2);
    EXPECT_EQ(calls, 0);
    app.StepFrames(6);
    EXPECT_EQ(calls, 1);
}

TEST_F(HeadlessAppTest, RunStepsTheFrameLimitAndSetsTheScreenSizeGiven)
{
    Engine::AppOptions options;
    options.frames = 4;
    options.size = glm::ivec2(300, 500);
    EXPECT_EQ(HeadlessApp(scene, options).Run(), 0);
    EXPECT_EQ(watcher.updates, 4);
    EXPECT_EQ(Engine::Screen::Width(), 300);
    EXPECT_EQ(Engine::Screen::Height(), 500);
    EXPECT_TRUE(Engine::Splash::IsFinished()); // no splash without a page
}

} // namespace

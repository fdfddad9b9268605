#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <vector>

namespace {

using Engine::Ease;
using Engine::Scene;
using Engine::SceneObject;
using Engine::TweenHandle;
using Engine::Tweens;

// A scene with one owner object; the shared runner is emptied around each test.
class TweenRunnerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Tweens::KillAll();
        scene.Load();
    }
    void TearDown() override { Tweens::KillAll(); }

    // Advances once per frame time given.
    static void Frames(std::initializer_list<float> frameTimes)
    {
        for (const float frameTime : frameTimes) {
            Tweens::Advance(frameTime);
        }
    }

    Scene scene;
    SceneObject& owner = scene.CreateObject("Owner");
};

// Starts a tween from its Update in a chosen frame, as game code does.
class Starter : public Engine::Behaviour {
public:
    std::function<void()> start;
    std::uint64_t startFrame = 0;

protected:
    void Update() override
    {
        if (Engine::Time::FrameCount() == startFrame && start) {
            start();
        }
    }
};

struct CompletionCase {
    float duration;
    float frameTime;
    std::uint64_t expectedFrame; // the tween starts in frame 1
};

void PrintTo(const CompletionCase& c, std::ostream* out)
{
    *out << c.duration << " s in frames of " << c.frameTime << " s";
}

class CompletionFrameTest : public ::testing::TestWithParam<CompletionCase> {};

TEST_P(CompletionFrameTest, CompletesOnceInALaterFrameThanItStarted)
{
    Tweens::KillAll();
    Engine::Time::Reset();
    Scene scene;
    Starter& starter = scene.CreateObject("Starter").AddComponent<Starter>();
    scene.Load();
    Engine::FrameLoop loop(scene);
    loop.AddStep(Engine::FrameLoop::Phase::Late, [](float dt) { Tweens::Advance(dt); });

    std::vector<std::uint64_t> completedIn;
    starter.startFrame = 1;
    starter.start = [&] {
        Tweens::Float(starter, 0.0f, 1.0f, GetParam().duration, nullptr).OnComplete([&] {
            completedIn.push_back(Engine::Time::FrameCount());
        });
        EXPECT_TRUE(completedIn.empty()) << "never inside the call that starts it";
    };
    for (int frame = 0; frame < 8; ++frame) {
        loop.RunFrame(GetParam().frameTime);
    }
    EXPECT_EQ(completedIn, std::vector<std::uint64_t>{GetParam().expectedFrame});
    Tweens::KillAll();
}

INSTANTIATE_TEST_SUITE_P(Durations, CompletionFrameTest,
                         ::testing::Values(CompletionCase{0.0f, 0.25f, 2}, CompletionCase{0.5f, 0.25f, 3},
                                           CompletionCase{0.6f, 0.25f, 4}, CompletionCase{0.1f, 1.0f, 2}));

TEST_F(TweenRunnerTest, FloatTweenLandsExactlyOnItsEndValueWhateverTheFrames)
{
    // 800 + (123.4 - 800) * 1 is 123.400024 in floats; the end must be 123.4 anyway.
    for (const Ease ease : {Ease::Linear, Ease::InOutQuad, Ease::Spring}) {
        std::vector<float> values;
        Tweens::Float(owner, 800.0f, 123.4f, 0.5f, [&](float value) { values.push_back(value); }).SetEase(ease);
        Frames({0.0f, 0.013f, 0.2f, 0.001f, 0.17f, 0.09f, 0.3f, 0.3f});
        ASSERT_FALSE(values.empty());
        EXPECT_EQ(values.back(), 123.4f);
        EXPECT_EQ(values.size(), 6u) << "one value per frame until the end, none after";
        if (ease == Ease::Spring) {
            EXPECT_LT(*std::min_element(values.begin(), values.end()), 123.4f) << "the spring overshoots";
        } else {
            EXPECT_TRUE(std::is_sorted(values.rbegin(), values.rend()));
            EXPECT_LE(values.front(), 800.0f);
        }
    }
}

TEST_F(TweenRunnerTest, DestroyedOwnerStopsItsTweensAndDelayedCallsSilently)
{
    int sets = 0;
    int callbacks = 0;
    TweenHandle tween = Tweens::Float(owner, 0.0f, 1.0f, 1.0f, [&](float) { ++sets; }).OnComplete([&] {
        ++callbacks;
    });
    Tweens::DelayedCall(owner, 0.5f, [&] { ++callbacks; });
    Frames({0.1f, 0.1f});
    ASSERT_EQ(sets, 1);

    scene.Destroy(owner);
    EXPECT_FALSE(tween.IsActive());
    Frames({0.1f});
    scene.FlushDestroyed(); // the owner's memory is gone now
    Frames({1.0f, 1.0f});
    EXPECT_EQ(sets, 1);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
    tween.Kill(true); // a handle to a dropped tween does nothing
    EXPECT_EQ(callbacks, 0);
}

TEST_F(TweenRunnerTest, TweensOfASceneThatIsGoneStopSilently)
{
    int calls = 0;
    {
        Scene doomed;
        SceneObject& object = doomed.CreateObject("Object");
        doomed.Load();
        Tweens::RotateAround(object.GetTransform(), {0, 1, 0}, 90.0f, 0.2f).OnComplete([&] { ++calls; });
        Tweens::DelayedCall(object, 0.0f, [&] { ++calls; });
        Frames({0.1f});
    }
    Frames({0.1f, 0.1f, 0.1f});
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenRunnerTest, DelayedCallRunsOnceAfterItsTimeEvenWhenTheOwnerIsHidden)
{
    std::vector<int> calledAfterFrame;
    int frame = 0;
    Tweens::DelayedCall(owner, 0.6f, [&] { calledAfterFrame.push_back(frame); });
    owner.SetActive(false);
    for (frame = 1; frame <= 6; ++frame) {
        Tweens::Advance(0.25f);
    }
    // Frame 1 only takes it in; 0.25 + 0.25 + 0.25 passes 0.6 in frame 4.
    EXPECT_EQ(calledAfterFrame, std::vector<int>{4});
}

TEST_F(TweenRunnerTest, StartDelayHoldsTheTweenAndItsLeftoverCountsAsProgress)
{
    std::vector<float> values;
    Tweens::Float(owner, 0.0f, 1.0f, 0.4f, [&](float value) { values.push_back(value); }).SetDelay(0.2f);
    Frames({0.1f, 0.15f});
    EXPECT_TRUE(values.empty()) << "nothing is set while the delay runs";
    Frames({0.15f}); // 0.05 of the delay left; 0.1 of the tween's time
    ASSERT_EQ(values.size(), 1u);
    EXPECT_NEAR(values[0], 0.25f, 1e-5f);
    Frames({0.5f});
    EXPECT_EQ(values.back(), 1.0f);
}

TEST_F(TweenRunnerTest, KillStopsWhereItIsOrCompletesAtOnce)
{
    float stoppedValue = -1.0f;
    int stoppedCallbacks = 0;
    TweenHandle stopped = Tweens::Float(owner, 0.0f, 1.0f, 1.0f, [&](float value) { stoppedValue = value; })
                              .OnComplete([&] { ++stoppedCallbacks; });
    float completedValue = -1.0f;
    int completedCallbacks = 0;
    TweenHandle completed = Tweens::Float(owner, 0.0f, 1.0f, 1.0f, [&](float value) { completedValue = value; })
                                .OnComplete([&] { ++completedCallbacks; });
    Frames({0.1f, 0.5f});

    stopped.Kill();
    completed.Kill(true);
    EXPECT_FLOAT_EQ(stoppedValue, 0.5f);
    EXPECT_EQ(completedValue, 1.0f);
    EXPECT_EQ(completedCallbacks, 1) << "completing runs the callback now";
    EXPECT_FALSE(stopped.IsActive());
    EXPECT_FALSE(completed.IsActive());

    Frames({1.0f, 1.0f});
    completed.Kill(true);
    EXPECT_FLOAT_EQ(stoppedValue, 0.5f);
    EXPECT_EQ(stoppedCallbacks, 0);
    EXPECT_EQ(completedCallbacks, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenRunnerTest, TweensStartedFromACompletionCallbackRunInLaterFrames)
{
    std::vector<int> completedInFrame;
    int frame = 0;
    std::function<void()> chain = [&] {
        completedInFrame.push_back(frame);
        if (completedInFrame.size() < 3) {
            Tweens::DelayedCall(owner, 0.0f, chain);
        }
    };
    Tweens::DelayedCall(owner, 0.0f, chain);
    // A callback that kills another tween while the runner walks its list.
    TweenHandle victim = Tweens::Float(owner, 0.0f, 1.0f, 10.0f, nullptr);
    Tweens::DelayedCall(owner, 0.0f, [&] { victim.Kill(); });
    for (frame = 1; frame <= 6; ++frame) {
        Tweens::Advance(0.016f);
    }
    EXPECT_EQ(completedInFrame, (std::vector<int>{2, 3, 4}));
    EXPECT_FALSE(victim.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

#if __cpp_exceptions // throws from the test (none in the web build)
TEST_F(TweenRunnerTest, AFailingCallbackIsLoggedAndTheOthersGoOn)
{
    Engine::LogCapture capture;
    int laterCalls = 0;
    Tweens::DelayedCall(owner, 0.0f, [] { throw std::runtime_error("broken callback"); });
    Tweens::DelayedCall(owner, 0.0f, [] { Tweens::Advance(0.1f); }); // re-entry is refused
    Tweens::DelayedCall(owner, 0.0f, [&] { ++laterCalls; });
    Frames({0.1f, 0.1f});
    EXPECT_EQ(laterCalls, 1);
    ASSERT_EQ(capture.Texts(Engine::LogType::Exception).size(), 2u);
    EXPECT_EQ(capture.Texts(Engine::LogType::Exception)[0], "broken callback");
    Frames({0.1f}); // the runner is usable again
}
#endif

} // namespace

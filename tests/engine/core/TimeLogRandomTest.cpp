#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Engine::Logger;
using Engine::LogType;

TEST(TimeTest, FrameTimeIsClampedToAThirdOfASecond)
{
    Engine::Time::Reset();
    Engine::Time::BeginFrame(0.016f);
    EXPECT_FLOAT_EQ(Engine::Time::DeltaTime(), 0.016f);
    Engine::Time::BeginFrame(5.0f); // back from the background
    EXPECT_FLOAT_EQ(Engine::Time::DeltaTime(), 1.0f / 3.0f);
    Engine::Time::BeginFrame(-1.0f);
    EXPECT_FLOAT_EQ(Engine::Time::DeltaTime(), 0.0f);
    EXPECT_EQ(Engine::Time::FrameCount(), 3u);
    EXPECT_NEAR(Engine::Time::TimeSinceStart(), 0.016 + 1.0 / 3.0, 1e-6);
}

// A measured frame time and the frame time it must count as.
struct FrameTimeCase {
    std::string name;
    float measured;
    float counted;
};

void PrintTo(const FrameTimeCase& c, std::ostream* out) { *out << c.name; }

class FrameTimeTest : public testing::TestWithParam<FrameTimeCase> {};

// What the clock measured goes through the frame loop: the clock, the time
// the loop hands its steps and the running total all agree, and stay finite.
TEST_P(FrameTimeTest, TheFrameLoopCountsAMeasuredTimeAsAUsableOne)
{
    const FrameTimeCase& c = GetParam();
    Engine::Time::Reset();
    Engine::Scene scene;
    Engine::FrameLoop loop(scene);
    std::vector<float> handed;
    loop.AddStep(Engine::FrameLoop::Phase::Late, [&handed](float seconds) { handed.push_back(seconds); });

    loop.RunFrame(0.02f);
    loop.RunFrame(c.measured);
    EXPECT_EQ(Engine::Time::DeltaTime(), c.counted);
    ASSERT_EQ(handed.size(), 2u);
    EXPECT_EQ(handed[1], c.counted) << "the steps see the counted time";
    EXPECT_EQ(Engine::Time::TimeSinceStart(), static_cast<double>(0.02f) + static_cast<double>(c.counted));

    loop.RunFrame(0.02f);
    EXPECT_EQ(Engine::Time::DeltaTime(), 0.02f) << "the next good frame counts as measured";
    EXPECT_TRUE(std::isfinite(Engine::Time::TimeSinceStart()));
    EXPECT_EQ(Engine::Time::FrameCount(), 3u);
    Engine::Time::Reset();
}

constexpr float INF = std::numeric_limits<float>::infinity();
constexpr float TINY = std::numeric_limits<float>::denorm_min();

INSTANTIATE_TEST_SUITE_P(Values, FrameTimeTest,
                         testing::Values(FrameTimeCase{"NaN", std::numeric_limits<float>::quiet_NaN(), 0.0f},
                                         FrameTimeCase{"PlusInfinity", INF, 0.0f},
                                         FrameTimeCase{"MinusInfinity", -INF, 0.0f},
                                         FrameTimeCase{"MinusOne", -1.0f, 0.0f},
                                         FrameTimeCase{"MinusTiny", -TINY, 0.0f},
                                         FrameTimeCase{"Zero", 0.0f, 0.0f},
                                         FrameTimeCase{"Tiny", TINY, TINY},
                                         FrameTimeCase{"AThirdOfASecond", 1.0f / 3.0f, 1.0f / 3.0f},
                                         FrameTimeCase{"JustOverAThird", 0.34f, 1.0f / 3.0f},
                                         FrameTimeCase{"FiveSeconds", 5.0f, 1.0f / 3.0f},
                                         FrameTimeCase{"Largest", std::numeric_limits<float>::max(), 1.0f / 3.0f}),
                         [](const testing::TestParamInfo<FrameTimeCase>& info) { return info.param.name; });

TEST(LogTest, CaptureSeesMessagesErrorsAndExceptionsWhileTheSwitchIsOn)
{
    Engine::LogCapture capture;
    Logger& logger = Logger::Default();
    logger.Log("hello");
    logger.LogError("bad");
    logger.LogException(std::runtime_error("thrown"));
    logger.SetEnabled(false);
    logger.Log("dropped");
    logger.LogError("dropped too");
    ASSERT_EQ(capture.Entries().size(), 3u);
    EXPECT_EQ(capture.Entries()[0].type, LogType::Message);
    EXPECT_EQ(capture.Entries()[1].type, LogType::Error);
    EXPECT_EQ(capture.Entries()[2].type, LogType::Exception);
    EXPECT_EQ(capture.Entries()[2].text, "thrown");
    EXPECT_FALSE(capture.Contains("dropped"));
}

TEST(LogTest, ANoticeIsWrittenWhateverTheSwitch)
{
    Engine::LogCapture capture;
    for (const bool on : {true, false}) {
        Logger::Default().SetEnabled(on);
        Logger::Default().Notice(on ? "with the log on" : "with the log off");
    }
    ASSERT_EQ(capture.Entries().size(), 2u);
    EXPECT_EQ(capture.Entries()[0].text, "with the log on");
    EXPECT_EQ(capture.Entries()[1].text, "with the log off");
    EXPECT_EQ(capture.Entries()[1].type, LogType::Message);
}

TEST(LogTest, CaptureRestoresTheSwitchWhenItEnds)
{
    {
        Engine::LogCapture capture;
        Logger::Default().SetEnabled(false);
    }
    EXPECT_TRUE(Logger::Default().Enabled());
}

TEST(RandomTest, RangeIsHalfOpenAndCoversEveryValue)
{
    Engine::Random::Seed(7);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        const int value = Engine::Random::Range(-2, 3);
        ASSERT_GE(value, -2);
        ASSERT_LT(value, 3);
        seen.insert(value);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    EXPECT_EQ(Engine::Random::Range(4, 4), 4) << "an empty range yields its lower end";
}

TEST(RandomTest, SeedingRepeatsTheSequence)
{
    Engine::Random::Seed(42);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) {
        first.push_back(Engine::Random::Range(0, 1000));
    }
    Engine::Random::Seed(42);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(Engine::Random::Range(0, 1000), first[static_cast<std::size_t>(i)]);
    }
}

} // namespace

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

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

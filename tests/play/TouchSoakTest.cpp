// Thousands of frames of random play by touch on every size: taps, drags
// in any direction and of any length, wandering drags, long presses around
// the threshold, orbits beside the cube, and touches that do not wait for
// the last turn to end.

#include "tests/play/PlaySupport.h"
#include "tests/play/TouchDriver.h"

#include "game/flow/DataManager.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>

namespace {

using namespace PlayTest;
using Glimmet::CubeType;
using Glimmet::Face;
using Mode = Glimmet::RotateController::Mode;
using Kind = TestSupport::EventKind;

constexpr std::uint64_t FRAMES_PER_SIZE = 5000;

class TouchSoakTest : public testing::TestWithParam<CubeType> {
protected:
    TouchSoakTest() : random(1234u + static_cast<unsigned>(GetParam()))
    {
        Engine::Random::Seed(99);
        driver.Objects().dataManager->SetShuffleCount(25);
        driver.EnterTitle();
        driver.EnterGame();
        driver.Step();
    }
    ~TouchSoakTest() override { EXPECT_EQ(driver.LoggedExceptions(), ""); }

    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }
    float Between(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); }

    // A point in the plane of a random sticker of the face, some sticker
    // widths from its centre in any direction.
    glm::vec2 Around(const Engine::Transform& sticker, float widths)
    {
        const float angle = Between(0.0f, 6.2831853f);
        const glm::vec3 offset = (sticker.Right() * std::cos(angle) + sticker.Up() * std::sin(angle)) *
                                 (widths * driver.SelectedCube().BlockSpace());
        return touch.ScreenPoint(sticker.Position() + offset);
    }

    const Engine::Transform& PressRandomSticker()
    {
        const auto face = static_cast<Face>(Pick(6));
        if (Pick(3) != 0) {
            touch.Face(face); // else the view an earlier orbit left
        }
        const int n = driver.SelectedCube().CubeSize();
        const Engine::Transform& sticker = touch.Sticker(face, Pick(n), Pick(n));
        touch.Press(touch.ScreenPoint(sticker.Position()));
        driver.Step();
        return sticker;
    }

    void OneGesture()
    {
        switch (Pick(6)) {
        case 0: { // tap
            PressRandomSticker();
            driver.Step(Pick(8));
            break;
        }
        case 1: { // straight drag of any length
            const Engine::Transform& sticker = PressRandomSticker();
            touch.MoveTo(Around(sticker, Between(0.1f, 3.0f)), 1 + Pick(4));
            break;
        }
        case 2: { // wandering drag, maybe back to the middle
            const Engine::Transform& sticker = PressRandomSticker();
            for (int i = 0, moves = 2 + Pick(3); i < moves; ++i) {
                touch.MoveTo(Around(sticker, Between(0.0f, 2.5f)), 1 + Pick(3));
            }
            break;
        }
        case 3: { // held around the long-press threshold (120 frames)
            const Engine::Transform& sticker = PressRandomSticker();
            driver.Step(110 + Pick(25));
            if (Pick(3) == 0) {
                touch.MoveTo(Around(sticker, Between(0.5f, 2.0f)), 1);
            }
            break;
        }
        case 4: { // orbit beside the cube
            touch.Press(TouchDriver::BesideTheCube());
            driver.Step();
            touch.MoveTo(TouchDriver::BesideTheCube() + glm::vec2(Between(-300.0f, 300.0f), Between(-200.0f, 200.0f)),
                         1 + Pick(5));
            break;
        }
        default: { // impatient: after a drag or a long press, touch again at once
            const Engine::Transform& first = PressRandomSticker();
            if (Pick(2) == 0) {
                touch.MoveTo(Around(first, Between(0.0f, 2.0f)), 1);
            } else {
                driver.Step(125);
            }
            touch.Lift();
            driver.Step(1 + Pick(6));
            const Engine::Transform& second = PressRandomSticker();
            driver.Step(Pick(30));
            touch.MoveTo(Around(second, Between(0.0f, 2.0f)), 1 + Pick(3));
            break;
        }
        }
        touch.Lift();
        driver.Step();
    }

    PlayDriver driver{{GetParam(), false}};
    TouchDriver touch{driver};
    std::mt19937 random;
};

TEST_P(TouchSoakTest, RandomPlayNeverSticksAndKeepsBlocksAndBufferAlike)
{
    const std::uint64_t start = Engine::Time::FrameCount();
    int gestures = 0;
    int completions = 0;
    while (Engine::Time::FrameCount() - start < FRAMES_PER_SIZE) {
        OneGesture();
        ++gestures;
        const std::string when = "after gesture " + std::to_string(gestures);
        if (driver.Events().Count(Kind::CubeComplete) > completions) {
            // Solved by chance: locked for good, as it should; play again.
            driver.StepUntilRested();
            ASSERT_EQ(touch.Controller().RotateMode(), Mode::Lock) << when;
            completions = driver.Events().Count(Kind::CubeComplete);
            driver.ExitGame();
            driver.EnterTitle();
            driver.EnterGame();
            driver.Step();
        }
        touch.StepUntilIdle(120);
        ASSERT_EQ(touch.Controller().RotateMode(), Mode::Idle) << when;
        ASSERT_TRUE(touch.WidgetsAtRest()) << when;
        ASSERT_TRUE(BlocksMatchBuffer(driver.SelectedCube())) << when;
    }
    EXPECT_GT(driver.Events().Count(Kind::BlockRotationStart), gestures / 6) << "the play turned layers";
    EXPECT_GT(driver.Events().Count(Kind::BlockRotationFinish),
              driver.Events().Count(Kind::BlockRotationStart))
        << "and the whole cube";
}

INSTANTIATE_TEST_SUITE_P(AllSizes, TouchSoakTest, testing::ValuesIn(CUBE_TYPES), CubeTypeName);

} // namespace

#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Engine::Input;
using Engine::Touch;
using Engine::TouchPhase;

// Input is process-wide: every test starts and ends with a clean state.
class InputTest : public ::testing::Test {
protected:
    InputTest() { Clean(); }
    ~InputTest() override { Clean(); }

    static void Clean()
    {
        Input::Reset();
        Input::SetMultiTouchEnabled(true);
    }

    static std::vector<int> FingerIds()
    {
        std::vector<int> ids;
        for (int i = 0; i < Input::TouchCount(); ++i) {
            ids.push_back(Input::GetTouch(i).fingerId);
        }
        return ids;
    }
};

// One frame of a script: the events that arrive before it, and what the
// first touch looks like in it (count 0: no touch at all).
struct Frame {
    std::function<void()> events;
    int count;
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};
};

struct ScriptCase {
    std::string name;
    std::vector<Frame> frames;
};

void PrintTo(const ScriptCase& c, std::ostream* out) { *out << c.name; }

class InputScriptTest : public InputTest, public ::testing::WithParamInterface<ScriptCase> {};

TEST_P(InputScriptTest, FramesReportTheExpectedTouch)
{
    int frameNumber = 0;
    for (const Frame& frame : GetParam().frames) {
        ++frameNumber;
        SCOPED_TRACE("frame " + std::to_string(frameNumber));
        if (frame.events) {
            frame.events();
        }
        Input::BeginFrame();
        ASSERT_EQ(Input::TouchCount(), frame.count);
        if (frame.count == 0) {
            continue;
        }
        const Touch touch = Input::GetTouch(0);
        EXPECT_EQ(touch.phase, frame.phase);
        EXPECT_EQ(touch.position, frame.position);
        EXPECT_EQ(touch.deltaPosition, frame.delta);
    }
}

constexpr int Finger = 7;

void Down(glm::vec2 position) { Input::PointerDown(Finger, position); }
void Move(glm::vec2 position) { Input::PointerMove(Finger, position); }
void Up(glm::vec2 position) { Input::PointerUp(Finger, position); }

INSTANTIATE_TEST_SUITE_P(
    Scripts, InputScriptTest,
    ::testing::Values(
        ScriptCase{"DragAcrossFrames",
                   {{[] { Down({10, 20}); }, 1, TouchPhase::Began, {10, 20}, {0, 0}},
                    {nullptr, 1, TouchPhase::Stationary, {10, 20}, {0, 0}},
                    {[] { Move({15, 25}); }, 1, TouchPhase::Moved, {15, 25}, {5, 5}},
                    // Moves within one frame add up.
                    {[] { Move({20, 25}); Move({30, 40}); }, 1, TouchPhase::Moved, {30, 40}, {15, 15}},
                    {[] { Move({30, 40}); }, 1, TouchPhase::Moved, {30, 40}, {0, 0}},
                    {[] { Up({31, 42}); }, 1, TouchPhase::Ended, {31, 42}, {1, 2}},
                    {nullptr, 0}}},
        ScriptCase{"TapBetweenTwoFramesIsNeverLost",
                   {{[] { Down({5, 6}); Up({5, 6}); }, 1, TouchPhase::Began, {5, 6}, {0, 0}},
                    {nullptr, 1, TouchPhase::Ended, {5, 6}, {0, 0}},
                    {nullptr, 0}}},
        ScriptCase{"WholeDragBetweenTwoFramesKeepsTheDownPosition",
                   {{[] { Down({0, 0}); Move({10, 0}); Up({12, 3}); }, 1, TouchPhase::Began, {0, 0}, {0, 0}},
                    {nullptr, 1, TouchPhase::Ended, {12, 3}, {12, 3}},
                    {nullptr, 0}}},
        ScriptCase{"DoubleTapBetweenTwoFrames",
                   {{[] { Down({1, 1}); Up({1, 1}); Down({2, 2}); Up({2, 2}); }, 1, TouchPhase::Began, {1, 1}, {0, 0}},
                    {nullptr, 1, TouchPhase::Ended, {1, 1}, {0, 0}},
                    {nullptr, 1, TouchPhase::Began, {2, 2}, {0, 0}},
                    {nullptr, 1, TouchPhase::Ended, {2, 2}, {0, 0}},
                    {nullptr, 0}}},
        ScriptCase{"LiftAndPressAgainBetweenTwoFrames",
                   {{[] { Down({1, 1}); }, 1, TouchPhase::Began, {1, 1}, {0, 0}},
                    {[] { Up({1, 1}); Down({8, 9}); }, 1, TouchPhase::Ended, {1, 1}, {0, 0}},
                    {nullptr, 1, TouchPhase::Began, {8, 9}, {0, 0}}}},
        ScriptCase{"CancelKeepsTheLastPosition",
                   {{[] { Down({3, 4}); }, 1, TouchPhase::Began, {3, 4}, {0, 0}},
                    {[] { Move({6, 4}); Input::PointerCancel(Finger); }, 1, TouchPhase::Canceled, {6, 4}, {3, 0}},
                    {[] { Up({9, 9}); }, 0}}},
        ScriptCase{"StrayMovesAndLiftsAreIgnored",
                   {{[] { Move({1, 1}); Up({1, 1}); Input::PointerCancel(Finger); }, 0},
                    {[] { Down({2, 2}); Down({3, 3}); }, 1, TouchPhase::Began, {2, 2}, {0, 0}},
                    {nullptr, 1, TouchPhase::Stationary, {2, 2}, {0, 0}}}},
        ScriptCase{"MouseLeftButtonIsOneFinger",
                   {{[] { Input::MouseMove({1, 1}); }, 0},
                    {[] { Input::MouseButton(true, {2, 3}); }, 1, TouchPhase::Began, {2, 3}, {0, 0}},
                    {[] { Input::MouseMove({5, 7}); Input::MouseButton(true, {5, 7}); }, 1, TouchPhase::Moved, {5, 7},
                     {3, 4}},
                    {[] { Input::MouseButton(false, {6, 7}); }, 1, TouchPhase::Ended, {6, 7}, {1, 0}},
                    {[] { Input::MouseMove({9, 9}); Input::MouseButton(false, {9, 9}); }, 0}}},
        ScriptCase{"MouseClickBetweenTwoFrames",
                   {{[] { Input::MouseButton(true, {4, 4}); Input::MouseButton(false, {4, 4}); }, 1, TouchPhase::Began,
                     {4, 4}, {0, 0}},
                    {nullptr, 1, TouchPhase::Ended, {4, 4}, {0, 0}},
                    {nullptr, 0}}}),
    [](const ::testing::TestParamInfo<ScriptCase>& info) { return info.param.name; });

TEST_F(InputTest, MouseReportsItsOwnFingerId)
{
    Input::MouseButton(true, {1, 1});
    Input::BeginFrame();
    EXPECT_EQ(FingerIds(), std::vector<int>{Input::MousePointerId});
}

TEST_F(InputTest, MultiTouchReportsEveryFingerInTheOrderTheyWentDown)
{
    Input::PointerDown(3, {1, 1});
    Input::PointerDown(1, {2, 2});
    Input::BeginFrame();
    EXPECT_EQ(FingerIds(), (std::vector<int>{3, 1}));
    Input::PointerUp(3, {1, 1});
    Input::PointerMove(1, {4, 2});
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    Input::BeginFrame();
    EXPECT_EQ(FingerIds(), std::vector<int>{1});
    EXPECT_THROW(Input::GetTouch(1), std::out_of_range);
    EXPECT_THROW(Input::GetTouch(-1), std::out_of_range);
}

TEST_F(InputTest, WithoutMultiTouchOnlyTheFirstFingerIsReported)
{
    Input::SetMultiTouchEnabled(false);
    Input::PointerDown(1, {1, 1});
    Input::PointerDown(2, {2, 2});
    Input::BeginFrame();
    EXPECT_EQ(FingerIds(), std::vector<int>{1});

    // The second finger stays ignored, also after the first one lifts.
    Input::PointerMove(2, {3, 3});
    Input::PointerUp(1, {1, 1});
    Input::BeginFrame();
    EXPECT_EQ(FingerIds(), std::vector<int>{1});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Input::PointerUp(2, {3, 3});
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);

    Input::PointerDown(2, {5, 5});
    Input::BeginFrame();
    EXPECT_EQ(FingerIds(), std::vector<int>{2});
}

TEST_F(InputTest, WithoutMultiTouchAFingerThatGoesDownAsTheFirstLiftsIsNotLost)
{
    Input::SetMultiTouchEnabled(false);
    Input::PointerDown(1, {1, 1});
    Input::BeginFrame();
    Input::PointerUp(1, {1, 1});
    Input::PointerDown(2, {6, 6});
    Input::PointerUp(2, {6, 6});
    Input::BeginFrame();
    EXPECT_EQ(FingerIds(), std::vector<int>{1});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);

    Input::BeginFrame();
    ASSERT_EQ(FingerIds(), std::vector<int>{2});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(6, 6));
    Input::BeginFrame();
    ASSERT_EQ(FingerIds(), std::vector<int>{2});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(InputTest, SwitchingMultiTouchOffWhileFingersAreDownKeepsOnlyTheFirst)
{
    Input::PointerDown(1, {1, 1});
    Input::PointerDown(2, {2, 2});
    Input::BeginFrame();
    Input::SetMultiTouchEnabled(false);
    EXPECT_EQ(FingerIds(), std::vector<int>{1});

    Input::PointerMove(2, {3, 3});
    Input::PointerUp(1, {1, 1});
    Input::BeginFrame();
    EXPECT_EQ(FingerIds(), std::vector<int>{1});
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, ResetForgetsTouchesQueuedEventsAndTheHeldMouseButton)
{
    Input::PointerDown(1, {1, 1});
    Input::BeginFrame();
    Input::PointerDown(2, {2, 2});
    Input::MouseButton(true, {3, 3});
    Input::Reset();
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);

    // Stale lifts of forgotten fingers change nothing; the mouse can press again.
    Input::PointerUp(1, {1, 1});
    Input::MouseButton(true, {4, 4});
    Input::BeginFrame();
    EXPECT_EQ(FingerIds(), std::vector<int>{Input::MousePointerId});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
}

// A position no platform should send: one coordinate not finite.
struct BadPosition {
    std::string name;
    glm::vec2 position;
};

void PrintTo(const BadPosition& c, std::ostream* out) { *out << c.name; }

class BadPositionTest : public InputTest, public ::testing::WithParamInterface<BadPosition> {
protected:
    // The first touch of this frame is finite in every field.
    static ::testing::AssertionResult FirstTouchFinite()
    {
        const Touch touch = Input::GetTouch(0);
        for (float value : {touch.position.x, touch.position.y, touch.deltaPosition.x, touch.deltaPosition.y}) {
            if (!std::isfinite(value)) {
                return ::testing::AssertionFailure() << "a touch field is " << value;
            }
        }
        return ::testing::AssertionSuccess();
    }
};

TEST_P(BadPositionTest, ADownThereIsDroppedAndTheFingersLaterEventsAreStrays)
{
    const glm::vec2 bad = GetParam().position;
    Input::SetMultiTouchEnabled(false);
    Input::PointerDown(1, bad);
    Input::PointerDown(2, {4, 4}); // the one reported finger is free for another
    Input::BeginFrame();
    ASSERT_EQ(FingerIds(), std::vector<int>{2});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Input::PointerUp(2, {4, 4});
    Input::BeginFrame();
    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 0);

    // The dropped finger's finite moves and lift are ignored: it never began.
    Input::PointerMove(1, {5, 5});
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
    Input::PointerUp(1, {5, 5});
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);

    Input::MouseButton(true, bad);
    Input::MouseMove({6, 6});
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0) << "the mouse pressed at the bad position";
    Input::MouseButton(false, {6, 6});
    Input::MouseButton(true, {7, 8});
    Input::BeginFrame();
    ASSERT_EQ(FingerIds(), std::vector<int>{Input::MousePointerId});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(7, 8));
}

TEST_P(BadPositionTest, AMoveThereIsDroppedAndALiftThereLiftsWhereTheFingerWas)
{
    const glm::vec2 bad = GetParam().position;
    Input::PointerDown(1, {10, 20});
    Input::PointerMove(1, bad); // waits for the next frame behind the down
    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary) << "the bad move is gone";
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(10, 20));
    EXPECT_TRUE(FirstTouchFinite());

    Input::PointerMove(1, bad);
    Input::PointerMove(1, {15, 25});
    Input::PointerMove(1, bad);
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(15, 25));
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(5, 5));

    Input::PointerUp(1, bad);
    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(15, 25));
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(0, 0));
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0) << "the finger is not left down";
}

constexpr float INF = std::numeric_limits<float>::infinity();
constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(Values, BadPositionTest,
                         ::testing::Values(BadPosition{"NaNX", {NOT_A_NUMBER, 5}},
                                           BadPosition{"NaNY", {5, NOT_A_NUMBER}},
                                           BadPosition{"PlusInfinityX", {INF, 5}},
                                           BadPosition{"MinusInfinityY", {5, -INF}},
                                           BadPosition{"BothNaN", {NOT_A_NUMBER, NOT_A_NUMBER}}),
                         [](const ::testing::TestParamInfo<BadPosition>& info) { return info.param.name; });

TEST_F(InputTest, AMoveWhoseMovementWouldBeInfiniteIsDropped)
{
    const float far = std::numeric_limits<float>::max();
    Input::PointerDown(1, {-far, 0});
    Input::BeginFrame();
    Input::PointerMove(1, {far, 0}); // both finite; the difference is not
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(-far, 0));
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(0, 0));
    Input::PointerUp(1, {far, 0});
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(-far, 0));
}

TEST_F(InputTest, ResetKeepsTheMultiTouchSwitch)
{
    // The game switches multi-touch off once; losing focus must not undo that.
    Input::SetMultiTouchEnabled(false);
    Input::Reset();
    EXPECT_FALSE(Input::MultiTouchEnabled());
    Input::PointerDown(1, {1, 1});
    Input::PointerDown(2, {2, 2});
    Input::BeginFrame();
    EXPECT_EQ(FingerIds(), std::vector<int>{1});
}

} // namespace

namespace {

TEST_F(InputTest, BackRequestsBetweenFramesAreOneRequestInTheNextFrameOnly)
{
    EXPECT_FALSE(Input::BackRequested());
    Input::RequestBack();
    EXPECT_FALSE(Input::BackRequested()) << "seen from the next frame on";
    Input::RequestBack();
    Input::BeginFrame();
    EXPECT_TRUE(Input::BackRequested());
    Input::BeginFrame();
    EXPECT_FALSE(Input::BackRequested()) << "two presses before one frame are one request";
}

TEST_F(InputTest, OnlyTheFirstTakerGetsTheBackRequest)
{
    Input::RequestBack();
    Input::BeginFrame();
    EXPECT_TRUE(Input::TakeBack());
    EXPECT_FALSE(Input::TakeBack());
    EXPECT_FALSE(Input::BackRequested());

    Input::RequestBack();
    Input::Reset();
    Input::BeginFrame();
    EXPECT_FALSE(Input::TakeBack()) << "a reset forgets a queued request";
}

} // namespace

// The completion panel on the real scene: it opens on completion with the
// result, plays its entry animation on the game clock, shields the cube,
// and opens once per completion.

#include "tests/play/FlowDriver.h"

#include "game/flow/DataManager.h"
#include "game/ui/PanelComplete.h"

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace PlayTest;
using Glimmet::CubeType;
using Glimmet::PanelComplete;

// Where the entry animation starts the heading and the OK button (anchored
// Y): off the screen, above and below it.
constexpr float HEADING_START_Y = 800.0f;
constexpr float OK_BUTTON_START_Y = -800.0f;

class CompletePanelTest : public testing::Test {
protected:
    CompletePanelTest()
    {
        Engine::Random::Seed(5);
        flow.StartGame(CubeType::Cube2X2X2, 1);
    }
    ~CompletePanelTest() override { EXPECT_EQ(driver.LoggedExceptions(), ""); }

    PanelComplete& Panel() const { return *driver.Objects().panelComplete; }
    glm::vec2 HeadingAt() const { return Panel().textCongraturations->GetRectTransform()->AnchoredPosition(); }
    glm::vec2 OkAt() const { return Panel().okButton->GetRectTransform()->AnchoredPosition(); }
    float MaskAlpha() const { return Panel().imageMask->Color().w; }
    // Solves the cube and steps to the frame the panel opens in.
    void Solve()
    {
        flow.UndoLastScrambleMove();
        flow.StepUntilCompletePanel();
    }

    PlayDriver driver{{CubeType::Cube3X3X3, false}};
    FlowDriver flow{driver};
};

TEST_F(CompletePanelTest, HiddenUntilTheCubeIsSolved)
{
    EXPECT_FALSE(Panel().IsShown());
    EXPECT_FALSE(flow.IsActive("CompletePanel"));
    driver.Step(60);
    EXPECT_FALSE(Panel().IsShown());
}

TEST_F(CompletePanelTest, TheEntryAnimationFollowsItsTimetable)
{
    const float restingAlpha = Panel().ImageMaskAlpha();
    const float headingRest = Panel().TextCongraturationsPositionY();
    const float okRest = Panel().OkButtonPositionY();
    ASSERT_GT(restingAlpha, 0.0f);
    Solve();
    // The frame it opened in has already advanced the tweens once.
    EXPECT_LT(MaskAlpha(), restingAlpha * 0.05f);
    EXPECT_EQ(HeadingAt(), glm::vec2(0.0f, HEADING_START_Y));
    EXPECT_EQ(OkAt(), glm::vec2(0.0f, OK_BUTTON_START_Y));

    float lowestHeading = HeadingAt().y;
    float highestOk = OkAt().y;
    // Frame by frame for three seconds, t counted from the opening frame.
    for (int frame = 1; frame <= 180; ++frame) {
        driver.Step();
        const float t = static_cast<float>(frame) / 60.0f;
        lowestHeading = std::min(lowestHeading, HeadingAt().y);
        highestOk = std::max(highestOk, OkAt().y);
        EXPECT_EQ(HeadingAt().x, 0.0f);
        EXPECT_EQ(OkAt().x, 0.0f);
        if (t < 0.49f) {
            EXPECT_EQ(HeadingAt().y, HEADING_START_Y) << "t " << t;
        }
        if (t < 0.98f) {
            EXPECT_LT(MaskAlpha(), restingAlpha) << "t " << t;
        }
        if (t < 1.99f) {
            EXPECT_EQ(OkAt().y, OK_BUTTON_START_Y) << "t " << t;
        }
        if (t > 1.02f) {
            EXPECT_FLOAT_EQ(MaskAlpha(), restingAlpha) << "t " << t;
            EXPECT_FLOAT_EQ(HeadingAt().y, headingRest) << "t " << t;
        }
        if (t > 2.52f) {
            EXPECT_FLOAT_EQ(OkAt().y, okRest) << "t " << t;
        }
    }
    // Springs: each overshoots its resting place on the way in.
    EXPECT_LT(lowestHeading, headingRest - 50.0f);
    EXPECT_GT(highestOk, okRest + 50.0f);
}

TEST_F(CompletePanelTest, TheHeadingAndTheOkButtonStartOffTheScreen)
{
    // The animation's start positions put the heading above the screen's
    // top edge and the OK button below its bottom edge.
    Solve();
    const Engine::Rect heading = Panel().textCongraturations->GetRectTransform()->ScreenRect();
    const Engine::Rect ok = Panel().okButton->GetRectTransform()->ScreenRect();
    EXPECT_GE(heading.min.y, static_cast<float>(Engine::Screen::Height()));
    EXPECT_LE(ok.Max().y, 0.0f);
    // An OK button off the screen cannot be pressed before it lands.
    flow.TapAt({ok.Center().x, 2.0f});
    EXPECT_EQ(flow.State(), "game");
}

TEST_F(CompletePanelTest, WhileShownItTakesEveryTouchSoTheCubeStaysStill)
{
    Solve();
    EXPECT_TRUE(flow.CoversTheScreen("CompleteMask")) << "from the frame it opens in";
    driver.Step(200);
    EXPECT_TRUE(flow.CoversTheScreen("CompleteMask")) << "at rest";
    const glm::vec2 sticker = flow.Touch().ScreenPoint(flow.Touch().Sticker(Glimmet::Face::Front, 0, 0).Position());
    flow.Touch().Press(sticker);
    driver.Step();
    EXPECT_TRUE(Engine::EventSystem::Current()->IsPointerOverGameObject());
    flow.Touch().Lift();
    driver.Step();
}

TEST_F(CompletePanelTest, AnotherCompletionWhileShownChangesNothing)
{
    Solve();
    driver.Step(40);
    const glm::vec2 heading = HeadingAt();
    const float alpha = MaskAlpha();
    Panel().OnCubeComplete();
    EXPECT_EQ(HeadingAt(), heading) << "Show on a shown panel does not replay the animation";
    EXPECT_EQ(MaskAlpha(), alpha);
}

TEST_F(CompletePanelTest, EachOpeningReplaysTheAnimationFromItsStart)
{
    Solve();
    driver.Step(200);
    Panel().Hide();
    Panel().OnCubeComplete();
    EXPECT_EQ(HeadingAt(), glm::vec2(0.0f, HEADING_START_Y));
    EXPECT_EQ(OkAt(), glm::vec2(0.0f, OK_BUTTON_START_Y));
    EXPECT_EQ(MaskAlpha(), 0.0f);
    driver.Step(160);
    EXPECT_FLOAT_EQ(OkAt().y, Panel().OkButtonPositionY());
}

// Hidden and shown again before the first animation is over: nothing of
// the first opening moves the elements of the second.
TEST_F(CompletePanelTest, AReopeningSoonAfterTheFirstIsNotDisturbedByItsPendingCalls)
{
    Solve();
    driver.Step(30); // the first heading spring is due at 0.5 s
    Panel().Hide();
    Panel().OnCubeComplete();
    driver.Step(24); // 0.9 s after the first opening, 0.4 s after the second
    EXPECT_EQ(HeadingAt().y, HEADING_START_Y);
    driver.Step(96); // 2.0 s after the first
    EXPECT_EQ(OkAt().y, OK_BUTTON_START_Y);
}

} // namespace

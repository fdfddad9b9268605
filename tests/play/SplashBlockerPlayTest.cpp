// The start-up splash on the real scene: while it shows, and for a moment
// after, the splash blocker takes every touch, so no button acts.

#include "tests/play/FlowDriver.h"

#include "game/flow/DataManager.h"
#include "game/scene/FurnitureValues.h"
#include "game/scene/TitleScreenBuilder.h"

#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/platform/HeadlessApp.h"
#include "engine/platform/Splash.h"

#include <gtest/gtest.h>

namespace {

using namespace PlayTest;
using Glimmet::CubeType;

// Loads the scene with the splash still showing, as the page does.
class SplashBlockerPlayTest : public testing::Test {
protected:
    ~SplashBlockerPlayTest() override
    {
        Engine::Splash::SetFinished(true);
        EXPECT_EQ(driver.LoggedExceptions(), "");
    }

    static CubeType SelectedCube(const PlayDriver& play) { return play.Objects().dataManager->CubeType(); }

    bool splashShowing = [] {
        Engine::Splash::SetFinished(false);
        return true;
    }();
    PlayDriver driver{{CubeType::Cube3X3X3, false}};
    FlowDriver flow{driver};
};

TEST_F(SplashBlockerPlayTest, TouchesDuringTheSplashAndTheDelayNeverReachAButton)
{
    const Engine::Ref<Orvane::GUI::SplashBlocker> blocker = driver.Objects().splashBlocker;
    ASSERT_TRUE(blocker);

    // Long after the scene loaded, the splash still shows: nothing acts.
    driver.Step(60);
    flow.Tap(Glimmet::TitleScreenBuilder::SizeButtonName(CubeType::Cube2X2X2));
    flow.Tap("StartButton");
    EXPECT_EQ(SelectedCube(driver), CubeType::Cube3X3X3);
    EXPECT_EQ(flow.State(), "title");
    ASSERT_TRUE(blocker);

    // The splash ends; the blocker stays for its delay.
    Engine::Splash::SetFinished(true);
    const double endedAt = Engine::Time::TimeSinceStart();
    flow.Tap("StartButton"); // two frames, well inside the delay
    EXPECT_EQ(flow.State(), "title");
    ASSERT_TRUE(blocker);

    int frames = 0;
    while (blocker && frames < PlayDriver::MAX_SPLASH_FRAMES) {
        driver.Step();
        ++frames;
    }
    ASSERT_FALSE(blocker);
    const double stayed = Engine::Time::TimeSinceStart() - endedAt;
    EXPECT_GE(stayed, Glimmet::FurnitureValues::SPLASH_BLOCK_DELAY - 1e-4);
    EXPECT_LT(stayed, Glimmet::FurnitureValues::SPLASH_BLOCK_DELAY + 2.0 * Engine::HeadlessApp::DefaultFrameSeconds);

    // Then the buttons take their taps.
    flow.Tap(Glimmet::TitleScreenBuilder::SizeButtonName(CubeType::Cube2X2X2));
    EXPECT_EQ(SelectedCube(driver), CubeType::Cube2X2X2);
    flow.Tap("StartButton");
    EXPECT_EQ(flow.State(), "game");
}

} // namespace

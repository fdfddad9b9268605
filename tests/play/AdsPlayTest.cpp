// The ad placements on the real scene, played through the screens: the
// build's banner requested once for the whole run, and an interstitial
// offered on every way out of a game (solved, or left by the pause panel's
// dialog), shown only when ready, never on the way in.
#include "tests/play/FlowDriver.h"
#include "tests/support/RecordingAdService.h"

#include "game/ads/BannerAdUnits.h"
#include "game/ads/MyBannerAds.h"

#include "engine/core/Random.h"
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

using namespace PlayTest;
using Glimmet::CubeType;
using Strings = std::vector<std::string>;

#if defined(NDEBUG)
constexpr bool RELEASE_BUILD = true;
#else
constexpr bool RELEASE_BUILD = false;
#endif

const std::string ASK = "IsInterstitialReady";
const std::string SHOW = "ShowInterstitial";

class AdsPlayTest : public testing::Test {
protected:
    AdsPlayTest() { Engine::Random::Seed(31); }
    ~AdsPlayTest() override
    {
        Engine::Input::Reset();
        EXPECT_EQ(driver.LoggedExceptions(), "");
    }

    // The calls since the game began.
    Strings CallsSince(std::size_t start) const
    {
        return {ads.Calls().begin() + static_cast<std::ptrdiff_t>(start), ads.Calls().end()};
    }

    void PlaySolvedGame()
    {
        const std::size_t start = ads.Calls().size();
        flow.StartGame(CubeType::Cube2X2X2, 1);
        EXPECT_EQ(CallsSince(start), Strings{}) << "nothing on the way in";
        flow.UndoLastScrambleMove();
        flow.StepUntilCompletePanel();
        EXPECT_EQ(CallsSince(start), Strings{}) << "nothing on solving";
        driver.Step(150);
        flow.Tap("OkButton");
        driver.Step(2);
        ASSERT_EQ(flow.State(), "title");
    }

    void PlayGameLeftByPause()
    {
        const std::size_t start = ads.Calls().size();
        flow.StartGame(CubeType::Cube2X2X2, 1);
        EXPECT_EQ(CallsSince(start), Strings{}) << "nothing on the way in";
        flow.Tap("PauseButton");
        flow.Tap("TitleButton");
        EXPECT_EQ(CallsSince(start), Strings{}) << "nothing while the dialog asks";
        flow.Tap("DialogOkButton");
        driver.Step(2);
        ASSERT_EQ(flow.State(), "title");
    }

    // Declared before the driver: the current service from the scene's
    // first frame on.
    TestSupport::RecordingAdService ads;
    PlayDriver driver{{CubeType::Cube3X3X3, false}};
    FlowDriver flow{driver};
};

TEST_F(AdsPlayTest, TheBuildsBannerUnitIsRequestedOnceForTheWholeRun)
{
    const auto* banner = driver.Objects().ads->GetComponent<MyBannerAds>();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->isTest, !RELEASE_BUILD) << "the test unit in debug builds only";

    // With the build's default (no units) the game asks for nothing.
    const std::string unit = Glimmet::BannerAdUnits::FromBuild().Choose(!RELEASE_BUILD);
    const Strings requested = unit.empty() ? Strings{}
                                           : Strings{"CreateBanner " + unit + " Smart Bottom", "BuildRequest",
                                                     "LoadBanner 101 default"};
    EXPECT_EQ(ads.Calls(), requested) << "at start";

    ads.ready = true;
    PlaySolvedGame();
    PlayGameLeftByPause();
    EXPECT_EQ(ads.Count("CreateBanner"), unit.empty() ? 0 : 1) << "never again";
    EXPECT_EQ(ads.Count("LoadBanner"), unit.empty() ? 0 : 1);
}

struct ExitCase {
    std::string name;
    bool ready;
    Strings offer; // at each exit
};

TEST_F(AdsPlayTest, EveryWayOutOfAGameOffersTheInterstitial)
{
    const std::vector<ExitCase> cases = {
        {"ready", true, {ASK, SHOW}},
        {"not ready", false, {ASK}},
    };
    for (const ExitCase& c : cases) {
        SCOPED_TRACE(c.name);
        ads.ready = c.ready;
        ads.Clear();
        PlaySolvedGame();
        EXPECT_EQ(ads.Calls(), c.offer) << "solved";

        ads.Clear();
        PlayGameLeftByPause();
        EXPECT_EQ(ads.Calls(), c.offer) << "left by the pause panel";
    }
}

} // namespace

// The banner: one request at start, of the unit isTest chooses, with the
// smart size at the bottom and a default request; none when the build has
// no such unit.
#include "game/ads/MyBannerAds.h"

#include "tests/support/RecordingAdService.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/HeadlessApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// One build setup and the service calls it must lead to. The expected list is compared whole, so
// order, arguments and count all matter.
struct BannerCase {
    std::string name;
    bool isTest;
    Glimmet::BannerAdUnits units;
    Strings calls;      // of the ad service, over the whole run
    int bannerViewId;   // 0: no banner
};

// Counts Message lines holding the phrase. A number rather than a yes or no lets the test tell one
// report from a line repeated on later frames.
int NoBannerLines(const Engine::LogCapture& log)
{
    const Strings lines = log.Texts(Engine::LogType::Message);
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("no banner requested") != std::string::npos;
    }));
}

TEST(MyBannerAdsTest, RequestsTheChosenUnitOnceAtStart)
{
    const Glimmet::BannerAdUnits both{"prod-unit/1", "test-unit/2"};
    const Strings testUnitCalls = {"CreateBanner test-unit/2 Smart Bottom", "BuildRequest", "LoadBanner 101 default"};
    const Strings productionCalls = {"CreateBanner prod-unit/1 Smart Bottom", "BuildRequest",
                                     "LoadBanner 101 default"};
    // In the two missing cases the other unit is still filled in, so falling back to it would show
    // up as calls where none are expected. The view id 101 matches the one in the LoadBanner call.
    const std::vector<BannerCase> cases = {
        {"test", true, both, testUnitCalls, 101},
        {"production", false, both, productionCalls, 101},
        {"test unit missing", true, {"prod-unit/1", ""}, {}, 0},
        {"production unit missing", false, {"", "test-unit/2"}, {}, 0},
    };
    for (const BannerCase& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::LogCapture log;
        TestSupport::RecordingAdService ads;
        Engine::Scene scene;
        auto& banner = scene.CreateObject("Ads").AddComponent<MyBannerAds>();
        // Set before the first step, because the request goes out in that frame.
        banner.isTest = c.isTest;
        banner.units = c.units;
        Engine::HeadlessApp app(scene);
        app.Step();
        EXPECT_EQ(ads.Calls(), c.calls) << "in the first frame";
        // The same list is expected 30 frames later; a repeated request would make it longer.
        app.StepFrames(30);
        EXPECT_EQ(ads.Calls(), c.calls) << "and never again";
        EXPECT_EQ(banner.bannerView.id, c.bannerViewId);
        EXPECT_EQ(NoBannerLines(log), c.calls.empty() ? 1 : 0);
    }
}

} // namespace

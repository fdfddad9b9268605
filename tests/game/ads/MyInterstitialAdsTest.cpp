// The interstitial: offered on every game-scene exit, shown only when ready,
// never on entry.
#include "game/ads/MyInterstitialAds.h"

#include "tests/support/RecordingAdService.h"

#include "game/framework/Broadcast.h"
#include "game/framework/events/IGameSceneEntryHandler.h"
#include "game/framework/events/IGameSceneExitHandler.h"

#include "engine/core/Scene.h"
#include "engine/platform/HeadlessApp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// Each entry of readyAtEachExit drives one entry and one exit, so its length sets the number of
// rounds.
struct ExitCase {
    std::string name;
    std::vector<bool> readyAtEachExit;
    Strings calls;
};

TEST(MyInterstitialAdsTest, EachExitShowsTheAdOnlyWhenReady)
{
    const std::string ask = "IsInterstitialReady";
    const std::string show = "ShowInterstitial";
    const std::vector<ExitCase> cases = {
        {"ready", {true}, {ask, show}},
        {"not ready", {false}, {ask}},
        {"two exits, both ready", {true, true}, {ask, show, ask, show}},
        {"two exits, neither ready", {false, false}, {ask, ask}},
        {"not ready, then ready", {false, true}, {ask, ask, show}},
    };
    for (const ExitCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::RecordingAdService ads;
        Engine::Scene scene;
        // The test keeps no reference to the component: it is reached by broadcasts alone.
        scene.CreateObject("Ads").AddComponent<Glimmet::MyInterstitialAds>();
        Engine::HeadlessApp app(scene);
        app.Step();
        for (const bool ready : c.readyAtEachExit) {
            // Readiness is set before the entry broadcast, so in the "ready" case an ad wrongly
            // offered on entry would add calls to the expected ask and show.
            ads.ready = ready;
            Orvane::Broadcast(&Orvane::IGameSceneEntryHandler::OnGameSceneEntry);
            app.Step();
            Orvane::Broadcast(&Orvane::IGameSceneExitHandler::OnGameSceneExit);
            app.Step();
        }
        // Checked once after all rounds. For "not ready, then ready" the first exit adds one ask
        // and the second an ask and a show, three calls in order.
        EXPECT_EQ(ads.Calls(), c.calls);
    }
}

} // namespace

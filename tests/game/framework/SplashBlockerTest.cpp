#include "game/framework/gui/SplashBlocker.h"

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/platform/HeadlessApp.h"
#include "engine/platform/Splash.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

namespace {

// Frame times and delays that add up exactly in floats.
constexpr float FRAME = 0.125f;

struct RemovalCase {
    const char* name;
    int framesBeforeSplashEnds; // frames run with the splash still showing
    float delayTime;
    int removedInFrame; // the first frame after which the blocker is gone
};

class SplashBlockerTest : public testing::TestWithParam<RemovalCase> {
protected:
    ~SplashBlockerTest() override { Engine::Splash::SetFinished(true); }
};

TEST_P(SplashBlockerTest, RemovesItsObjectDelayTimeAfterTheSplashHasFinished)
{
    const RemovalCase& param = GetParam();
    Engine::Splash::SetFinished(param.framesBeforeSplashEnds == 0);
    Engine::Scene scene;
    Engine::SceneObject& cover = scene.CreateObject("Blocker");
    cover.AddComponent<Engine::Image>();
    cover.AddComponent<Orvane::GUI::SplashBlocker>().delayTime = param.delayTime;
    const Engine::Ref<Engine::SceneObject> blocker = &cover;
    Engine::HeadlessApp app(scene, {}, FRAME);

    int removedInFrame = 0;
    for (int frame = 1; frame <= 12 && removedInFrame == 0; ++frame) {
        if (frame == param.framesBeforeSplashEnds + 1) {
            Engine::Splash::SetFinished(true);
        }
        app.Step();
        if (!blocker) {
            removedInFrame = frame;
        }
    }
    EXPECT_EQ(removedInFrame, param.removedInFrame);
}

INSTANTIATE_TEST_SUITE_P(Cases, SplashBlockerTest,
                         testing::Values(
                             // Checked at start, in the first frame: the delay counts from there.
                             RemovalCase{"FinishedAtStart", 0, 2.0f * FRAME, 2},
                             RemovalCase{"FinishedAtStartNoDelay", 0, 0.0f, 1},
                             // Checked again every frame while the splash shows.
                             RemovalCase{"FinishesLater", 3, 2.0f * FRAME, 5},
                             RemovalCase{"FinishesLaterNoDelay", 3, 0.0f, 4},
                             RemovalCase{"DelayBetweenFrames", 0, 1.5f * FRAME, 2}),
                         [](const testing::TestParamInfo<RemovalCase>& info) { return info.param.name; });

} // namespace

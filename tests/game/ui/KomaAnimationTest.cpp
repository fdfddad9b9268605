#include "game/ui/KomaAnimation.h"

#include "engine/core/Scene.h"
#include "engine/platform/HeadlessApp.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using Glimmet::KomaAnimation;

// Sprite n + 1 is frame n, so the image's sprite names the frame on show.
int FrameOnShow(const Engine::Image& image) { return static_cast<int>(image.Sprite().value) - 1; }

class KomaAnimationTest : public testing::Test {
protected:
    KomaAnimation& Build(const std::vector<float>& displayTime)
    {
        object = &scene.CreateObject("Picture");
        image = &object->AddComponent<Engine::Image>();
        auto& animation = object->AddComponent<KomaAnimation>();
        animation.imageScreen = image;
        for (std::size_t frame = 0; frame < displayTime.size(); ++frame) {
            animation.sprites.push_back({static_cast<std::uint32_t>(frame + 1)});
        }
        animation.displayTime = displayTime;
        return animation;
    }

    Engine::Scene scene;
    Engine::SceneObject* object = nullptr;
    Engine::Image* image = nullptr;
};

TEST_F(KomaAnimationTest, StartsPlayingFrameZeroWhenItsObjectIsEnabled)
{
    KomaAnimation& animation = Build({0.1f, 0.1f});
    image->SetSprite({9});
    scene.Load();
    EXPECT_TRUE(animation.isPlayAnimation);
    EXPECT_EQ(animation.nowFrame, 0);
    EXPECT_EQ(FrameOnShow(*image), 0);
}

TEST_F(KomaAnimationTest, ChangesPictureOnceTheDisplayTimeIsExceededAndCarriesTheSurplus)
{
    KomaAnimation& animation = Build({0.1f, 0.5f});
    Engine::HeadlessApp app(scene, {}, 0.03f);
    app.StepFrames(3); // 0.09 s
    EXPECT_EQ(FrameOnShow(*image), 0);
    app.Step(); // 0.12 s
    EXPECT_EQ(animation.nowFrame, 1);
    EXPECT_EQ(FrameOnShow(*image), 1);
    EXPECT_NEAR(animation.sumTime, 0.02f, 1e-5f);
}

TEST_F(KomaAnimationTest, AdvancesAtMostOneFramePerEngineFrameAndLoops)
{
    KomaAnimation& animation = Build({0.01f, 0.01f, 0.01f});
    Engine::HeadlessApp app(scene, {}, 0.05f);
    std::vector<int> shown;
    for (int frame = 0; frame < 4; ++frame) {
        app.Step();
        shown.push_back(FrameOnShow(*image));
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 0, 1}));
    // Each frame kept 0.04 s of its 0.05 s.
    EXPECT_NEAR(animation.sumTime, 0.16f, 1e-5f);
}

TEST_F(KomaAnimationTest, ASingleFrameKeepsShowingFrameZero)
{
    KomaAnimation& animation = Build({0.05f});
    Engine::HeadlessApp app(scene, {}, 0.03f);
    app.StepFrames(10);
    EXPECT_EQ(animation.nowFrame, 0);
    EXPECT_EQ(FrameOnShow(*image), 0);
}

TEST_F(KomaAnimationTest, DisablingStopsOnThePictureAndReEnablingRestartsAtFrameZero)
{
    KomaAnimation& animation = Build({0.1f, 0.1f, 0.1f});
    Engine::HeadlessApp app(scene, {}, 0.06f);
    app.StepFrames(3); // frame 1, 0.08 s into it
    ASSERT_EQ(FrameOnShow(*image), 1);

    object->SetActive(false);
    EXPECT_FALSE(animation.isPlayAnimation);
    EXPECT_EQ(FrameOnShow(*image), 1);

    object->SetActive(true);
    EXPECT_TRUE(animation.isPlayAnimation);
    EXPECT_EQ(animation.nowFrame, 0);
    EXPECT_EQ(animation.sumTime, 0.0f);
    EXPECT_EQ(FrameOnShow(*image), 0);
    app.Step();
    EXPECT_EQ(FrameOnShow(*image), 0) << "the restart carried the old frame's time";
}

TEST_F(KomaAnimationTest, AnimStopHoldsThePictureAndAnimStartBeginsAgain)
{
    KomaAnimation& animation = Build({0.02f, 0.02f, 0.02f});
    Engine::HeadlessApp app(scene, {}, 0.03f);
    app.StepFrames(2);
    animation.AnimStop();
    app.StepFrames(5);
    EXPECT_EQ(FrameOnShow(*image), 2);
    animation.AnimStart();
    EXPECT_EQ(FrameOnShow(*image), 0);
    app.Step();
    EXPECT_EQ(FrameOnShow(*image), 1);
}

} // namespace

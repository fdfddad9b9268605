#include "game/framework/IPhoneXDetector.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/HeadlessApp.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {

// The scene's own layout, other than the detector's, so a change shows.
constexpr float SCENE_MATCH = 0.5f;

struct LayoutCase {
    const char* name;
    glm::ivec2 screen;
    bool adapted;
};

class IPhoneXDetectorTest : public testing::TestWithParam<LayoutCase> {
protected:
    ~IPhoneXDetectorTest() override { Engine::Screen::SetSize(1080, 1920); }

    // A canvas with its stretched root, as the scene builds them.
    void Build()
    {
        Engine::SceneObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<Engine::Canvas>();
        scaler = &canvas.AddComponent<Engine::CanvasScaler>();
        scaler->SetMatchWidthOrHeight(SCENE_MATCH);
        root = &scene.CreateObject("Root", &canvas).AddComponent<Engine::RectTransform>();
        root->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        root->SetSizeDelta({0.0f, 0.0f});
        auto& detector = canvas.AddComponent<Orvane::IPhoneXDetector>();
        detector.canvasScaler = scaler;
        detector.rootRect = root;
    }

    void ExpectSceneLayout() const
    {
        EXPECT_EQ(scaler->MatchWidthOrHeight(), SCENE_MATCH);
        EXPECT_EQ(root->OffsetMin(), glm::vec2(0.0f));
        EXPECT_EQ(root->OffsetMax(), glm::vec2(0.0f));
    }

    Engine::Scene scene;
    Engine::CanvasScaler* scaler = nullptr;
    Engine::RectTransform* root = nullptr;
};

TEST_P(IPhoneXDetectorTest, InsetsTheRootAndMatchesTheWidthOnlyOnScreensTallerThan16By9)
{
    const LayoutCase& param = GetParam();
    Engine::Screen::SetSize(param.screen.x, param.screen.y);
    Build();
    scene.Load();
    if (param.adapted) {
        EXPECT_EQ(scaler->MatchWidthOrHeight(), 0.0f);
        EXPECT_EQ(root->OffsetMin(), glm::vec2(0.0f, 40.0f));
        EXPECT_EQ(root->OffsetMax(), glm::vec2(0.0f, -40.0f));
        // The root keeps the canvas's full width.
        EXPECT_EQ(root->AnchorMin(), glm::vec2(0.0f));
        EXPECT_EQ(root->AnchorMax(), glm::vec2(1.0f));
    } else {
        ExpectSceneLayout();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, IPhoneXDetectorTest,
                         testing::Values(LayoutCase{"Exactly9By16", {1080, 1920}, false},
                                         LayoutCase{"JustUnder16Point2By9", {1080, 1941}, false},
                                         LayoutCase{"JustOver16Point2By9", {1080, 1942}, true},
                                         LayoutCase{"18By9", {1080, 2160}, true},
                                         LayoutCase{"19Point5By9", {1170, 2532}, true},
                                         LayoutCase{"20By9", {720, 1600}, true},
                                         LayoutCase{"Landscape", {1920, 1080}, false},
                                         LayoutCase{"LandscapeTall", {2160, 1080}, false},
                                         LayoutCase{"NoArea", {1080, 0}, false}),
                         [](const testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

TEST_F(IPhoneXDetectorTest, ActsOnceWhenTheSceneLoadsAndNotOnLaterScreenChanges)
{
    Engine::Screen::SetSize(1080, 1920);
    Build();
    Engine::HeadlessApp app(scene);
    app.Step();
    Engine::Screen::SetSize(1080, 2400);
    app.StepFrames(3);
    ExpectSceneLayout();
}

} // namespace

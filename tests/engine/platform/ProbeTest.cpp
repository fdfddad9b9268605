#include "engine/platform/Probe.h"

#include "SampleScene.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/HeadlessApp.h"
#include "engine/render/GlContext.h"

#if __has_include("engine/ui/RectTransform.h")
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#define GLIMMET_TEST_UI 1
#endif

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using Engine::Probe;

class ProbeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::Time::Reset();
        Engine::Screen::SetSize(1080, 1920);
        Probe::SetUiRectLookup({});
        Sample::SampleScene::Build(scene, 0.0f);
        app.Step();
    }

    Engine::Scene scene;
    Engine::HeadlessApp app{scene};
};

TEST_F(ProbeTest, ProjectsANamedObjectThroughTheMainCamera)
{
    const auto point = Probe::ObjectScreenPoint("Box");
    ASSERT_TRUE(point.has_value());
    EXPECT_NEAR(point->x, 540.0f, 0.01f);
    EXPECT_NEAR(point->y, 960.0f, 0.01f);
    EXPECT_NEAR(point->z, Sample::SampleScene::CameraDistance, 1e-4f);

    scene.FindRoot("Box")->GetTransform().SetPosition({1.0f, 0.0f, 0.0f});
    EXPECT_GT(Probe::ObjectScreenPoint("Box")->x, 540.0f); // +X is to the right
    EXPECT_EQ(Probe::Query("objectPoint", "Box").rfind("{\"x\":", 0), 0u);
}

TEST_F(ProbeTest, AnswersNullForObjectsThatAreMissingInactiveOrUnseen)
{
    EXPECT_FALSE(Probe::ObjectScreenPoint("Nothing"));
    scene.FindRoot("Box")->SetActive(false);
    EXPECT_FALSE(Probe::ObjectScreenPoint("Box"));
    EXPECT_EQ(Probe::Query("objectPoint", "Box"), "null");
    scene.FindRoot("Box")->SetActive(true);
    scene.FindRoot("Main Camera")->SetActive(false); // no camera, no screen point
    EXPECT_FALSE(Probe::ObjectScreenPoint("Box"));
}

#if defined(GLIMMET_TEST_UI)
TEST_F(ProbeTest, FindsUiElementsByNameOnTheScreen)
{
    Engine::SceneObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Engine::Canvas>();
    canvas.AddComponent<Engine::RectTransform>();
    Engine::SceneObject& start = scene.CreateObject("Start", &canvas);
    auto& rect = start.AddComponent<Engine::RectTransform>();
    rect.SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
    rect.SetPivot(glm::vec2(0.0f));
    rect.SetAnchoredPosition({100.0f, 200.0f});
    rect.SetSizeDelta({300.0f, 120.0f});

    const auto found = Probe::UiRect("Start");
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->position, glm::vec2(100.0f, 200.0f));
    EXPECT_EQ(found->size, glm::vec2(300.0f, 120.0f));
    EXPECT_FALSE(Probe::UiRect("Box")) << "a scene object without a RectTransform is no UI element";
    start.SetActive(false);
    EXPECT_EQ(Probe::Query("uiRect", "Start"), "null");
}

// The sample's button label ("TAP ME"), shown until one of the things the
// canvas renderer tests hides it.
TEST_F(ProbeTest, LabelShownFollowsWhatTheCanvasDraws)
{
    Engine::SceneObject& canvas = *scene.FindRoot("Canvas");
    Engine::SceneObject& button = canvas.GetTransform().Find(Sample::SampleScene::ButtonName)->GetSceneObject();
    Engine::SceneObject& label = button.GetTransform().Find("Sample Label")->GetSceneObject();
    auto& text = *label.GetComponent<Engine::Text>();
    const glm::vec4 color = text.Color();
    const glm::vec4 transparent(color.x, color.y, color.z, 0.0f);
    struct Case {
        const char* hiddenBy;
        std::function<void(bool hide)> apply;
    };
    const Case cases[] = {
        {"its object inactive", [&](bool hide) { label.SetActive(!hide); }},
        {"a parent inactive", [&](bool hide) { button.SetActive(!hide); }},
        {"the label disabled", [&](bool hide) { text.SetEnabled(!hide); }},
        {"full transparency", [&](bool hide) { text.SetColor(hide ? transparent : color); }},
        {"the canvas disabled", [&](bool hide) { canvas.GetComponent<Engine::Canvas>()->SetEnabled(!hide); }},
        {"no canvas above it",
         [&](bool hide) { label.GetTransform().SetParent(hide ? nullptr : &button.GetTransform()); }},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Probe::Query("labelShown", "Sample Label"), "true") << "before " << c.hiddenBy;
        c.apply(true);
        EXPECT_EQ(Probe::Query("labelShown", "Sample Label"), "false") << c.hiddenBy;
        EXPECT_EQ(Probe::Query("label", "Sample Label"), "\"TAP ME\"") << "a hidden label still reads: " << c.hiddenBy;
        c.apply(false);
    }
    EXPECT_EQ(Probe::Query("labelShown", "Sample Button"), "null") << "an image, no label";
    EXPECT_EQ(Probe::Query("label", "Nothing"), "null");
}

TEST_F(ProbeTest, OfLabelsWithOneNameTheActiveOneReadsAndAnyDrawnOneShows)
{
    Engine::SceneObject& canvas = *scene.FindRoot("Canvas");
    const auto addLabel = [&](const char* text, bool active) -> Engine::SceneObject& {
        Engine::SceneObject& object = scene.CreateObject("Twin", &canvas);
        object.AddComponent<Engine::RectTransform>();
        object.AddComponent<Engine::Text>().SetText(text);
        object.SetActive(active);
        return object;
    };
    Engine::SceneObject& first = addLabel("first \"quoted\"", false);
    Engine::SceneObject& second = addLabel("second", true);
    EXPECT_EQ(Probe::Query("label", "Twin"), "\"second\"");
    EXPECT_EQ(Probe::Query("labelShown", "Twin"), "true");
    second.SetActive(false);
    EXPECT_EQ(Probe::Query("label", "Twin"), "\"first \\\"quoted\\\"\"") << "none active: the first";
    EXPECT_EQ(Probe::Query("labelShown", "Twin"), "false");
    first.SetActive(true);
    EXPECT_EQ(Probe::Query("labelShown", "Twin"), "true");
}
#endif

TEST_F(ProbeTest, UiRectsCanComeFromAnotherLookup)
{
    EXPECT_EQ(Probe::Query("uiRect", "Start"), "null");
    Probe::SetUiRectLookup([](std::string_view name) -> std::optional<Engine::ScreenRect> {
        if (name != "Start") {
            return std::nullopt;
        }
        return Engine::ScreenRect{{10.0f, 20.5f}, {300.0f, 120.0f}};
    });
    EXPECT_EQ(Probe::Query("uiRect", "Start"), "{\"x\":10,\"y\":20.5,\"width\":300,\"height\":120}");
    EXPECT_EQ(Probe::Query("uiRect", "Stop"), "null");
    Probe::SetUiRectLookup({}); // back to the default
    EXPECT_EQ(Probe::Query("uiRect", "Start"), "null");
}

TEST_F(ProbeTest, AnswersFrameCountSplashAndScreenAndTakesNewQueries)
{
    app.StepFrames(2);
    EXPECT_EQ(Probe::Query("frameCount"), "3");
    EXPECT_EQ(Probe::Query("splashFinished"), "true");
    EXPECT_EQ(Probe::Query("screen"), "{\"width\":1080,\"height\":1920}");
    EXPECT_EQ(Probe::Query("nonsense"), "{\"error\":\"unknown query nonsense\"}");
    Probe::AddQuery("echo", [](std::string_view argument) { return "\"" + std::string(argument) + "\""; });
    EXPECT_EQ(Probe::Query("echo", "hi"), "\"hi\"");
}

TEST_F(ProbeTest, TellsWhetherTheGlContextIsLostAndHowOftenItCameBack)
{
    Engine::GlContext::Reset();
    EXPECT_EQ(Probe::Query("glContext"), "{\"lost\":false,\"restored\":0}");
    Engine::GlContext::ReportLost();
    EXPECT_EQ(Probe::Query("glContext"), "{\"lost\":true,\"restored\":0}");
    Engine::GlContext::ReportRestored();
    Engine::GlContext::ReportLost();
    Engine::GlContext::ReportRestored();
    EXPECT_EQ(Probe::Query("glContext"), "{\"lost\":false,\"restored\":2}");
    Engine::GlContext::Reset();
}

} // namespace

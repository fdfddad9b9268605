// The drawing loop when the picture cannot be drawn: a GL context lost and
// given back (OffscreenApp destroys the EGL context and makes a new one, as
// a browser does to a page's WebGL context), and a surface with no area (a
// minimised window). The game runs on unseen either way and the picture
// comes back as if nothing had happened.
#include "engine/platform/DrawingLoop.h"

#include "SampleScene.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Assets.h"
#include "engine/platform/EglContext.h"
#include "engine/platform/OffscreenApp.h"
#include "engine/render/GlContext.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/uirender/CanvasRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::Bitmap;
using Engine::GlContext;
using Engine::OffscreenApp;

constexpr glm::ivec2 Size{270, 480};

// The largest difference of any channel of any pixel.
int LargestDifference(const Bitmap& a, const Bitmap& b)
{
    int largest = 0;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            const glm::ivec4 difference = glm::abs(glm::ivec4(a.Pixel(x, y)) - glm::ivec4(b.Pixel(x, y)));
            largest = std::max({largest, difference.x, difference.y, difference.z});
        }
    }
    return largest;
}

glm::vec3 At(const Bitmap& picture, glm::vec2 point)
{
    return glm::vec3(picture.Pixel(static_cast<int>(point.x), static_cast<int>(point.y))) / 255.0f;
}

class DrawingLoopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The UI canvas is drawn too, with the shipped fonts: its sprite
        // and glyph pages are textures the context takes with it.
        static const bool canvasPass = [] {
            Engine::CanvasRenderer::AddStandardPass(Engine::CanvasRenderer::LoadResources(
                Engine::Assets::Path("fonts/Inter.otf"), Engine::Assets::Path("fonts/MaterialIcons.ttf")));
            return true;
        }();
        (void)canvasPass;
        if (!std::ifstream(Engine::Assets::Path("fonts/Inter.otf")).good()) {
            GTEST_SKIP() << "the fonts were not built";
        }
        Engine::Time::Reset();
        Engine::Input::Reset();
    }

    void TearDown() override
    {
        GlContext::Reset();
        Engine::Screen::SetSize(1080, 1920);
    }

    static Engine::AppOptions Options()
    {
        Engine::AppOptions options;
        options.size = Size;
        return options;
    }
};

// What happens at a frame: the context is lost, or it comes back.
struct Event {
    int frame;
    bool lose;
};

struct LossCase {
    const char* what;
    std::vector<Event> events;
};

TEST_F(DrawingLoopTest, AfterALostContextComesBackThePictureIsTheOneAnUnbrokenRunDraws)
{
    constexpr int Frames = 40;
    // The turning box and the labelled button, never interrupted.
    Engine::Scene unbroken;
    Sample::SampleScene::Build(unbroken);
    const Bitmap expected = [&] {
        OffscreenApp app(unbroken, Options());
        app.StepFrames(Frames);
        return app.Capture();
    }();
    // Not a blank picture: the box at the centre, the button's colour
    // beside its label.
    const glm::vec3 background = glm::vec3(Engine::RenderSettings::BackgroundColor());
    ASSERT_GT(glm::length(At(expected, glm::vec2(Size) * 0.5f) - background), 0.2f);
    const glm::vec2 buttonEdge(Size.x * 0.5f - 520.0f / 1080.0f * Size.x * 0.45f, 260.0f / 1920.0f * Size.y);
    ASSERT_LT(glm::length(At(expected, buttonEdge) - glm::vec3(Sample::SampleScene::ButtonColor)), 0.1f);

    const std::vector<LossCase> cases{
        {"lost once, mid-run", {{10, true}, {30, false}}},
        {"lost twice", {{5, true}, {12, false}, {20, true}, {25, false}}},
        {"lost before the first frame", {{0, true}, {6, false}}},
        {"lost again before a frame was drawn in the restored one", {{5, true}, {10, false}, {10, true}, {15, false}}},
    };
    for (const LossCase& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::Time::Reset();
        Engine::Scene scene;
        Sample::SampleScene::Build(scene);
        OffscreenApp app(scene, Options());
        int framesLost = 0;
        std::size_t next = 0;
        for (int frame = 0; frame < Frames; ++frame) {
            for (; next < c.events.size() && c.events[next].frame == frame; ++next) {
                if (c.events[next].lose) {
                    app.LoseContext();
                } else {
                    app.RestoreContext();
                }
            }
            framesLost += GlContext::IsLost() ? 1 : 0;
            app.Step();
        }
        EXPECT_FALSE(GlContext::IsLost());
        EXPECT_EQ(GlContext::RestoreCount(), static_cast<int>(c.events.size() / 2));
        EXPECT_EQ(Engine::Time::FrameCount(), static_cast<std::uint64_t>(Frames)) << "the game ran every frame";
        EXPECT_EQ(app.FramesDrawn(), static_cast<std::uint64_t>(Frames - framesLost)) << "none drawn while lost";
        EXPECT_LE(LargestDifference(app.Capture(), expected), 1);
    }
}

TEST_F(DrawingLoopTest, NothingCanBeCapturedWhileTheContextIsLost)
{
    Engine::Scene scene;
    Sample::SampleScene::Build(scene);
    OffscreenApp app(scene, Options());
    app.Step();
    app.LoseContext();
    app.Step();
    EXPECT_TRUE(GlContext::IsLost());
    EXPECT_THROW(app.Capture(), std::logic_error);
    app.RestoreContext();
    app.Step();
    EXPECT_EQ(app.Capture().Width(), Size.x);
}

TEST_F(DrawingLoopTest, ASurfaceWithNoAreaRunsTheGameUndrawnAndKeepsTheScreenSize)
{
    std::unique_ptr<Engine::EglContext> context;
    try {
        context = std::make_unique<Engine::EglContext>();
    } catch (const std::exception& error) {
        GTEST_SKIP() << "no GL context: " << error.what();
    }
    GlContext::Reset();
    Engine::Scene scene;
    Sample::SampleScene::Build(scene);
    Engine::OffscreenTarget target(Size, 0);
    Engine::DrawingLoop loop(scene);
    loop.RunFrame(1.0f / 60.0f, Size);
    const glm::vec3 box = At(target.Read(), glm::vec2(Size) * 0.5f);
    const glm::vec3 background = glm::vec3(Engine::RenderSettings::BackgroundColor());
    ASSERT_GT(glm::length(box - background), 0.2f);

    // A mark that any drawing would cover.
    const glm::vec3 mark{1.0f, 0.0f, 1.0f};
    glClearColor(mark.x, mark.y, mark.z, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    const std::uint64_t frameBefore = Engine::Time::FrameCount();
    for (glm::ivec2 surface : {glm::ivec2(0, 0), glm::ivec2(0, Size.y), glm::ivec2(Size.x, 0), glm::ivec2(-1, -1)}) {
        loop.RunFrame(1.0f / 60.0f, surface);
        EXPECT_EQ(Engine::Screen::Width(), Size.x) << surface.x << "x" << surface.y;
        EXPECT_EQ(Engine::Screen::Height(), Size.y) << surface.x << "x" << surface.y;
    }
    EXPECT_EQ(Engine::Time::FrameCount(), frameBefore + 4) << "the game ran on";
    EXPECT_EQ(loop.FramesDrawn(), 1u);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_LT(glm::length(At(target.Read(), glm::vec2(Size) * 0.5f) - mark), 0.01f) << "nothing was drawn";

    // Restored: drawn again, the box where it was (it turned meanwhile).
    loop.RunFrame(1.0f / 60.0f, Size);
    EXPECT_EQ(loop.FramesDrawn(), 2u);
    EXPECT_GT(glm::length(At(target.Read(), glm::vec2(Size) * 0.5f) - background), 0.2f);
}

} // namespace

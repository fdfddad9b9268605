// The three screens drawn off-screen (Mesa's EGL surfaceless platform) on
// two phone shapes, saved as PNG files in the build tree to be looked at:
// the title, the game under way and the completion panel. A few pixels are
// checked: the accent buttons, the dimmed background. Skips itself where no
// GL context can be had.

#include "tests/play/PlaySupport.h"

#include "game/flow/DataManager.h"
#include "game/flow/SceneGame.h"
#include "game/framework/Broadcast.h"
#include "game/framework/events/IBlockFinishDragHandler.h"
#include "game/framework/events/IChangeStateHandler.h"
#include "game/framework/events/IHelpPanelOpenHandler.h"
#include "game/framework/events/IHintPanelOpenHandler.h"
#include "game/framework/events/IPausePanelOpenHandler.h"
#include "game/scene/FaceColliderBuilder.h"
#include "game/scene/GameSceneBuilder.h"
#include "game/scene/ScreenValues.h"
#include "game/ui/HintPinButton.h"

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Assets.h"
#include "engine/platform/OffscreenApp.h"
#include "engine/render/RenderSettings.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/uirender/CanvasRenderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Glimmet::CubeType;

std::string OutputPath(const std::string& name) { return std::string(GLIMMET_TEST_OUTPUT_DIR) + "/" + name; }

// Reads one pixel as colour channels from 0 to 1, so that it can be compared with colour
// constants. The point is in picture pixels and its fraction is cut off: (540.7, 960.2) reads
// pixel (540, 960). It must lie inside the picture, since nothing is clamped here.
glm::vec3 At(const Engine::Bitmap& picture, glm::vec2 point)
{
    return glm::vec3(picture.Pixel(static_cast<int>(point.x), static_cast<int>(point.y))) / 255.0f;
}

// Runs each test once per phone shape; the parameter is the picture size in pixels. A test calls
// Open first and skips when it returns false, then steps frames so that layout and tweens advance
// before Capture.
class ScreenshotTest : public testing::TestWithParam<glm::ivec2> {
protected:
    void SetUp() override
    {
        // SetUp runs before every test, but the canvas pass is registered process-wide, so a
        // function-local static adds it only the first time.
        static const bool passAdded = [] {
            Engine::CanvasRenderer::AddStandardPass(Engine::CanvasRenderer::LoadResources(
                Engine::Assets::Path("fonts/Inter.otf"), Engine::Assets::Path("fonts/MaterialIcons.ttf")));
            return true;
        }();
        (void)passAdded;
        // Tweens and the random generator are global and outlive a test. Clearing the one and
        // seeding the other gives each test the same start, whichever ran before it.
        Engine::Tweens::KillAll();
        Engine::Random::Seed(20);
    }
    void TearDown() override
    {
        // The app runs on the scene, so it goes first, while the scene still exists. The screen
        // size is global too and is put back, or the 1170x2532 run would leave its size to later
        // tests.
        app.reset();
        Engine::Tweens::KillAll();
        Engine::Screen::SetSize(1080, 1920);
    }

    // Builds the scene with that size selected and starts the app on it.
    bool Open(CubeType type)
    {
        // The scene is built before the app, which takes it by reference and starts on it.
        objects = Glimmet::GameSceneBuilder({type, false}).Build(scene);
        Engine::AppOptions options;
        options.size = GetParam();
        try {
            // A std::exception thrown while the app starts is taken to mean that there is no GL
            // context; the false returned becomes a skip in the calling test.
            app = std::make_unique<Engine::OffscreenApp>(scene, options);
        } catch (const std::exception&) {
            return false;
        }
        return true;
    }
    void StartGame(int shuffleCount)
    {
        // The count is set before the state changes, so that the game state finds it when it is
        // entered.
        objects.dataManager->SetShuffleCount(shuffleCount);
        Orvane::Broadcast(&Orvane::IChangeStateHandler::OnChangeState, Glimmet::SceneGame::Instance());
    }
    // The centre in screen pixels, which the tests use directly as picture coordinates. The object
    // must carry a RectTransform.
    glm::vec2 CenterOf(const Engine::SceneObject& object) const
    {
        return object.GetComponent<Engine::RectTransform>()->ScreenRect().Center();
    }
    // The size is part of the name, so the two runs don't overwrite each other's pictures: "title"
    // gives game-title-1080x1920.png.
    std::string Name(const char* screen) const
    {
        return std::string("game-") + screen + "-" + std::to_string(GetParam().x) + "x" + std::to_string(GetParam().y) +
               ".png";
    }

    Engine::Scene scene;
    Glimmet::GameSceneObjects objects;
    // Declared after the scene, so it is also destroyed before it if TearDown did not reset it.
    std::unique_ptr<Engine::OffscreenApp> app;
};

TEST_P(ScreenshotTest, TheTitleScreen)
{
    if (!Open(CubeType::Cube3X3X3)) {
        GTEST_SKIP() << "no GL context";
    }
    app->StepFrames(20);
    const Engine::Bitmap picture = app->Capture();
    picture.WritePng(OutputPath(Name("title")));
    const glm::vec3 accent(Glimmet::ScreenValues::ACCENT_COLOR);
    // Sampled 60 pixels off the button's centre. The limit is a distance over all three channels:
    // 0.05 allows about 12 of 255 levels if one channel is off, or about 7 if all three are.
    EXPECT_LT(glm::length(At(picture, CenterOf(objects.startButton->GetSceneObject()) + glm::vec2(0.0f, 60.0f)) -
                          accent),
              0.05f)
        << "the start button's accent";
}

TEST_P(ScreenshotTest, TheGameScreen)
{
    if (!Open(CubeType::Cube3X3X3)) {
        GTEST_SKIP() << "no GL context";
    }
    app->StepFrames(2);
    StartGame(30);
    // Enough frames for the camera to finish moving in, so the picture shows the game at rest.
    app->StepFrames(70);
    app->Capture().WritePng(OutputPath(Name("play")));
}

TEST_P(ScreenshotTest, TheCompletionPanel)
{
    if (!Open(CubeType::Cube2X2X2)) {
        GTEST_SKIP() << "no GL context";
    }
    app->StepFrames(2);
    // A shuffle of a single move, so that one opposite turn solves the cube and brings up the
    // panel.
    StartGame(1);
    app->StepFrames(2);
    const std::string move = objects.CubeOf(CubeType::Cube2X2X2).ShuffleList().at(0);
    // A shuffle entry is two digits, the rotation and the layer. Flipping the lowest bit pairs
    // rotations 0 and 1, 2 and 3, 4 and 5, each the reverse of the other: "31" becomes rotation 2
    // on layer 1. FindDrag then looks for a drag on the 2x2x2 that makes this turn.
    const auto undo = PlayTest::FindDrag(2, static_cast<Glimmet::RotationVector>((move[0] - '0') ^ 1), move[1] - '0');
    // Stops the test here if no drag was found, since undo is dereferenced below.
    ASSERT_TRUE(undo.has_value());
    Engine::Transform* collider =
        objects.CubeOf(CubeType::Cube2X2X2)
            .GetTransform()
            .Find("FaceColliders")
            ->Find(Glimmet::FaceColliderBuilder::ColliderName(static_cast<int>(undo->face), undo->x, undo->y));
    // Sends the end of the drag straight to its handlers, without simulating a touch.
    Orvane::Broadcast(&Orvane::IBlockFinishDragHandler::OnBlockFinishDrag, collider, undo->direction);
    app->StepFrames(170); // the turn, and 2.5 s for the OK button to land
    ASSERT_TRUE(objects.panelComplete->IsShown());
    const Engine::Bitmap picture = app->Capture();
    picture.WritePng(OutputPath(Name("complete")));
    const glm::vec3 accent(Glimmet::ScreenValues::ACCENT_COLOR);
    EXPECT_LT(glm::length(At(picture, CenterOf(objects.panelComplete->okButton->GetSceneObject()) +
                                          glm::vec2(-150.0f, 0.0f)) -
                          accent),
              0.05f)
        << "the OK button, landed";
    // The corner is the background under the dimming mask: darker still.
    const glm::vec3 background(Engine::RenderSettings::BackgroundColor());
    // A point 2 pixels in from the left edge at half the height, (2, 960) on the smaller phone.
    // Only the sums of the channels are compared, so the test holds for any strength of dimming.
    const glm::vec3 corner = At(picture, {2.0f, static_cast<float>(GetParam().y) * 0.5f});
    EXPECT_LT(corner.x + corner.y + corner.z, background.x + background.y + background.z);
}

// Each overlay of the game screen, opened by its event, shot at rest; the
// accent of a button the panel shows proves it drew over the game.
TEST_P(ScreenshotTest, ThePanels)
{
    if (!Open(CubeType::Cube3X3X3)) {
        GTEST_SKIP() << "no GL context";
    }
    app->StepFrames(2);
    StartGame(30);
    app->StepFrames(40);
    const glm::vec3 accent(Glimmet::ScreenValues::ACCENT_COLOR);
    // Waits 30 frames for the overlay to come to rest, saves the picture and, unless the button is
    // null, checks the accent 30 pixels off its centre. The panels without such a check are only
    // saved.
    const auto shoot = [&](const char* screen, const Engine::SceneObject* accentButton) {
        app->StepFrames(30);
        const Engine::Bitmap picture = app->Capture();
        picture.WritePng(OutputPath(Name(screen)));
        if (accentButton != nullptr) {
            EXPECT_LT(glm::length(At(picture, CenterOf(*accentButton) + glm::vec2(0.0f, 30.0f)) - accent), 0.05f)
                << screen;
        }
    };

    Orvane::Broadcast(&::IPausePanelOpenHandler::OnPausePanelOpen);
    shoot("pause", &objects.panelPause->resumeButton->GetSceneObject());
    // The buttons' click events are invoked directly, so no touch has to hit them. The dialog
    // opens from the pause panel, so it is cancelled before that panel is closed, and both are
    // gone before the help opens.
    objects.panelPause->titleButton->OnClick().Invoke();
    shoot("dialog", &objects.dialogWindow->okButton->GetSceneObject());
    objects.dialogWindow->cancelButton->OnClick().Invoke();
    objects.panelPause->closeButton->OnClick().Invoke();

    Orvane::Broadcast(&Orvane::IHelpPanelOpenHandler::OnHelpPanelOpen);
    shoot("help", nullptr);
    objects.panelHelp->closeButton->OnClick().Invoke();

    Orvane::Broadcast(&Orvane::IHintPanelOpenHandler::OnHintPanelOpen);
    shoot("hint-contents", nullptr);
    // Pages count from 1 and the button list from 0, so these press buttons 0, 2 and 6.
    for (const int page : {1, 3, 7}) {
        objects.panelHint->pageButtons.at(static_cast<std::size_t>(page - 1))->OnClick().Invoke();
        shoot(("hint-step" + std::to_string(page)).c_str(), nullptr);
    }
    objects.panelHint->pageButtons.at(7)->OnClick().Invoke();
    shoot("hint-2x2x2", nullptr);
    objects.panelHint->pageButtons.at(8)->OnClick().Invoke();
    shoot("hint-4x4x4", nullptr);
    // Pin step 3, then close the book: the bar shows its moves in play.
    objects.panelHint->pageButtons.at(2)->OnClick().Invoke();
    // One frame for the page change to take effect before the pin button is looked up.
    app->StepFrames(1);
    const auto* pin = scene.FindObjectOfType<Glimmet::HintPinButton>();
    ASSERT_NE(pin, nullptr);
    // The hint ids count from 0, so step 3 is id 2. This makes sure that the pin found belongs to
    // the page just opened and not to another one.
    ASSERT_EQ(pin->idHint, 2);
    pin->GetSceneObject().GetComponent<Engine::Button>()->OnClick().Invoke();
    shoot("hint-pinned-open", nullptr);
    objects.panelHint->closeButton->OnClick().Invoke();
    shoot("hint-pinned", nullptr);
}

INSTANTIATE_TEST_SUITE_P(Phones, ScreenshotTest, testing::Values(glm::ivec2(1080, 1920), glm::ivec2(1170, 2532)),
                         [](const testing::TestParamInfo<glm::ivec2>& info) {
                             // Names each run by its size, as in TheTitleScreen/1080x1920, instead
                             // of by a bare index.
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

} // namespace

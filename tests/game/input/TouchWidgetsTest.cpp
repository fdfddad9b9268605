/*
 * Exercises four touch widgets by calling their handlers directly and then checking what the scene
 * shows. The direction detector and the face colliders need only a loaded scene, because their
 * effect is a changed active state right after a touch or a finished drag. The gauge depends on
 * time as well, so its fixture steps a headless app with a fixed frame length and compares two
 * fill amounts. The indicators are handed enum values and must put the matching words in two text
 * labels. References between objects are assigned before the scene is loaded or first stepped.
 */
#include "game/flow/DataManager.h"
#include "game/input/DragDirectionDetector.h"
#include "game/input/FaceColliders.h"
#include "game/input/Indicators.h"
#include "game/input/LongPressGauge.h"

#include "engine/core/Scene.h"
#include "engine/platform/HeadlessApp.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <memory>

namespace {

using Glimmet::DragDirection;
using Mode = Glimmet::RotateController::Mode;

// A power of two, so this frame time is exact in binary and whole numbers of frames add up without
// rounding: 32 frames are exactly 0.5 s, and 128 are exactly 2 s.
constexpr float FRAME = 1.0f / 64.0f;

TEST(DragDirectionDetectorTest, ShowsTheDetectorAtTheTouchedStickerForTheLengthOfADrag)
{
    Engine::Scene scene;
    Engine::SceneObject& holder = scene.CreateObject("Widgets");
    auto& detector = holder.AddComponent<Glimmet::DragDirectionDetector>();
    Engine::SceneObject& object = scene.CreateObject("Detector", &holder);
    // U and R sit one unit along the detector's own y and x axes. Once the detector is placed on a
    // sticker, their offsets from it therefore show directly where those two axes point in the
    // world.
    scene.CreateObject("U", &object).GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    scene.CreateObject("R", &object).GetTransform().SetLocalPosition({1.0f, 0.0f, 0.0f});
    detector.dragDirectionDetector = &object;
    // A sticker of the Top face: sticker x along +X, y along +Z, facing +Y.
    Engine::Transform& sticker = scene.CreateObject("Face411").GetTransform();
    sticker.SetPosition({0.5f, 1.5f, -0.5f});
    // glm::mat3 takes columns, so these are the images of local x, y and z. The third is the cross
    // product of the first two, which keeps the matrix a proper rotation, as quat_cast needs.
    // Local z ends up along -Y, so the sticker faces along its local -z.
    sticker.SetRotation(glm::quat_cast(glm::mat3({1, 0, 0}, {0, 0, 1}, {0, -1, 0})));
    scene.Load();
    EXPECT_FALSE(object.ActiveSelf()) << "hidden at creation";

    detector.OnBlockTouch(&sticker);
    ASSERT_TRUE(object.ActiveSelf());
    // The positions pass through a quaternion and parent transforms, so they are compared within a
    // small distance and not for equality.
    const auto near = [](glm::vec3 a, glm::vec3 b) { return glm::length(a - b) < 1e-5f; };
    EXPECT_TRUE(near(object.GetTransform().Position(), sticker.Position()));
    const Engine::Transform& up = *object.GetTransform().Find("U");
    const Engine::Transform& right = *object.GetTransform().Find("R");
    // Local (0, 1, 0) turned by the sticker's rotation gives (0, 0, 1). This holds only if the
    // detector takes over the rotation of the sticker as well as its position.
    EXPECT_TRUE(near(up.Position() - sticker.Position(), {0.0f, 0.0f, 1.0f})) << "U toward growing sticker y";
    EXPECT_TRUE(near(right.Position() - sticker.Position(), {1.0f, 0.0f, 0.0f})) << "R toward growing sticker x";

    detector.OnBlockFinishDrag(&sticker, DragDirection::Up);
    EXPECT_FALSE(object.ActiveSelf());
}

TEST(FaceCollidersTest, SwitchesTheFaceCollidersOffForADragAndOnAfterAnyFinish)
{
    Engine::Scene scene;
    auto& faceColliders = scene.CreateObject("Widgets").AddComponent<Glimmet::FaceColliders>();
    Engine::SceneObject& group = scene.CreateObject("FaceColliders");
    faceColliders.faceColliders = &group;
    // The sticker is a child of the group, so switching the group off makes the touched sticker
    // inactive too. The finish handler is still called with that same sticker and has to bring the
    // group back.
    Engine::Transform& sticker = scene.CreateObject("Face000", &group).GetTransform();
    scene.Load();
    EXPECT_TRUE(group.ActiveSelf()) << "left as the scene has them";

    faceColliders.OnBlockTouch(&sticker);
    EXPECT_FALSE(group.ActiveSelf());
    // A drag that ends with None must restore the colliders like any other, or they would stay off
    // after a touch that turned nothing.
    faceColliders.OnBlockFinishDrag(&sticker, DragDirection::None);
    EXPECT_TRUE(group.ActiveSelf()) << "also when nothing turns";
}

// The gauge on a canvas, with the settings it reads, stepped at 1/64 s.
class LongPressGaugeTest : public testing::Test {
protected:
    LongPressGaugeTest()
    {
        Glimmet::DataManager::SceneValues values;
        // With a threshold of 2 s the expected fill is the pressed seconds divided by 2, so 0.5 s
        // gives 0.25.
        values.longPressThreshold = 2.0f;
        scene.CreateObject("Settings").AddComponent<Glimmet::DataManager>(values);
        Engine::SceneObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<Engine::Canvas>();
        Engine::SceneObject& object = scene.CreateObject("Gauge", &canvas);
        gauge = &object.AddComponent<Glimmet::LongPressGauge>();
        // The starting amounts 0.7 and 0.2 are neither empty nor complementary, so the first check
        // for 0 and 1 can pass only if the gauge has set both images itself.
        foreground = &Fill(object, "Foreground", 0.7f);
        background = &Fill(object, "Background", 0.2f);
        gauge->imageForeground = foreground;
        gauge->imageBackground = background;
        sticker = &scene.CreateObject("Face000").GetTransform();
        app = std::make_unique<Engine::HeadlessApp>(scene, Engine::AppOptions{}, FRAME);
        // One frame runs before each test body, so the tests start from a gauge that has already
        // been set up and has emptied its images.
        app->Step();
    }

    Engine::Image& Fill(Engine::SceneObject& parent, const char* name, float amount)
    {
        Engine::SceneObject& object = scene.CreateObject(name, &parent);
        object.AddComponent<Engine::RectTransform>();
        auto& image = object.AddComponent<Engine::Image>();
        image.SetFillMethod(Engine::ImageFillMethod::Radial360);
        image.SetFillAmount(amount);
        return image;
    }

    // The two images are complements: whatever the foreground covers, the background leaves free,
    // so both amounts together make 1. A fill of 0.25 needs a background of 0.75.
    void ExpectFill(float fill, const char* when) const
    {
        EXPECT_FLOAT_EQ(foreground->FillAmount(), fill) << when;
        EXPECT_FLOAT_EQ(background->FillAmount(), 1.0f - fill) << when;
    }

    // Members are destroyed in reverse order, so the app, declared last, goes before the scene it
    // was built on. Keep the scene above it.
    Engine::Scene scene;
    Glimmet::LongPressGauge* gauge = nullptr;
    Engine::Image* foreground = nullptr;
    Engine::Image* background = nullptr;
    Engine::Transform* sticker = nullptr;
    std::unique_ptr<Engine::HeadlessApp> app;
};

TEST_F(LongPressGaugeTest, FillsWithTheTimeOverTheThresholdAndStaysFull)
{
    ExpectFill(0.0f, "empty at creation");
    gauge->OnBlockTouch(sticker);
    // The touch only starts the timing. The images change while frames are stepped, so the fill is
    // still 0 here.
    ExpectFill(0.0f, "no redraw on the touch itself");
    app->StepFrames(32);
    ExpectFill(0.25f, "after 0.5 s");
    app->StepFrames(96);
    ExpectFill(1.0f, "after 2 s");
    // 168 frames make 2.625 s, which would be a fill of 1.3125 without a limit. The gauge must
    // hold at 1.
    app->StepFrames(40);
    ExpectFill(1.0f, "beyond 2 s");
    gauge->OnBlockFinishDrag(sticker, DragDirection::None);
    ExpectFill(0.0f, "emptied by the finish");
    app->StepFrames(10);
    ExpectFill(0.0f, "and no longer timing");
}

TEST_F(LongPressGaugeTest, AnyDirectionChangeEmptiesItForTheRestOfTheDrag)
{
    gauge->OnBlockTouch(sticker);
    app->StepFrames(20);
    // By now 20 frames, or 0.3125 s, have passed and the gauge is partly filled. The change has to
    // empty it at once, as no frame is stepped before the check.
    gauge->OnDragDirectionChange(sticker, DragDirection::Up);
    ExpectFill(0.0f, "after a change to Up");
    gauge->OnDragDirectionChange(sticker, DragDirection::None);
    app->StepFrames(20);
    ExpectFill(0.0f, "a change back to None does not restart it");
    EXPECT_FALSE(gauge->IsMeasuringPressTime());
}

TEST_F(LongPressGaugeTest, HidingItStopsThePressItTimesAndEmptiesIt)
{
    gauge->OnBlockTouch(sticker);
    app->StepFrames(32);
    ExpectFill(0.25f, "after 0.5 s");
    Engine::SceneObject& canvas = *scene.FindRoot("Canvas");
    // The gauge is a child of the canvas, so it is hidden through its parent and not by a call on
    // itself. It must drop the press and empty its images right then, before another frame.
    canvas.SetActive(false); // the screen it is on is hidden
    EXPECT_FALSE(gauge->IsMeasuringPressTime());
    ExpectFill(0.0f, "emptied when hidden");
    app->StepFrames(10);
    canvas.SetActive(true);
    // Frames run both while it is hidden and after it is shown again, so a press that was merely
    // paused would show up here as a growing fill.
    app->StepFrames(10);
    EXPECT_FALSE(gauge->IsMeasuringPressTime());
    ExpectFill(0.0f, "shown again empty, not timing");
}

TEST(IndicatorsTest, ShowTheMemberNamesOfModesAndDirections)
{
    Engine::Scene scene;
    auto& indicators = scene.CreateObject("Indicators").AddComponent<Glimmet::Indicators>();
    auto& modeLabel = scene.CreateObject("Mode").AddComponent<Engine::Text>();
    auto& directionLabel = scene.CreateObject("Direction").AddComponent<Engine::Text>();
    indicators.textRotateMode = &modeLabel;
    indicators.textRotateDirection = &directionLabel;
    scene.Load();

    const std::pair<Mode, const char*> modes[] = {{Mode::None, "None"},
                                                  {Mode::Idle, "Idle"},
                                                  {Mode::SelectDirection, "SelectDirection"},
                                                  {Mode::RotateBlock, "RotateBlock"},
                                                  {Mode::Lock, "Lock"}};
    for (const auto& [mode, name] : modes) {
        // One pair of labels serves all the calls, so each new value must replace the previous
        // text and not add to it.
        indicators.RotateMode(mode);
        EXPECT_EQ(modeLabel.GetText(), name);
    }
    const std::pair<DragDirection, const char*> directions[] = {{DragDirection::None, "None"},
                                                                {DragDirection::Up, "Up"},
                                                                {DragDirection::Down, "Down"},
                                                                {DragDirection::Left, "Left"},
                                                                {DragDirection::Right, "Right"}};
    for (const auto& [direction, name] : directions) {
        indicators.RotateDirection(direction);
        EXPECT_EQ(directionLabel.GetText(), name);
    }
}

} // namespace

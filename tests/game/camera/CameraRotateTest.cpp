#include "game/camera/CameraRotate.h"
#include "game/framework/Broadcast.h"
#include "game/framework/events/ICubeCompleteHandler.h"
#include "game/framework/events/IGameSceneEntryHandler.h"
#include "game/framework/events/ITitleSceneEntryHandler.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/HeadlessApp.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

using Glimmet::CameraRotate;
using Mode = Glimmet::CameraRotate::Mode;

constexpr float HOME_PITCH = 30.0f;
constexpr float HOME_YAW = 20.0f;
constexpr int SCREEN_WIDTH = 1080;
// The pitch is held within ±55 degrees.
constexpr float PITCH_LIMIT_DEGREES = 55.0f;

// The angle from a to b in degrees, the short way round (-180, 180].
float Turned(float a, float b)
{
    float difference = std::fmod(b - a, 360.0f);
    if (difference > 180.0f) {
        difference -= 360.0f;
    } else if (difference <= -180.0f) {
        difference += 360.0f;
    }
    return difference;
}

// A rig (yaw object, pitch object under it, camera on the pitch object's
// local Z axis looking at the origin) with the orbit on the yaw object, and
// a collider at the origin, in the middle of the screen.
class CameraRotateTest : public testing::Test {
protected:
    CameraRotateTest()
    {
        Engine::Input::Reset();
        Engine::Screen::SetSize(SCREEN_WIDTH, 1920);
        Engine::SceneObject& yaw = scene.CreateObject("CameraRig");
        yaw.GetTransform().SetLocalEulerAngles({0.0f, HOME_YAW, 0.0f});
        Engine::SceneObject& pitch = scene.CreateObject("CameraPitch", &yaw);
        pitch.GetTransform().SetLocalEulerAngles({HOME_PITCH, 0.0f, 0.0f});
        Engine::SceneObject& cameraObject = scene.CreateObject("Camera", &pitch);
        cameraObject.GetTransform().SetLocalPosition({0.0f, 0.0f, -10.0f});
        cameraObject.AddComponent<Engine::Camera>();
        orbit = &yaw.AddComponent<CameraRotate>();
        orbit->rotateY = &yaw.GetTransform();
        orbit->rotateX = &pitch.GetTransform();
        Engine::SceneObject& cube = scene.CreateObject("Cube");
        cube.AddComponent<Engine::BoxCollider>(glm::vec3(0.0f), glm::vec3(2.0f));
        app = std::make_unique<Engine::HeadlessApp>(scene);
        app->Step();
    }

    ~CameraRotateTest() override { Engine::Input::Reset(); }

    float Yaw() const { return orbit->rotateY->LocalEulerAngles().y; }
    float Pitch() const { return orbit->CurrentAngle().x; }
    void Step(int frames = 1) { app->StepFrames(frames); }

    // The orbit made idle by game-scene entry.
    void MakeIdle()
    {
        Orvane::Broadcast(&Orvane::IGameSceneEntryHandler::OnGameSceneEntry);
        Step();
        ASSERT_EQ(orbit->GetMode(), Mode::Idle);
    }

    // A touch beside the cube (the screen's lower-left corner area); the
    // frame that sees it begin.
    void TouchBeside()
    {
        Engine::Input::PointerDown(0, {100.0f, 100.0f});
        Step();
    }

    // Moves the finger by (dx, dy) pixels; the next frame sees the move.
    void Move(float dx, float dy)
    {
        const glm::vec2 at = Engine::Input::GetTouch(0).position;
        Engine::Input::PointerMove(0, at + glm::vec2(dx, dy));
    }

    void Release()
    {
        Engine::Input::PointerUp(0, Engine::Input::GetTouch(0).position);
        Step(2);
    }

    Engine::Scene scene;
    CameraRotate* orbit = nullptr;
    std::unique_ptr<Engine::HeadlessApp> app;
};

TEST_F(CameraRotateTest, TakesTheRigsHomeAnglesAtCreationAndStartsLocked)
{
    EXPECT_NEAR(orbit->HomePosition().x, HOME_PITCH, 1e-4f);
    EXPECT_NEAR(orbit->HomePosition().y, HOME_YAW, 1e-4f);
    EXPECT_EQ(orbit->GetMode(), Mode::Lock);
    TouchBeside();
    Move(300.0f, 0.0f);
    Step(10);
    EXPECT_NEAR(Turned(HOME_YAW, Yaw()), 0.0f, 1e-4f);
}

TEST_F(CameraRotateTest, AnOutstandingYawIsAppliedAtEightyPercentAFrameUntilTheDeadZone)
{
    MakeIdle();
    TouchBeside();
    ASSERT_EQ(orbit->GetMode(), Mode::RotateCamera);
    Move(SCREEN_WIDTH / 4.0f, 0.0f); // a quarter of the width asks for 90 degrees
    const std::vector<float> expected = {72.0f, 14.4f, 2.88f, 0.576f, 0.1152f, 0.0f, 0.0f};
    float before = Yaw();
    float total = 0.0f;
    for (std::size_t frame = 0; frame < expected.size(); ++frame) {
        Step();
        const float step = Turned(before, Yaw());
        EXPECT_NEAR(step, expected[frame], 2e-3f) << "frame " << frame;
        total += step;
        before = Yaw();
    }
    EXPECT_EQ(orbit->RotationAngle().x, 0.0f) << "the remainder below 0.1 is dropped";
    EXPECT_LT(total, 90.0f);
    EXPECT_GT(total, 90.0f - 0.03f);
}

TEST_F(CameraRotateTest, ThePitchIsHeldAtTheLimitAndLeavesItAtOnce)
{
    MakeIdle();
    TouchBeside();
    Move(0.0f, -SCREEN_WIDTH / 2.0f); // finger down: asks for 180 degrees more pitch
    Step(20);
    EXPECT_EQ(Pitch(), PITCH_LIMIT_DEGREES);
    EXPECT_NEAR(orbit->rotateX->LocalEulerAngles().x, PITCH_LIMIT_DEGREES, 1e-3f);

    Move(0.0f, SCREEN_WIDTH / 36.0f); // finger up: 10 degrees less
    Step();
    EXPECT_NEAR(Pitch(), PITCH_LIMIT_DEGREES - 8.0f, 1e-3f) << "the surplus was absorbed";
    Step(10);
    Move(0.0f, SCREEN_WIDTH); // a full turn the other way
    Step(20);
    EXPECT_EQ(Pitch(), -PITCH_LIMIT_DEGREES);
    EXPECT_NEAR(orbit->rotateX->LocalEulerAngles().x, 360.0f - PITCH_LIMIT_DEGREES, 1e-3f);
}

TEST_F(CameraRotateTest, TheYawHasNoLimit)
{
    MakeIdle();
    TouchBeside();
    for (int i = 0; i < 5; ++i) {
        Move(SCREEN_WIDTH / 2.0f, 0.0f);
        Step();
    }
    Step(20);
    // Two and a half turns ask for 900 degrees; 180 past home is what shows.
    EXPECT_NEAR(std::fabs(Turned(HOME_YAW, Yaw())), 180.0f, 0.1f);
}

TEST_F(CameraRotateTest, ATruncationDropsOnlyWhatIsStrictlyInsideTheDeadZone)
{
    struct Case {
        float angle;
        float kept;
    };
    const Case cases[] = {{0.05f, 0.0f}, {-0.0999f, 0.0f}, {0.1f, 0.1f}, {-0.1f, -0.1f}, {3.0f, 3.0f}, {0.0f, 0.0f}};
    for (const Case& c : cases) {
        EXPECT_EQ(CameraRotate::TrancateFloatValue(c.angle, 0.1f), c.kept) << c.angle;
    }
}

TEST_F(CameraRotateTest, ATouchOnTheCubeNeverOrbits)
{
    MakeIdle();
    Engine::Input::PointerDown(0, {SCREEN_WIDTH / 2.0f, 960.0f});
    Step();
    EXPECT_EQ(orbit->GetMode(), Mode::Idle);
    Move(300.0f, 0.0f);
    Step(5);
    EXPECT_NEAR(Turned(HOME_YAW, Yaw()), 0.0f, 1e-4f);
}

// A second finger right after the orbit's finger lifts: its pointer id,
// how many frames after the lift's events it comes down, and where.
struct SecondTouchCase {
    const char* name;
    int fingerId;
    int framesAfterTheLift;
    bool onTheCube;
};

void PrintTo(const SecondTouchCase& c, std::ostream* os) { *os << c.name; }

class CameraRotateSecondTouchTest : public CameraRotateTest, public testing::WithParamInterface<SecondTouchCase> {};

TEST_P(CameraRotateSecondTouchTest, ATouchRightAfterTheOrbitsLiftIsATouchOfItsOwn)
{
    const SecondTouchCase& c = GetParam();
    MakeIdle();
    TouchBeside();
    Move(SCREEN_WIDTH / 10.0f, 0.0f);
    Step();
    Engine::Input::PointerUp(0, Engine::Input::GetTouch(0).position);
    Step(c.framesAfterTheLift);
    const glm::vec2 at = c.onTheCube ? glm::vec2(SCREEN_WIDTH / 2.0f, 960.0f) : glm::vec2(200.0f, 150.0f);
    Engine::Input::PointerDown(c.fingerId, at);
    Step(2 - c.framesAfterTheLift); // the frame that sees it begin
    ASSERT_EQ(Engine::Input::GetTouch(0).fingerId, c.fingerId);
    ASSERT_EQ(Engine::Input::GetTouch(0).phase, Engine::TouchPhase::Began);
    Step(20);
    const float yaw = Yaw();

    Engine::Input::PointerMove(c.fingerId, at + glm::vec2(SCREEN_WIDTH / 4.0f, 0.0f));
    Step(20);
    if (c.onTheCube) {
        EXPECT_EQ(orbit->GetMode(), Mode::Idle) << "a touch on the cube never orbits";
        EXPECT_NEAR(Turned(yaw, Yaw()), 0.0f, 1e-3f);
    } else {
        EXPECT_EQ(orbit->GetMode(), Mode::RotateCamera) << "a new orbit";
        EXPECT_NEAR(Turned(yaw, Yaw()), 90.0f, 0.1f) << "by its own finger's movement";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CameraRotateSecondTouchTest,
                         testing::Values(SecondTouchCase{"OtherFingerOnTheCubeInTheSameFrame", 1, 0, true},
                                         SecondTouchCase{"SameIdOnTheCubeInTheSameFrame", 0, 0, true},
                                         SecondTouchCase{"OtherFingerOnTheCubeInTheNextFrame", 1, 1, true},
                                         SecondTouchCase{"SameIdOnTheCubeInTheNextFrame", 0, 1, true},
                                         SecondTouchCase{"OtherFingerBesideInTheSameFrame", 1, 0, false},
                                         SecondTouchCase{"SameIdBesideInTheNextFrame", 0, 1, false}),
                         [](const testing::TestParamInfo<SecondTouchCase>& info) { return info.param.name; });

TEST_F(CameraRotateTest, ATouchOverTheUIChangesNothingAndSkipsThatFramesSteps)
{
    MakeIdle();
    TouchBeside();
    Move(SCREEN_WIDTH / 4.0f, 0.0f);
    Step(); // 72 of 90 applied, 18 outstanding
    Release();
    const glm::vec2 outstanding = orbit->RotationAngle();
    ASSERT_GT(outstanding.x, 0.0f);

    Engine::SceneObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Engine::Canvas>();
    scene.CreateObject("EventSystem").AddComponent<Engine::EventSystem>();
    Engine::SceneObject& cover = scene.CreateObject("Cover", &canvas);
    auto& rect = cover.AddComponent<Engine::RectTransform>();
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    cover.AddComponent<Engine::Image>();
    Orvane::Broadcast(&Orvane::ICubeCompleteHandler::OnCubeComplete); // requests Lock in this frame
    const float yawBefore = Yaw();
    const glm::vec2 before = orbit->RotationAngle();
    TouchBeside();
    EXPECT_EQ(orbit->RotationAngle(), before) << "no yaw step in that frame";
    EXPECT_EQ(Yaw(), yawBefore);
    EXPECT_EQ(orbit->GetMode(), Mode::Idle) << "nor the pending mode";
    Step();
    EXPECT_EQ(orbit->GetMode(), Mode::Lock);
}

// How a scene entry meets the orbit: which entry, and whether the finger
// that asked for the outstanding angles is still down.
struct EntryCase {
    const char* name;
    bool toTitle;
    bool fingerHeld;
};

void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.name; }

class CameraRotateEntryTest : public CameraRotateTest, public testing::WithParamInterface<EntryCase> {};

TEST_P(CameraRotateEntryTest, ASceneEntryResetsTheRigAndClearsWhatIsOutstanding)
{
    const EntryCase& c = GetParam();
    MakeIdle();
    TouchBeside();
    Move(SCREEN_WIDTH / 4.0f, SCREEN_WIDTH / 36.0f);
    Step();
    if (!c.fingerHeld) {
        Release();
    }
    ASSERT_NE(orbit->RotationAngle(), glm::vec2(0.0f));

    if (c.toTitle) {
        Orvane::Broadcast(&Orvane::ITitleSceneEntryHandler::OnTitleSceneEntry);
    } else {
        Orvane::Broadcast(&Orvane::IGameSceneEntryHandler::OnGameSceneEntry);
    }
    EXPECT_NEAR(Turned(HOME_YAW, Yaw()), 0.0f, 1e-3f) << "reset at once";
    EXPECT_EQ(orbit->CurrentAngle(), orbit->HomePosition());
    EXPECT_EQ(orbit->RotationAngle(), glm::vec2(0.0f)) << "nothing outstanding";
    if (c.fingerHeld) {
        Move(300.0f, 100.0f); // the old orbit's finger goes on moving
    }
    for (int frame = 0; frame < 10; ++frame) {
        Step();
        EXPECT_NEAR(Turned(HOME_YAW, Yaw()), 0.0f, 1e-3f) << "the home view, frame " << frame;
        EXPECT_NEAR(orbit->rotateX->LocalEulerAngles().x, HOME_PITCH, 1e-3f) << "frame " << frame;
    }
    EXPECT_EQ(orbit->GetMode(), c.toTitle ? Mode::Lock : Mode::Idle);
    if (c.fingerHeld) {
        Release();
    }

    TouchBeside();
    Move(300.0f, 0.0f);
    Step(5);
    if (c.toTitle) {
        EXPECT_NEAR(Turned(HOME_YAW, Yaw()), 0.0f, 1e-3f) << "locked on the title screen";
    } else {
        EXPECT_EQ(orbit->GetMode(), Mode::RotateCamera) << "a new touch orbits again";
        EXPECT_GT(Turned(HOME_YAW, Yaw()), 90.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Entries, CameraRotateEntryTest,
                         testing::Values(EntryCase{"TitleAfterTheLift", true, false},
                                         EntryCase{"TitleWithTheFingerDown", true, true},
                                         EntryCase{"GameAfterTheLift", false, false},
                                         EntryCase{"GameWithTheFingerDown", false, true}),
                         [](const testing::TestParamInfo<EntryCase>& info) { return info.param.name; });

// Movement the orbit cannot turn into a finite angle: a rate no scene sets,
// or a long move on a one-pixel-wide screen.
struct UnusableOrbitCase {
    const char* name;
    float rate;
    int screenWidth;
    float moveX;
};

void PrintTo(const UnusableOrbitCase& c, std::ostream* os) { *os << c.name; }

class CameraRotateUnusableTest : public CameraRotateTest, public testing::WithParamInterface<UnusableOrbitCase> {};

TEST_P(CameraRotateUnusableTest, AnAngleThatIsNotFiniteIsDroppedAndTheOrbitGoesOn)
{
    const UnusableOrbitCase& c = GetParam();
    MakeIdle();
    orbit->rateRotate = c.rate;
    Engine::Screen::SetSize(c.screenWidth, 1920);
    TouchBeside();
    Move(c.moveX, c.moveX);
    for (int frame = 0; frame < 5; ++frame) {
        Step();
        const glm::vec2 outstanding = orbit->RotationAngle();
        EXPECT_TRUE(std::isfinite(outstanding.x) && std::isfinite(outstanding.y)) << "frame " << frame;
        EXPECT_NEAR(Turned(HOME_YAW, Yaw()), 0.0f, 1e-3f) << "frame " << frame;
        EXPECT_NEAR(Pitch(), HOME_PITCH, 1e-3f) << "frame " << frame;
    }
    Release();

    orbit->rateRotate = 1.0f;
    Engine::Screen::SetSize(SCREEN_WIDTH, 1920);
    TouchBeside();
    Move(SCREEN_WIDTH / 4.0f, 0.0f);
    Step(10);
    EXPECT_NEAR(Turned(HOME_YAW, Yaw()), 90.0f, 0.1f) << "the next drag orbits as usual";
}

INSTANTIATE_TEST_SUITE_P(
    Values, CameraRotateUnusableTest,
    testing::Values(UnusableOrbitCase{"NaNRate", std::numeric_limits<float>::quiet_NaN(), SCREEN_WIDTH, 100.0f},
                    UnusableOrbitCase{"InfiniteRate", std::numeric_limits<float>::infinity(), SCREEN_WIDTH, 100.0f},
                    UnusableOrbitCase{"MinusInfiniteRate", -std::numeric_limits<float>::infinity(), SCREEN_WIDTH,
                                      100.0f},
                    UnusableOrbitCase{"HugeMoveOnATinyScreen", 1.0f, 1, 3.0e38f}),
    [](const testing::TestParamInfo<UnusableOrbitCase>& info) { return info.param.name; });

TEST_F(CameraRotateTest, AfterCompletionTheRigKeepsItsOrientationAndIgnoresTouches)
{
    MakeIdle();
    TouchBeside();
    Move(SCREEN_WIDTH / 8.0f, 0.0f);
    Step(10);
    Release();
    const float yaw = Yaw();
    Orvane::Broadcast(&Orvane::ICubeCompleteHandler::OnCubeComplete);
    Step();
    EXPECT_EQ(orbit->GetMode(), Mode::Lock);
    TouchBeside();
    Move(300.0f, 300.0f);
    Step(10);
    EXPECT_EQ(Yaw(), yaw);
}

} // namespace

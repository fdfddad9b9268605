/*
 * Drives a small camera rig with the game's broadcasts and reads the result from its transforms.
 * Entering the title or game screen places the camera at the distance stored for the selected cube
 * size, and also starts or stops the slow spin of the rig. Distance tests need no frames, since
 * the camera moves during the broadcast, while the spin advances only when the app steps. The last
 * suite feeds non-finite settings through the same path and expects the rig to stay where it was.
 */
#include "game/camera/CameraAutoRotation.h"
#include "game/camera/CameraDistanceController.h"
#include "game/flow/DataManager.h"
#include "game/framework/Broadcast.h"
#include "game/framework/events/ICubeChangeHandler.h"
#include "game/framework/events/ICubeCompleteHandler.h"
#include "game/framework/events/IGameSceneEntryHandler.h"
#include "game/framework/events/ITitleSceneEntryHandler.h"

#include "engine/core/Scene.h"
#include "engine/platform/HeadlessApp.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

namespace {

using Glimmet::CubeType;

// What a size button does: store the size, then announce another one, to
// show the stored one counts.
void ChooseCube(Glimmet::DataManager& data, CubeType type)
{
    // Stored first, because the camera moves while the broadcast runs. Had the announced size
    // counted, the title distance would be 10 and not the 12 expected for 4×4×4.
    data.SetCubeType(type);
    Orvane::Broadcast(&Orvane::ICubeChangeHandler::OnCubeChange, CubeType::Cube2X2X2);
}

// A rig with the distance and spin components, and the settings they read.
class CameraDistanceAndSpinTest : public testing::Test {
protected:
    CameraDistanceAndSpinTest()
    {
        Glimmet::DataManager::SceneValues values;
        values.cubeType = CubeType::Cube3X3X3;
        // One distance per size, from 2×2×2 to 4×4×4, for the title and then for play. All six
        // differ, so a position alone tells which list and which entry were used.
        values.cameraDistance = {10.0f, 11.0f, 12.0f};
        values.cameraDistanceInGame = {7.0f, 8.0f, 9.0f};
        data = &scene.CreateObject("Settings").AddComponent<Glimmet::DataManager>(values);
        // Yaw holds pitch and pitch holds the camera, so the spin turns the outer object while the
        // distance is set on the inner one, along its own z axis.
        Engine::SceneObject& yaw = scene.CreateObject("CameraRig");
        Engine::SceneObject& pitch = scene.CreateObject("CameraPitch", &yaw);
        pitch.GetTransform().SetLocalEulerAngles({25.0f, 0.0f, 0.0f});
        Engine::SceneObject& cameraObject = scene.CreateObject("Camera", &pitch);
        // None of the six distances is 3, so a camera that was never moved can't pass for a placed
        // one.
        cameraObject.GetTransform().SetLocalPosition({0.0f, 0.0f, -3.0f});
        camera = &cameraObject.AddComponent<Engine::Camera>();
        distance = &yaw.AddComponent<Glimmet::CameraDistanceController>();
        distance->targetCamera = camera;
        spin = &yaw.AddComponent<Glimmet::CameraAutoRotation>();
        spin->rotateY = &yaw.GetTransform();
        rig = &yaw.GetTransform();
        // Loaded last, once the components have their targets.
        scene.Load();
    }

    // Local, so neither the 25 degree pitch nor the spin enters the expected values; a distance of
    // 11 reads as z = -11.
    glm::vec3 CameraPosition() const { return camera->GetTransform().LocalPosition(); }
    float Yaw() const { return rig->LocalEulerAngles().y; }

    // Owns every object and component that the pointers below refer to.
    Engine::Scene scene;
    Glimmet::DataManager* data = nullptr;
    Engine::Camera* camera = nullptr;
    Glimmet::CameraDistanceController* distance = nullptr;
    Glimmet::CameraAutoRotation* spin = nullptr;
    Engine::Transform* rig = nullptr;
};

TEST_F(CameraDistanceAndSpinTest, TheCameraStandsAtTheDistanceOfTheSelectedSizeForEachScreen)
{
    Orvane::Broadcast(&Orvane::ITitleSceneEntryHandler::OnTitleSceneEntry);
    EXPECT_EQ(CameraPosition(), glm::vec3(0.0f, 0.0f, -11.0f)) << "title entry, 3×3×3";
    ChooseCube(*data, CubeType::Cube4X4X4);
    EXPECT_EQ(CameraPosition(), glm::vec3(0.0f, 0.0f, -12.0f)) << "a size change moves it at once";
    ChooseCube(*data, CubeType::Cube4X4X4);
    EXPECT_EQ(CameraPosition(), glm::vec3(0.0f, 0.0f, -12.0f)) << "the same size again";
    Orvane::Broadcast(&Orvane::IGameSceneEntryHandler::OnGameSceneEntry);
    EXPECT_EQ(CameraPosition(), glm::vec3(0.0f, 0.0f, -9.0f)) << "game entry, in-game distance";
    Orvane::Broadcast(&Orvane::ICubeCompleteHandler::OnCubeComplete);
    EXPECT_EQ(CameraPosition(), glm::vec3(0.0f, 0.0f, -9.0f)) << "completion leaves it";
    ChooseCube(*data, CubeType::Cube2X2X2);
    Orvane::Broadcast(&Orvane::ITitleSceneEntryHandler::OnTitleSceneEntry);
    EXPECT_EQ(CameraPosition(), glm::vec3(0.0f, 0.0f, -10.0f));
}

TEST_F(CameraDistanceAndSpinTest, TheSpinTurnsFiveDegreesPerSecondWhateverTheFrameRate)
{
    Engine::HeadlessApp app(scene);
    app.StepFrames(30);
    EXPECT_EQ(Yaw(), 0.0f) << "off at creation";

    Orvane::Broadcast(&Orvane::ITitleSceneEntryHandler::OnTitleSceneEntry);
    EXPECT_TRUE(spin->IsAutoRotation());
    // One 64th is exact in binary, so the steps add up to exactly one second and 5 degrees.
    for (int i = 0; i < 64; ++i) {
        app.Step(1.0f / 64.0f);
    }
    EXPECT_NEAR(Yaw(), 5.0f, 1e-3f) << "one second at 64 frames per second";
    // Twenty steps of 0.1 s are two seconds, which adds 10 degrees to the first 5.
    for (int i = 0; i < 20; ++i) {
        app.Step(1.0f / 10.0f);
    }
    EXPECT_NEAR(Yaw(), 15.0f, 1e-3f) << "two more at 10 frames per second";

    Orvane::Broadcast(&Orvane::IGameSceneEntryHandler::OnGameSceneEntry);
    app.StepFrames(60);
    EXPECT_NEAR(Yaw(), 15.0f, 1e-3f) << "stopped for play";
    Orvane::Broadcast(&Orvane::ICubeCompleteHandler::OnCubeComplete);
    // Completion sets the spin going again: 288 steps of 0.25 s are 72 seconds, and 72 × 5 = 360
    // degrees.
    for (int i = 0; i < 72 * 4; ++i) {
        app.Step(0.25f);
    }
    EXPECT_NEAR(std::fmod(Yaw() - 15.0f + 360.0f, 360.0f), 0.0f, 0.05f) << "72 seconds make a full turn";
}

// A value no setting should hold, for the distance and for the spin rate.
struct BadValue {
    std::string name;
    float value;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the struct's
// raw bytes.
void PrintTo(const BadValue& c, std::ostream* out) { *out << c.name; }

class CameraBadValueTest : public testing::TestWithParam<BadValue> {};

TEST_P(CameraBadValueTest, ANonFiniteDistanceOrSpinLeavesTheCameraWhereItIs)
{
    const float bad = GetParam().value;
    Engine::Scene scene;
    Glimmet::DataManager::SceneValues values;
    values.cubeType = CubeType::Cube3X3X3;
    // Every size gets the bad value on both screens, so no choice of entry could hide it.
    values.cameraDistance = {bad, bad, bad};
    values.cameraDistanceInGame = {bad, bad, bad};
    scene.CreateObject("Settings").AddComponent<Glimmet::DataManager>(values);
    Engine::SceneObject& yaw = scene.CreateObject("CameraRig");
    // The yaw of 20 and the camera's z of -3 are not zero, so a reset to zero would be noticed as
    // well as a bad value.
    yaw.GetTransform().SetLocalEulerAngles({0.0f, 20.0f, 0.0f});
    Engine::SceneObject& cameraObject = scene.CreateObject("Camera", &yaw);
    cameraObject.GetTransform().SetLocalPosition({0.0f, 0.0f, -3.0f});
    auto& distance = yaw.AddComponent<Glimmet::CameraDistanceController>();
    distance.targetCamera = &cameraObject.AddComponent<Engine::Camera>();
    auto& spin = yaw.AddComponent<Glimmet::CameraAutoRotation>();
    spin.rotateY = &yaw.GetTransform();
    Engine::HeadlessApp app(scene);
    app.Step();

    // The rate is static and shared by every instance, so it is saved here and put back before the
    // checks; otherwise later tests in the same program would spin at the bad rate.
    const float rate = Glimmet::CameraAutoRotation::rotationAnglePerSecond;
    Glimmet::CameraAutoRotation::rotationAnglePerSecond = bad;
    Orvane::Broadcast(&Orvane::ITitleSceneEntryHandler::OnTitleSceneEntry);
    // Title entry has started the spin, so these frames run with the bad rate. The game entry
    // after them tries the in-game distance.
    app.StepFrames(10);
    Orvane::Broadcast(&Orvane::IGameSceneEntryHandler::OnGameSceneEntry);
    Glimmet::CameraAutoRotation::rotationAnglePerSecond = rate;

    EXPECT_EQ(cameraObject.GetTransform().LocalPosition(), glm::vec3(0.0f, 0.0f, -3.0f));
    EXPECT_NEAR(yaw.GetTransform().LocalEulerAngles().y, 20.0f, 1e-3f);
    // The world position combines the camera with its parent, so a bad number in the parent's
    // transform shows here even when the camera's local position still looks right.
    const glm::vec3 world = cameraObject.GetTransform().Position();
    EXPECT_TRUE(std::isfinite(world.x) && std::isfinite(world.y) && std::isfinite(world.z));
}

// The names become part of the test names, where GoogleTest takes only letters, digits and
// underscores; that rules out a sign such as "+".
INSTANTIATE_TEST_SUITE_P(Values, CameraBadValueTest,
                         testing::Values(BadValue{"NaN", std::numeric_limits<float>::quiet_NaN()},
                                         BadValue{"PlusInfinity", std::numeric_limits<float>::infinity()},
                                         BadValue{"MinusInfinity", -std::numeric_limits<float>::infinity()}),
                         [](const testing::TestParamInfo<BadValue>& info) { return info.param.name; });

} // namespace

// The camera on the real scene: the rig's home view, the distances and the
// framing per size and screen, the spin, and what completion locks.

#include "tests/play/PlaySupport.h"
#include "tests/play/TouchDriver.h"

#include "game/flow/DataManager.h"

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace {

using namespace PlayTest;
using Glimmet::CubeType;
using Glimmet::DragDirection;
using Glimmet::Face;
using Glimmet::RotationVector;
using Mode = Glimmet::RotateController::Mode;
using OrbitMode = Glimmet::CameraRotate::Mode;
using Kind = TestSupport::EventKind;

// Half the edge of every cube (they are all 3 units wide).
constexpr float HALF_EDGE = 1.5f;

// The cube's outline on the screen, as fractions of the screen's width and
// height: the box around its eight corners.
struct Outline {
    float left;
    float right;
    float bottom;
    float top;
    float Width() const { return right - left; }
};

Outline CubeOutline()
{
    const Engine::Camera& camera = *Engine::Camera::Main();
    Outline outline{1e9f, -1e9f, 1e9f, -1e9f};
    for (float x : {-HALF_EDGE, HALF_EDGE}) {
        for (float y : {-HALF_EDGE, HALF_EDGE}) {
            for (float z : {-HALF_EDGE, HALF_EDGE}) {
                const glm::vec3 point = camera.WorldToScreenPoint({x, y, z});
                const float u = point.x / static_cast<float>(Engine::Screen::Width());
                const float v = point.y / static_cast<float>(Engine::Screen::Height());
                outline = {std::min(outline.left, u), std::max(outline.right, u), std::min(outline.bottom, v),
                           std::max(outline.top, v)};
            }
        }
    }
    return outline;
}

// Restores the screen size the other tests expect.
class ScreenSize {
public:
    ScreenSize(int width, int height) { Engine::Screen::SetSize(width, height); }
    ~ScreenSize() { Engine::Screen::SetSize(1080, 1920); }
    ScreenSize(const ScreenSize&) = delete;
    ScreenSize& operator=(const ScreenSize&) = delete;
};

class CameraPlayTest : public testing::TestWithParam<CubeType> {
protected:
    CameraPlayTest() { Engine::Random::Seed(5); }
    ~CameraPlayTest() override { EXPECT_EQ(driver.LoggedExceptions(), ""); }

    float CameraDistance() const { return -driver.Objects().camera->GetTransform().LocalPosition().z; }

    PlayDriver driver{{GetParam(), false}};
    TouchDriver touch{driver};
};

TEST_P(CameraPlayTest, TheHomeViewLooksDownOnThreeFaces)
{
    driver.EnterTitle();
    const glm::vec3 home = touch.Orbit().HomePosition();
    EXPECT_GE(home.x, 0.0f);
    EXPECT_LE(home.x, 55.0f) << "within the pitch limit";
    const glm::vec3 eye = driver.Objects().camera->GetTransform().Position();
    int facesSeen = 0;
    for (const glm::vec3 normal : {glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(0, -1, 0),
                                   glm::vec3(0, 0, 1), glm::vec3(0, 0, -1)}) {
        facesSeen += glm::dot(normal, eye - normal * HALF_EDGE) > 0.0f ? 1 : 0;
    }
    EXPECT_EQ(facesSeen, 3);
    EXPECT_NEAR(glm::length(glm::normalize(-eye) - driver.Objects().camera->GetTransform().Forward()), 0.0f, 1e-4f)
        << "the camera faces the cube's centre";
}

TEST_P(CameraPlayTest, TheDistanceFollowsTheScreenAndTheSize)
{
    const auto& data = *driver.Objects().dataManager;
    const auto index = [](CubeType type) { return static_cast<std::size_t>(type); };
    driver.EnterTitle();
    EXPECT_EQ(CameraDistance(), data.CameraDistance()[index(GetParam())]);
    for (CubeType other : CUBE_TYPES) {
        driver.ChangeCube(other);
        EXPECT_EQ(CameraDistance(), data.CameraDistance()[index(other)]) << "a size change moves it at once";
    }
    driver.ChangeCube(GetParam());
    driver.EnterGame();
    EXPECT_EQ(CameraDistance(), data.CameraDistanceInGame()[index(GetParam())]);
    EXPECT_LT(data.CameraDistanceInGame()[index(GetParam())], data.CameraDistance()[index(GetParam())])
        << "closer in play than on the title screen";
}

TEST_P(CameraPlayTest, InPlayTheCubeFillsAPortraitScreenBetweenTheBannerAndTheHUD)
{
    driver.EnterTitle();
    driver.EnterGame();
    driver.Step();
    {
        const Outline outline = CubeOutline();
        EXPECT_GT(outline.Width(), 0.62f) << "9:16, home view";
        EXPECT_LT(outline.Width(), 0.78f);
        EXPECT_GT(outline.bottom, 0.15f) << "clear of the banner strip";
        EXPECT_LT(outline.top, 0.78f) << "room for the HUD";
    }
    // From any orbit the cube stays on a tall 9:20 screen.
    const ScreenSize tall(1080, 2400);
    for (float yaw = 0.0f; yaw < 360.0f; yaw += 15.0f) {
        for (float pitch = -55.0f; pitch <= 55.0f; pitch += 11.0f) {
            driver.Objects().cameraRig->GetTransform().SetLocalEulerAngles({0.0f, yaw, 0.0f});
            driver.Objects().cameraPitch->GetTransform().SetLocalEulerAngles({pitch, 0.0f, 0.0f});
            const Outline outline = CubeOutline();
            ASSERT_GT(outline.left, 0.0f) << "yaw " << yaw << " pitch " << pitch;
            ASSERT_LT(outline.right, 1.0f) << "yaw " << yaw << " pitch " << pitch;
        }
    }
}

TEST_P(CameraPlayTest, OnTheTitleScreenTheCubeLeavesRoomAboveAndBelow)
{
    driver.EnterTitle();
    driver.Objects().cameraRig->GetTransform().SetLocalEulerAngles({0.0f, touch.Orbit().HomePosition().y, 0.0f});
    const Outline outline = CubeOutline();
    EXPECT_GT(outline.Width(), 0.4f);
    EXPECT_LT(outline.Width(), 0.6f);
    EXPECT_GT(outline.bottom, 0.3f);
    EXPECT_LT(outline.top, 0.7f);
}

TEST_P(CameraPlayTest, TheTitleSpinStopsForPlayAndResumesOnCompletion)
{
    driver.Objects().dataManager->SetShuffleCount(1);
    driver.EnterTitle();
    const Engine::Transform& rig = driver.Objects().cameraRig->GetTransform();
    const float start = rig.LocalEulerAngles().y;
    driver.Step(60);
    EXPECT_NEAR(std::fmod(rig.LocalEulerAngles().y - start + 360.0f, 360.0f), 5.0f, 0.01f) << "5 degrees a second";

    driver.EnterGame();
    EXPECT_NEAR(rig.LocalEulerAngles().y, touch.Orbit().HomePosition().y, 1e-3f) << "home for play";
    driver.Step(60);
    EXPECT_NEAR(rig.LocalEulerAngles().y, touch.Orbit().HomePosition().y, 1e-3f) << "no spin in play";

    // Undo the one scramble move by touch: the cube is solved.
    const std::string move = driver.SelectedCube().ShuffleList().at(0);
    const auto axis = static_cast<RotationVector>((move[0] - '0') ^ 1); // the opposite axis
    const std::optional<Drag> drag = FindDrag(driver.SelectedCube().CubeSize(), axis, move[1] - '0');
    ASSERT_TRUE(drag.has_value());
    touch.Face(drag->face);
    const Engine::Transform& sticker = touch.Sticker(drag->face, drag->x, drag->y);
    touch.PressSticker(drag->face, drag->x, drag->y);
    touch.MoveTo(touch.ScreenPoint(sticker.Position() + TouchDriver::DragVector(sticker, drag->direction) *
                                                            (TouchDriver::DRAG_LENGTH *
                                                             driver.SelectedCube().BlockSpace())),
                 3);
    touch.Lift();
    driver.Step(3); // ended, no touch, the finished drag
    driver.StepUntilRested();
    ASSERT_EQ(driver.Events().Count(Kind::CubeComplete), 1);
    driver.Step();

    // The controller hears rotation-finished before the cube (it was built
    // first), so completion's Lock is the last request: it stays locked.
    EXPECT_EQ(touch.Controller().RotateMode(), Mode::Lock);
    EXPECT_EQ(touch.Orbit().GetMode(), OrbitMode::Lock);
    EXPECT_TRUE(touch.Spin().IsAutoRotation());
    const float spun = rig.LocalEulerAngles().y;
    touch.PressSticker(Face::Top, 1, 1);
    touch.MoveTo(TouchDriver::BesideTheCube(), 3);
    touch.Lift();
    driver.Step(56);
    EXPECT_NEAR(std::fmod(rig.LocalEulerAngles().y - spun + 360.0f, 360.0f), 5.0f, 0.01f)
        << "only the spin turns the rig";
    EXPECT_EQ(driver.Events().Count(Kind::BlockRotationStart), 1);
}

INSTANTIATE_TEST_SUITE_P(AllSizes, CameraPlayTest, testing::ValuesIn(CUBE_TYPES), CubeTypeName);

} // namespace

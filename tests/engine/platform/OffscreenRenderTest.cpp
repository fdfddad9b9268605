// Renders small scenes through Mesa's EGL surfaceless platform and checks
// the pixels at known points.
#include "engine/platform/OffscreenApp.h"

#include "SampleScene.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/render/RenderSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Engine::Bitmap;
using Engine::OffscreenApp;

constexpr glm::ivec2 Size{270, 480};

Engine::AppOptions Options()
{
    Engine::AppOptions options;
    options.size = Size;
    return options;
}

glm::vec3 Color(const Bitmap& picture, glm::vec2 at)
{
    const glm::u8vec4 pixel = picture.Pixel(static_cast<int>(at.x), static_cast<int>(at.y));
    return glm::vec3(pixel) / 255.0f;
}

float Brightness(glm::vec3 color) { return 0.2126f * color.x + 0.7152f * color.y + 0.0722f * color.z; }

class OffscreenRenderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::Time::Reset();
        Sample::SampleScene::Build(scene, 0.0f);
    }

    Engine::SceneObject& Box() { return *scene.FindRoot("Box"); }

    Engine::Scene scene;
};

TEST_F(OffscreenRenderTest, DrawsTheBackgroundAroundALitBoxAtTheCentre)
{
    OffscreenApp app(scene, Options());
    app.StepFrames(2);
    const Bitmap picture = app.Capture();
    ASSERT_EQ(picture.Width(), Size.x);
    ASSERT_EQ(picture.Height(), Size.y);

    const glm::vec3 background = glm::vec3(Engine::RenderSettings::BackgroundColor());
    for (glm::vec2 corner : {glm::vec2(0, 0), glm::vec2(Size.x - 1, Size.y - 1)}) {
        const glm::vec3 seen = Color(picture, corner);
        EXPECT_LT(glm::length(seen - background), 0.02f) << corner.x << ", " << corner.y;
    }
    // The box's orange: red over green over blue, well above the background.
    const glm::vec3 centre = Color(picture, glm::vec2(Size) * 0.5f);
    EXPECT_GT(centre.x, centre.y + 0.1f);
    EXPECT_GT(centre.y, centre.z + 0.05f);
    EXPECT_GT(Brightness(centre), Brightness(background) + 0.2f);
}

TEST_F(OffscreenRenderTest, FacesTurnedTowardsTheLightAreBrighter)
{
    OffscreenApp app(scene, Options());
    app.StepFrames(2);
    const Bitmap picture = app.Capture();
    const Engine::Camera& camera = *Engine::Camera::Main();
    const Engine::Transform& box = Box().GetTransform();
    const glm::vec3 eye = camera.GetTransform().Position();
    const glm::vec3 toLight = -Engine::RenderSettings::LightDirection();

    // Every face the camera sees: how much light it should get, and what it shows.
    struct Face {
        float diffuse;
        float brightness;
    };
    std::vector<Face> faces;
    const float half = Sample::SampleScene::BoxSize * 0.5f;
    for (glm::vec3 normal : {glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(0, -1, 0),
                             glm::vec3(0, 0, 1), glm::vec3(0, 0, -1)}) {
        const glm::vec3 centre = box.TransformPoint(normal * half);
        const glm::vec3 worldNormal = box.TransformDirection(normal);
        if (glm::dot(worldNormal, eye - centre) <= 0.0f) {
            continue; // turned away
        }
        const glm::vec3 onScreen = camera.WorldToScreenPoint(centre);
        const glm::vec2 pixel(onScreen); // the screen is the off-screen target
        faces.push_back({std::max(glm::dot(worldNormal, toLight), 0.0f), Brightness(Color(picture, pixel))});
    }
    ASSERT_EQ(faces.size(), 3u); // the box is turned to show three faces
    std::sort(faces.begin(), faces.end(), [](const Face& a, const Face& b) { return a.diffuse < b.diffuse; });
    ASSERT_GT(faces.back().diffuse - faces.front().diffuse, 0.3f) << "the scene should light its faces unevenly";
    for (std::size_t i = 1; i < faces.size(); ++i) {
        EXPECT_GT(faces[i].brightness, faces[i - 1].brightness + 0.03f) << "face " << i;
    }
}

// The camera goes round the box, square to each face in turn. A light fixed
// in the world lights the six faces it sees unevenly; a light that follows
// the camera lights each alike.
TEST_F(OffscreenRenderTest, ALightThatFollowsTheCameraLightsEveryFaceTurnedToItAlike)
{
    OffscreenApp app(scene, Options());
    app.Step();
    Box().GetTransform().SetLocalEulerAngles(glm::vec3(0.0f));
    Engine::Transform& camera = Engine::Camera::Main()->GetTransform();
    const auto brightnessFromEachSide = [&] {
        std::vector<float> seen;
        const glm::vec2 sides[] = {{0, 0}, {0, 90}, {0, 180}, {0, 270}, {90, 0}, {-90, 0}}; // pitch, yaw
        for (const glm::vec2 side : sides) {
            camera.SetLocalEulerAngles({side.x, side.y, 0.0f});
            camera.SetPosition(camera.Rotation() * glm::vec3(0.0f, 0.0f, -Sample::SampleScene::CameraDistance));
            app.Step();
            seen.push_back(Brightness(Color(app.Capture(), glm::vec2(Size) * 0.5f)));
        }
        return seen;
    };
    const std::vector<float> fixed = brightnessFromEachSide();
    EXPECT_GT(*std::max_element(fixed.begin(), fixed.end()) - *std::min_element(fixed.begin(), fixed.end()), 0.1f)
        << "a light fixed in the world";
    Engine::RenderSettings::SetLightFollowsCamera(true);
    const std::vector<float> following = brightnessFromEachSide();
    for (std::size_t side = 1; side < following.size(); ++side) {
        EXPECT_NEAR(following[side], following[0], 0.01f) << "side " << side;
    }
    EXPECT_GT(following[0], fixed[0] - 0.2f) << "the face turned to the camera is lit";
}

TEST_F(OffscreenRenderTest, SwitchedOffRenderersAreNotDrawn)
{
    OffscreenApp app(scene, Options());
    const glm::vec2 centre = glm::vec2(Size) * 0.5f;
    const glm::vec3 background = glm::vec3(Engine::RenderSettings::BackgroundColor());
    struct Case {
        const char* what;
        void (*change)(Engine::SceneObject& box);
        bool drawn;
    };
    const std::array<Case, 4> cases{{
        {"disabled", [](Engine::SceneObject& box) { box.GetComponent<Engine::MeshRenderer>()->SetEnabled(false); }, false},
        {"enabled again", [](Engine::SceneObject& box) { box.GetComponent<Engine::MeshRenderer>()->SetEnabled(true); }, true},
        {"deactivated", [](Engine::SceneObject& box) { box.SetActive(false); }, false},
        {"activated again", [](Engine::SceneObject& box) { box.SetActive(true); }, true},
    }};
    app.Step();
    for (const Case& c : cases) {
        c.change(Box());
        app.Step();
        const bool backgroundSeen = glm::length(Color(app.Capture(), centre) - background) < 0.02f;
        EXPECT_EQ(backgroundSeen, !c.drawn) << c.what;
    }
}

TEST_F(OffscreenRenderTest, TheNearerBoxHidesTheFartherInWhicheverOrderTheyWereAdded)
{
    const glm::vec4 red{0.9f, 0.1f, 0.1f, 1.0f};
    const glm::vec4 green{0.1f, 0.9f, 0.1f, 1.0f};
    for (bool nearFirst : {true, false}) {
        Engine::Scene pair;
        Sample::SampleScene::Build(pair, 0.0f);
        pair.FindRoot("Box")->SetActive(false);
        auto add = [&pair](const char* name, float z, glm::vec4 color) {
            Engine::SceneObject& object = pair.CreateObject(name);
            object.GetTransform().SetPosition({0.0f, 0.0f, z});
            Engine::Material material;
            material.color = color;
            object.AddComponent<Engine::MeshRenderer>(Engine::Meshes::Box(glm::vec3(1.0f)), material);
        };
        if (nearFirst) {
            add("Near", -1.0f, green);
            add("Far", 1.0f, red);
        } else {
            add("Far", 1.0f, red);
            add("Near", -1.0f, green);
        }
        OffscreenApp app(pair, Options());
        app.Step();
        const glm::vec3 centre = Color(app.Capture(), glm::vec2(Size) * 0.5f);
        EXPECT_GT(centre.y, centre.x + 0.2f) << (nearFirst ? "near added first" : "far added first");
    }
}

TEST_F(OffscreenRenderTest, RunWritesTheLastFrameAsAPng)
{
    const std::string path = ::testing::TempDir() + "offscreen-run.png";
    std::remove(path.c_str());
    Engine::AppOptions options = Options();
    options.frames = 3;
    options.screenshot = path;
    EXPECT_EQ(OffscreenApp(scene, options).Run(), 0);

    std::ifstream file(path, std::ios::binary);
    ASSERT_TRUE(file.good()) << path;
    std::array<unsigned char, 24> head{};
    file.read(reinterpret_cast<char*>(head.data()), head.size());
    const std::array<unsigned char, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    EXPECT_TRUE(std::equal(signature.begin(), signature.end(), head.begin()));
    auto bigEndian = [&head](int at) { return head[at] << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3]; };
    EXPECT_EQ(bigEndian(16), Size.x); // IHDR width and height
    EXPECT_EQ(bigEndian(20), Size.y);
}

} // namespace

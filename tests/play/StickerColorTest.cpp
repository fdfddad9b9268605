// The colours the stickers show in the picture, drawn off-screen (Mesa's EGL
// surfaceless platform) on the real game scene: with each of the six faces
// turned to the camera in turn, every sticker of that face shows its own
// colour; and the rotation band over a layer leaves every sticker the
// colour it showed without it. The pictures are saved in the build tree.
// Skips itself where no GL context can be had.

#include "tests/play/PlaySupport.h"

#include "game/flow/SceneGame.h"
#include "game/framework/Broadcast.h"
#include "game/framework/events/IChangeStateHandler.h"
#include "game/framework/events/IDragDirectionChangeHandler.h"
#include "game/scene/FaceColliderBuilder.h"
#include "game/scene/GameSceneBuilder.h"

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/OffscreenApp.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Glimmet::CubeType;

constexpr glm::ivec2 PictureSize{540, 960};

std::string OutputPath(const std::string& name) { return std::string(GLIMMET_TEST_OUTPUT_DIR) + "/" + name; }

// A sticker as the picture shows it, beside the colour its material gives it.
struct SeenSticker {
    std::string where;
    glm::vec3 shown;
    glm::vec3 own;
    float Distance() const { return glm::length(shown - own); }
};

// The middle value of each channel.
glm::vec3 Median(std::vector<glm::vec3> colors)
{
    glm::vec3 median;
    for (int channel = 0; channel < 3; ++channel) {
        std::nth_element(colors.begin(), colors.begin() + static_cast<std::ptrdiff_t>(colors.size() / 2), colors.end(),
                         [channel](const glm::vec3& a, const glm::vec3& b) { return a[channel] < b[channel]; });
        median[channel] = colors[colors.size() / 2][channel];
    }
    return median;
}

class StickerColorTest : public testing::Test {
protected:
    void SetUp() override
    {
        Engine::Tweens::KillAll();
        Engine::Random::Seed(20);
    }
    void TearDown() override
    {
        app.reset();
        Engine::Tweens::KillAll();
        Engine::Screen::SetSize(1080, 1920);
    }

    // The game under way on a scrambled 3x3x3, at rest after its camera
    // moved in; false without a GL context.
    bool OpenGame()
    {
        objects = Glimmet::GameSceneBuilder({CubeType::Cube3X3X3, false}).Build(scene);
        Engine::AppOptions options;
        options.size = PictureSize;
        try {
            app = std::make_unique<Engine::OffscreenApp>(scene, options);
        } catch (const std::exception&) {
            return false;
        }
        app->StepFrames(2);
        objects.dataManager->SetShuffleCount(30);
        Orvane::Broadcast(&Orvane::IChangeStateHandler::OnChangeState, Glimmet::SceneGame::Instance());
        app->StepFrames(70);
        return true;
    }

    // Puts the camera rig at that yaw and pitch, in degrees, and draws.
    Engine::Bitmap ShotFrom(float yaw, float pitch)
    {
        objects.cameraRig->GetTransform().SetLocalEulerAngles({0.0f, yaw, 0.0f});
        objects.cameraPitch->GetTransform().SetLocalEulerAngles({pitch, 0.0f, 0.0f});
        app->StepFrames(2);
        return app->Capture();
    }

    // Every sticker turned towards the camera by at least `facing` (the
    // cosine of the angle between its normal and the way to the eye): the
    // middle of what the picture shows at four points between its centre
    // and its corners, clear of the band's chevrons there.
    std::vector<SeenSticker> StickersFacing(const Engine::Bitmap& picture, float facing) const
    {
        const Engine::Camera& camera = *Engine::Camera::Main();
        const glm::vec3 eye = camera.GetTransform().Position();
        const float blockSpace = objects.CubeOf(CubeType::Cube3X3X3).BlockSpace();
        std::vector<SeenSticker> seen;
        Engine::MeshRenderer::ForEachVisible(&scene, [&](Engine::MeshRenderer& renderer) {
            const Engine::Transform& sticker = renderer.GetTransform();
            if (renderer.GetSceneObject().Name().rfind("Sticker", 0) != 0) {
                return;
            }
            const glm::vec3 centre = sticker.Position();
            // A sticker faces its local -Z.
            const glm::vec3 normal = glm::normalize(sticker.TransformDirection({0.0f, 0.0f, -1.0f}));
            if (glm::dot(normal, glm::normalize(eye - centre)) < facing) {
                return;
            }
            std::vector<glm::vec3> colors;
            for (const glm::vec2 corner : {glm::vec2(1, 1), glm::vec2(-1, 1), glm::vec2(-1, -1), glm::vec2(1, -1)}) {
                const glm::vec3 local(corner * 0.28f * blockSpace, 0.0f);
                const glm::vec3 point = camera.WorldToScreenPoint(sticker.TransformPoint(local));
                for (int dy = -2; dy <= 2; ++dy) {
                    for (int dx = -2; dx <= 2; ++dx) {
                        const int x = std::clamp(static_cast<int>(point.x) + dx, 0, picture.Width() - 1);
                        const int y = std::clamp(static_cast<int>(point.y) + dy, 0, picture.Height() - 1);
                        colors.push_back(glm::vec3(picture.Pixel(x, y)) / 255.0f);
                    }
                }
            }
            std::ostringstream where;
            where << renderer.GetSceneObject().Name() << " of " << sticker.Parent()->GetSceneObject().Name();
            seen.push_back({where.str(), Median(colors), glm::vec3(renderer.GetMaterial().color)});
        });
        return seen;
    }

    Engine::Scene scene;
    Glimmet::GameSceneObjects objects;
    std::unique_ptr<Engine::OffscreenApp> app;
};

// However the player orbits, a face turned to the camera shows its
// stickers' own colours: a white sticker reads white, not grey.
TEST_F(StickerColorTest, EveryFaceTurnedToTheCameraShowsItsStickersOwnColours)
{
    if (!OpenGame()) {
        GTEST_SKIP() << "no GL context";
    }
    struct View {
        const char* face;
        float yaw;
        float pitch;
    };
    // The rig looks along its +Z: yaw 0 shows the Front face (-Z), a pitch
    // of 90 looks straight down on the Top.
    const View views[] = {{"front", 0.0f, 0.0f},  {"right", -90.0f, 0.0f}, {"back", 180.0f, 0.0f},
                          {"left", 90.0f, 0.0f},  {"top", 0.0f, 90.0f},    {"bottom", 0.0f, -90.0f}};
    for (const View& view : views) {
        const Engine::Bitmap picture = ShotFrom(view.yaw, view.pitch);
        picture.WritePng(OutputPath(std::string("sticker-colors-") + view.face + ".png"));
        const std::vector<SeenSticker> stickers = StickersFacing(picture, 0.9f);
        ASSERT_EQ(stickers.size(), 9u) << view.face << ": the face's nine stickers, turned to the camera";
        float farthest = 0.0f;
        for (const SeenSticker& sticker : stickers) {
            farthest = std::max(farthest, sticker.Distance());
            EXPECT_LT(sticker.Distance(), 0.06f)
                << view.face << ", " << sticker.where << ": shows " << sticker.shown.x << " " << sticker.shown.y << " "
                << sticker.shown.z << " for " << sticker.own.x << " " << sticker.own.y << " " << sticker.own.z;
        }
        RecordProperty(std::string("farthest_") + view.face, std::to_string(farthest));
    }
}

// The band over a layer tints the body around its stickers, never the
// stickers: each shows the colour it showed before the band came.
TEST_F(StickerColorTest, TheRotationBandLeavesEveryStickerItsColour)
{
    if (!OpenGame()) {
        GTEST_SKIP() << "no GL context";
    }
    const float homeYaw = objects.cameraRig->GetTransform().LocalEulerAngles().y;
    const float homePitch = objects.cameraPitch->GetTransform().LocalEulerAngles().x;
    const Engine::Bitmap without = ShotFrom(homeYaw, homePitch);
    Engine::Transform* collider = objects.CubeOf(CubeType::Cube3X3X3)
                                      .GetTransform()
                                      .Find("FaceColliders")
                                      ->Find(Glimmet::FaceColliderBuilder::ColliderName(
                                          static_cast<int>(Glimmet::Face::Front), 1, 1));
    ASSERT_NE(collider, nullptr);
    struct Band {
        const char* name;
        Glimmet::DragDirection direction;
    };
    for (const Band band : {Band{"across", Glimmet::DragDirection::Right}, Band{"down", Glimmet::DragDirection::Down}}) {
        Orvane::Broadcast(&Orvane::IDragDirectionChangeHandler::OnDragDirectionChange, collider, band.direction);
        const Engine::Bitmap with = ShotFrom(homeYaw, homePitch);
        with.WritePng(OutputPath(std::string("sticker-colors-band-") + band.name + ".png"));
        int bandsShown = 0;
        Engine::MeshRenderer::ForEachVisible(&scene, [&bandsShown](Engine::MeshRenderer& renderer) {
            bandsShown += renderer.GetSceneObject().Name() == "RotationBand" ? 1 : 0;
        });
        ASSERT_EQ(bandsShown, 1) << band.name << ": the band shows";
        const std::vector<SeenSticker> before = StickersFacing(without, 0.2f);
        const std::vector<SeenSticker> after = StickersFacing(with, 0.2f);
        ASSERT_EQ(before.size(), after.size());
        ASSERT_EQ(before.size(), 27u) << "the three faces of the home view";
        float farthest = 0.0f;
        for (std::size_t i = 0; i < before.size(); ++i) {
            const float distance = glm::length(after[i].shown - before[i].shown);
            farthest = std::max(farthest, distance);
            EXPECT_LT(distance, 0.03f) << band.name << ", " << after[i].where;
        }
        RecordProperty(std::string("farthest_band_") + band.name, std::to_string(farthest));
        Orvane::Broadcast(&Orvane::IDragDirectionChangeHandler::OnDragDirectionChange, collider,
                          Glimmet::DragDirection::None);
    }
}

} // namespace

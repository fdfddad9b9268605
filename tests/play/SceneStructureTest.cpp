// The game scene as the builder makes it: the three cubes with their blocks,
// stickers, symbols and face colliders, and the objects around them.

#include "engine/core/Throw.h"
#include "tests/game/cube/model/CubeGeometry.h"
#include "tests/play/PlaySupport.h"

#include "game/audio/ButtonClickSound.h"
#include "game/cube/play/CubeBlock.h"
#include "game/cube/play/CubeBlocks.h"
#include "game/cube/play/ShowFaceNumber.h"
#include "game/meshes/SymbolMeshes.h"
#include "game/scene/CompletePanelBuilder.h"
#include "game/scene/CubeBuilder.h"
#include "game/scene/CubeValues.h"
#include "game/scene/FaceColliderBuilder.h"
#include "game/scene/GameScreenBuilder.h"
#include "game/scene/SceneStatesBuilder.h"
#include "game/scene/ScreenValues.h"
#include "game/scene/TouchControlsBuilder.h"
#include "game/scene/UiParts.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace PlayTest;
using Glimmet::CubeType;
using Glimmet::Face;

class SceneStructureTest : public testing::TestWithParam<CubeType> {
protected:
    PlayDriver driver;
    Glimmet::Cube& cube = driver.CubeOf(GetParam());
    int n = cube.CubeSize();
    float space = cube.BlockSpace();

    Engine::Transform& Child(const char* name) const
    {
        Engine::Transform* child = cube.GetTransform().Find(name);
        if (child == nullptr) {
            Engine::Throw(std::logic_error(std::string("no ") + name));
        }
        return *child;
    }
    float Grid(int k) const { return space * static_cast<float>(k) - space * static_cast<float>(n - 1) * 0.5f; }
};

TEST_P(SceneStructureTest, CubeHasItsSizeAndTheSharedOuterSize)
{
    EXPECT_EQ(n, static_cast<int>(GetParam()) + 2);
    EXPECT_EQ(cube.GetSceneObject().Name(), Glimmet::CubeBuilder::ObjectName(GetParam()));
    EXPECT_FLOAT_EQ(space * static_cast<float>(n), Glimmet::CubeValues::CUBE_OUTER_SIZE);
    EXPECT_EQ(cube.GetTransform().Parent(), &driver.Objects().cubeRoot->GetTransform());
    EXPECT_EQ(cube.GetTransform().Position(), glm::vec3(0.0f));
}

TEST_P(SceneStructureTest, BlocksStandAtHomeUnderTheBlockRootAndTheRotatorIsEmpty)
{
    Engine::Transform& blockRoot = Child("BlockRoot");
    ASSERT_EQ(blockRoot.ChildCount(), static_cast<std::size_t>(n * n * n));
    for (int x = 0; x < n; ++x) {
        for (int y = 0; y < n; ++y) {
            for (int z = 0; z < n; ++z) {
                Engine::Transform* block = blockRoot.Find(Glimmet::CubeBlocks::BlockName(x, y, z));
                ASSERT_NE(block, nullptr);
                EXPECT_EQ(block->LocalPosition(), glm::vec3(Grid(x), Grid(y), Grid(z)));
                EXPECT_EQ(block->LocalRotation(), glm::quat(1, 0, 0, 0));
                EXPECT_EQ(cube.GetSceneObject().GetComponent<Glimmet::CubeBlocks>()->GetBlockBuffer()(x, y, z),
                          &block->GetSceneObject());
            }
        }
    }
    Engine::Transform& rotator = Child("Rotator");
    EXPECT_EQ(rotator.ChildCount(), 0u);
    EXPECT_EQ(rotator.Position(), glm::vec3(0.0f));
    EXPECT_EQ(blockRoot.Position(), glm::vec3(0.0f));
}

TEST_P(SceneStructureTest, EveryBlockHasSixStickersOnlyTheOutwardOnesActiveInTheirFaceColours)
{
    Engine::Transform& blockRoot = Child("BlockRoot");
    int outward = 0;
    for (std::size_t i = 0; i < blockRoot.ChildCount(); ++i) {
        const Engine::SceneObject& block = blockRoot.GetChild(i).GetSceneObject();
        const auto* cubeBlock = block.GetComponent<Glimmet::CubeBlock>();
        ASSERT_NE(cubeBlock, nullptr);
        ASSERT_NE(block.GetComponent<Engine::MeshRenderer>(), nullptr) << "the block body";
        for (std::size_t face = 0; face < 6; ++face) {
            const Engine::SceneObject* sticker = cubeBlock->faces[face].Get();
            ASSERT_NE(sticker, nullptr);
            EXPECT_EQ(sticker->GetTransform().Parent(), &block.GetTransform());
            const auto* renderer = sticker->GetComponent<Engine::MeshRenderer>();
            ASSERT_NE(renderer, nullptr);
            EXPECT_EQ(renderer->GetMaterial().color, Glimmet::CubeValues::STICKER_COLORS[face]);
            outward += sticker->ActiveSelf() ? 1 : 0;
        }
    }
    EXPECT_EQ(outward, 6 * n * n);
    EXPECT_TRUE(BlocksMatchBuffer(cube)) << "a new cube shows its solved sticker buffer";
}

TEST_P(SceneStructureTest, FaceCollidersAreNamedPlacedAndOrientedByTheirSticker)
{
    Engine::Transform& colliders = Child("FaceColliders");
    EXPECT_EQ(colliders.ChildCount(), static_cast<std::size_t>(6 * n * n));
    EXPECT_EQ(driver.Objects().faceColliders[static_cast<std::size_t>(GetParam())].Get(), &colliders.GetSceneObject());
    for (Face face : CubeGeometry::FACES) {
        const CubeGeometry::FaceFrame frame = CubeGeometry::Frame(face);
        for (int x = 0; x < n; ++x) {
            for (int y = 0; y < n; ++y) {
                Engine::Transform& collider = driver.FaceCollider(GetParam(), face, x, y);
                ASSERT_NE(collider.GetSceneObject().GetComponent<Engine::BoxCollider>(), nullptr);
                const glm::vec3 expected = (glm::vec3(frame.normal) * static_cast<float>(n) +
                                            glm::vec3(frame.xAxis) * static_cast<float>(2 * x - (n - 1)) +
                                            glm::vec3(frame.yAxis) * static_cast<float>(2 * y - (n - 1))) *
                                           (space * 0.5f);
                EXPECT_LT(glm::length(collider.Position() - expected), 1e-5f) << collider.GetSceneObject().Name();
                EXPECT_LT(glm::length(collider.Right() - glm::vec3(frame.xAxis)), 1e-5f);
                EXPECT_LT(glm::length(collider.Up() - glm::vec3(frame.yAxis)), 1e-5f);
            }
        }
    }
}

TEST_P(SceneStructureTest, ARayOntoEveryStickerHitsTheColliderNamedForIt)
{
    driver.ChangeCube(GetParam());
    for (Face face : CubeGeometry::FACES) {
        const glm::vec3 normal(CubeGeometry::Frame(face).normal);
        for (int x = 0; x < n; ++x) {
            for (int y = 0; y < n; ++y) {
                Engine::Transform& collider = driver.FaceCollider(GetParam(), face, x, y);
                Engine::RaycastHit hit;
                ASSERT_TRUE(Engine::Physics::Raycast({collider.Position() + normal * 5.0f, -normal}, hit));
                EXPECT_EQ(hit.transform, &collider);
            }
        }
    }
}

TEST_P(SceneStructureTest, EveryStickerCarriesItsColoursSymbolSwitchedOff)
{
    for (const Engine::SceneObject* label : driver.Objects().cubeRoot->GetScene().FindObjectsWithTag(
             Glimmet::ShowFaceNumber::FACE_NUMBER_TAG)) {
        const auto* renderer = label->GetComponent<Engine::MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        EXPECT_FALSE(renderer->Enabled());
    }
    Engine::Transform& blockRoot = Child("BlockRoot");
    for (std::size_t i = 0; i < blockRoot.ChildCount(); ++i) {
        const auto* cubeBlock = blockRoot.GetChild(i).GetSceneObject().GetComponent<Glimmet::CubeBlock>();
        for (const auto& sticker : cubeBlock->faces) {
            Engine::Transform* label = sticker->GetTransform().Find("FaceNumber");
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->GetSceneObject().Tag(), Glimmet::ShowFaceNumber::FACE_NUMBER_TAG);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllSizes, SceneStructureTest, testing::ValuesIn(CUBE_TYPES), CubeTypeName);

TEST(GameScene, CubeHandlerSitsOutsideTheCubeRootWithTheThreeCubesInOrder)
{
    PlayDriver driver;
    const Glimmet::CubeHandler& handler = *driver.Objects().cubeHandler;
    EXPECT_FALSE(handler.GetTransform().IsChildOf(driver.Objects().cubeRoot->GetTransform()));
    EXPECT_EQ(handler.cubeRoot.Get(), driver.Objects().cubeRoot.Get());
    for (CubeType type : CUBE_TYPES) {
        EXPECT_EQ(handler.cubes[static_cast<std::size_t>(type)]->CubeSize(), static_cast<int>(type) + 2);
    }
}

TEST(GameScene, SettingsAreReachableWithTheSceneValues)
{
    PlayDriver driver({Glimmet::CubeType::Cube4X4X4, false});
    const Glimmet::DataManager* data = Glimmet::DataManager::Instance();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->CubeType(), Glimmet::CubeType::Cube4X4X4);
    EXPECT_EQ(data->LongPressThreshold(), 2.0f);
    EXPECT_EQ(data->ShuffleCount(), 100) << "the launch shuffle count";
    for (float distance : data->CameraDistanceInGame()) {
        EXPECT_GT(distance, Glimmet::CubeValues::CUBE_OUTER_SIZE);
    }
}

TEST(GameScene, TheSymbolSwitchShowsTheSymbolsOfTheOutwardStickers)
{
    PlayDriver driver({Glimmet::CubeType::Cube3X3X3, true});
    int on = 0;
    for (const Engine::SceneObject* object : driver.Objects().cubeRoot->GetScene().Objects()) {
        if (object->Tag() != Glimmet::ShowFaceNumber::FACE_NUMBER_TAG) {
            continue;
        }
        const bool stickerShown = object->GetTransform().Parent()->GetSceneObject().ActiveSelf();
        EXPECT_EQ(object->GetComponent<Engine::MeshRenderer>()->Enabled(), stickerShown);
        on += stickerShown ? 1 : 0;
    }
    EXPECT_EQ(on, 6 * (4 + 9 + 16));
}

TEST(GameScene, TheFullSceneSetsEveryPartItHandsOn)
{
    PlayDriver driver;
    const Glimmet::GameSceneObjects& built = driver.Objects();
    const std::vector<std::pair<std::string, bool>> parts = {
        {"dataManager", built.dataManager.IsAlive()},
        {"cameraRig", built.cameraRig.IsAlive()},
        {"cameraPitch", built.cameraPitch.IsAlive()},
        {"camera", built.camera.IsAlive()},
        {"cubeRoot", built.cubeRoot.IsAlive()},
        {"cubes[0]", built.cubes[0].IsAlive()},
        {"cubes[1]", built.cubes[1].IsAlive()},
        {"cubes[2]", built.cubes[2].IsAlive()},
        {"faceColliders[0]", built.faceColliders[0].IsAlive()},
        {"faceColliders[1]", built.faceColliders[1].IsAlive()},
        {"faceColliders[2]", built.faceColliders[2].IsAlive()},
        {"cubeHandler", built.cubeHandler.IsAlive()},
        {"showFaceNumber", built.showFaceNumber.IsAlive()},
        {"rotateController", built.rotateController.IsAlive()},
        {"gaugeCanvas", built.gaugeCanvas.IsAlive()},
        {"debugOverlay", built.debugOverlay.IsAlive()},
        {"uiRoot", built.uiRoot.IsAlive()},
        {"stateMask", built.stateMask.IsAlive()},
        {"titleScreen", built.titleScreen.IsAlive()},
        {"titleSoundToggle", built.titleSoundToggle.IsAlive()},
        {"shuffleCountSelector", built.shuffleCountSelector.IsAlive()},
        {"startButton", built.startButton.IsAlive()},
        {"gameScreen", built.gameScreen.IsAlive()},
        {"panelComplete", built.panelComplete.IsAlive()},
        {"sceneController", built.sceneController.IsAlive()},
        {"ads", built.ads.IsAlive()},
    };
    for (const auto& [name, set] : parts) {
        EXPECT_TRUE(set) << name;
    }
    // Handed on, not found by name: the gauge shows on the game screen only,
    // and the overlay, hidden, reads the one touch controller.
    EXPECT_EQ(built.gaugeCanvas->GetTransform().Parent(), &built.gameScreen->GetTransform());
    EXPECT_FALSE(built.debugOverlay->ActiveSelf());
    Glimmet::TouchControlsBuilder::ShowDebugOverlay(built, true);
    EXPECT_TRUE(built.debugOverlay->ActiveSelf());
}

struct MissingPartCase {
    std::string builder;
    std::string part;
    std::function<void(Glimmet::GameSceneObjects&)> remove;
    std::function<void(Engine::Scene&, const Glimmet::GameSceneObjects&)> build;
};

#if __cpp_exceptions // checks what is thrown (nothing is, in the web build)
// Each builder takes its parts from what the earlier ones made; one that is
// not there stops the build, by name, before the builder makes anything.
TEST(GameScene, ABuilderMissingAPartItNeedsThrowsNamingIt)
{
    using namespace Glimmet;
    const std::vector<MissingPartCase> cases = {
        {"GameScreenBuilder", "gaugeCanvas", [](GameSceneObjects& o) { o.gaugeCanvas = nullptr; },
         [](Engine::Scene& scene, const GameSceneObjects& o) { GameScreenBuilder::Build(scene, o); }},
        {"CompletePanelBuilder", "gameScreen", [](GameSceneObjects& o) { o.gameScreen = nullptr; },
         [](Engine::Scene& scene, const GameSceneObjects& o) { CompletePanelBuilder::Build(scene, o); }},
        {"SceneStatesBuilder", "panelComplete", [](GameSceneObjects& o) { o.panelComplete = nullptr; },
         [](Engine::Scene& scene, const GameSceneObjects& o) { SceneStatesBuilder::Build(scene, o, false); }},
        {"SceneStatesBuilder", "panelComplete",
         [](GameSceneObjects& o) { o.panelComplete->GetScene().Destroy(o.panelComplete->GetSceneObject()); },
         [](Engine::Scene& scene, const GameSceneObjects& o) { SceneStatesBuilder::Build(scene, o, false); }},
        {"ShowDebugOverlay", "debugOverlay", [](GameSceneObjects& o) { o.debugOverlay = nullptr; },
         [](Engine::Scene&, const GameSceneObjects& o) { TouchControlsBuilder::ShowDebugOverlay(o, true); }},
    };
    for (const MissingPartCase& c : cases) {
        SCOPED_TRACE(c.builder + " without " + c.part);
        Engine::Scene scene;
        GameSceneObjects built = GameSceneBuilder().Build(scene);
        c.remove(built);
        const std::size_t objects = scene.Objects().size();
        try {
            c.build(scene, built);
            ADD_FAILURE() << "built without " << c.part;
        } catch (const std::logic_error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(c.builder));
            EXPECT_THAT(error.what(), testing::HasSubstr(c.part));
        }
        EXPECT_EQ(scene.Objects().size(), objects);
    }
}
#endif

// The panel kit every overlay panel is built with: holder, content and
// mask in that order, the mask under everything else on the panel, and the
// covered button only where a tap beside the panel closes it.
TEST(PanelKit, BuildsTheHolderContentMaskAndCoveredButtonOnlyWhereAsked)
{
    using Glimmet::UiParts;
    class TestPanel : public Glimmet::PanelBase {};
    for (const UiParts::OutsideTap outsideTap : {UiParts::OutsideTap::Blocked, UiParts::OutsideTap::Closes}) {
        const bool closes = outsideTap == UiParts::OutsideTap::Closes;
        SCOPED_TRACE(closes ? "Closes" : "Blocked");
        Engine::Scene scene;
        Engine::SceneObject& screen = scene.CreateObject("Screen");
        const UiParts::PanelParts parts = UiParts::Panel(scene, screen, "Test", outsideTap);
        UiParts::Element(scene, parts.content, "Card", UiParts::CENTER, {0.0f, 0.0f}, {100.0f, 100.0f});
        auto& panel = parts.AddPanel<TestPanel>();

        EXPECT_EQ(parts.holder.Name(), "PanelTest");
        EXPECT_EQ(parts.content.Name(), "TestPanel");
        EXPECT_EQ(parts.mask.GetSceneObject().Name(), "TestMask");
        EXPECT_EQ(parts.holder.GetTransform().Parent(), &screen.GetTransform());
        EXPECT_EQ(parts.content.GetTransform().Parent(), &parts.holder.GetTransform());
        EXPECT_EQ(&parts.content.GetTransform().GetChild(0), &parts.mask.GetTransform());
        EXPECT_EQ(parts.mask.Color(), Glimmet::ScreenValues::PANEL_MASK_COLOR);
        EXPECT_TRUE(parts.mask.RaycastTarget());
        EXPECT_EQ(panel.target.Get(), &parts.content);
        EXPECT_EQ(panel.coveredButton.Get(), parts.coveredButton);

        const Engine::SceneObject& mask = parts.mask.GetSceneObject();
        EXPECT_EQ(parts.coveredButton, mask.GetComponent<Engine::Button>());
        EXPECT_EQ(parts.coveredButton != nullptr, closes);
        const auto* sound = mask.GetComponent<Glimmet::ButtonClickSound>();
        ASSERT_EQ(sound != nullptr, closes);
        if (sound != nullptr) {
            EXPECT_EQ(sound->type, Orvane::UIElementTouchType::Cancel);
        }
    }
}

// Each colour's symbol is its own shape, flat, facing out of the sticker and
// inside it.
TEST(SymbolMeshes, SixDistinctFlatShapesThatFitTheirSquareAndFaceMinusZ)
{
    std::set<std::vector<float>> shapes;
    for (int color = 0; color < 6; ++color) {
        const auto mesh = Glimmet::SymbolMeshes::ForColor(static_cast<Glimmet::FaceColor>(color), 1.0f);
        std::vector<float> outline;
        for (const Engine::Vertex& vertex : mesh->Vertices()) {
            EXPECT_EQ(vertex.position.z, 0.0f);
            EXPECT_LE(std::abs(vertex.position.x), 0.5f + 1e-6f);
            EXPECT_LE(std::abs(vertex.position.y), 0.5f + 1e-6f);
            outline.push_back(vertex.position.x);
            outline.push_back(vertex.position.y);
        }
        const auto& indices = mesh->Indices();
        ASSERT_GT(indices.size(), 0u);
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const glm::vec3 a = mesh->Vertices()[indices[i]].position;
            const glm::vec3 b = mesh->Vertices()[indices[i + 1]].position;
            const glm::vec3 c = mesh->Vertices()[indices[i + 2]].position;
            EXPECT_LT(glm::cross(b - a, c - a).z, 0.0f) << "colour " << color << " triangle " << i / 3;
        }
        shapes.insert(outline);
    }
    EXPECT_EQ(shapes.size(), 6u);
    EXPECT_THROW(Glimmet::SymbolMeshes::ForColor(static_cast<Glimmet::FaceColor>(6), 1.0f), std::invalid_argument);
}

} // namespace

// The engine's share of one frame on the real game scene, as a phone held
// upright draws it (1170 x 2532 pixels), with the logger off:
//
//   BM_Frame_Title          a whole frame's steps on the idle title screen
//                           (the title spin turns the camera)
//   BM_Frame_GameTurning    a whole frame's steps in a game while layers
//                           turn (a new turn starts as soon as one ends)
//   BM_CanvasQuads_*        the UI canvases turned into the frame's quads
//   BM_WorldMatrices_*      every visible mesh's world matrix and normal
//                           matrix, as the renderer reads them: with nothing
//                           moved since the last frame, and with the
//                           selected cube's root turned a little first
//
// Each reports allocs_per_frame, counted by the global operator new that
// glimmet_counting_new replaces. Real numbers come from the release build:
//
//   taskset -c 2 build/release/bench/bench_frame --benchmark_repetitions=5
#include "game/app/GameEventLog.h"
#include "game/cube/play/Cube.h"
#include "game/cube/play/CubeBlocks.h"
#include "game/flow/SceneGame.h"
#include "game/framework/Broadcast.h"
#include "game/framework/events/IBlockFinishDragHandler.h"
#include "game/framework/events/IChangeStateHandler.h"
#include "game/scene/FaceColliderBuilder.h"
#include "game/scene/GameSceneBuilder.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/platform/HeadlessApp.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/uirender/CanvasQuads.h"
#include "engine/uirender/CanvasRenderer.h"
#include "engine/uirender/QuadBatch.h"

#include "tests/support/CountingNew.h"

#include <benchmark/benchmark.h>

#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <stdexcept>

namespace {

constexpr glm::ivec2 PhoneScreen{1170, 2532};

// The game scene as the program builds it, run headless.
class GameFrames {
public:
    GameFrames()
    {
        Engine::Logger::Default().SetEnabled(false);
        Engine::Tweens::KillAll();
        Engine::Random::Seed(20);
        Engine::AppOptions options;
        options.size = PhoneScreen;
        objects = Glimmet::GameSceneBuilder({Glimmet::CubeType::Cube3X3X3, false, false}).Build(scene);
        scene.CreateObject("GameEventLog").AddComponent<Glimmet::GameEventLog>();
        app = std::make_unique<Engine::HeadlessApp>(scene, options);
        // The title state enters in the first frame; the splash blocker
        // leaves soon after.
        app->StepFrames(120);
    }

    ~GameFrames() { Engine::Tweens::KillAll(); }

    void EnterGame()
    {
        Orvane::Broadcast(&Orvane::IChangeStateHandler::OnChangeState,
                          static_cast<Orvane::Scenes::ISceneState*>(Glimmet::SceneGame::Instance()));
        app->StepFrames(120);
    }

    // Starts the next turn of the front face's top row once the last one
    // has finished: left and right by turns, so the cube never comes out
    // solved.
    void KeepTurning()
    {
        if (Blocks().InBlockRotationAnimation()) {
            return;
        }
        Engine::Transform* colliders = Cube().GetTransform().Find("FaceColliders");
        Engine::Transform* collider =
            colliders != nullptr ? colliders->Find(Glimmet::FaceColliderBuilder::ColliderName(
                                       static_cast<int>(Glimmet::Face::Front), 1, 2))
                                 : nullptr;
        if (collider == nullptr) {
            throw std::logic_error("FrameBench: no face collider to drag");
        }
        turnLeft = !turnLeft;
        Orvane::Broadcast(&Orvane::IBlockFinishDragHandler::OnBlockFinishDrag, collider,
                          turnLeft ? Glimmet::DragDirection::Left : Glimmet::DragDirection::Right);
    }

    void Step() { app->Step(); }
    Engine::Scene& GetScene() { return scene; }
    Glimmet::Cube& Cube() const { return objects.CubeOf(Glimmet::CubeType::Cube3X3X3); }
    Glimmet::CubeBlocks& Blocks() const { return *Cube().GetSceneObject().GetComponent<Glimmet::CubeBlocks>(); }

private:
    Engine::Scene scene;
    Glimmet::GameSceneObjects objects;
    std::unique_ptr<Engine::HeadlessApp> app;
    bool turnLeft = false;
};

void CountAllocations(benchmark::State& state, long before)
{
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(TestSupport::AllocationCount() - before), benchmark::Counter::kAvgIterations);
}

void BM_Frame_Title(benchmark::State& state)
{
    GameFrames frames;
    const long before = TestSupport::AllocationCount();
    for (auto _ : state) {
        frames.Step();
    }
    CountAllocations(state, before);
}

void BM_Frame_GameTurning(benchmark::State& state)
{
    GameFrames frames;
    frames.EnterGame();
    long turning = 0;
    const long before = TestSupport::AllocationCount();
    for (auto _ : state) {
        frames.KeepTurning();
        frames.Step();
        turning += frames.Blocks().InBlockRotationAnimation() ? 1 : 0;
    }
    CountAllocations(state, before);
    // The share of the frames in which a layer turned.
    state.counters["turning"] = benchmark::Counter(static_cast<double>(turning), benchmark::Counter::kAvgIterations);
}

void CanvasQuads(benchmark::State& state, bool inGame)
{
    GameFrames frames;
    if (inGame) {
        frames.EnterGame();
    }
    const Engine::CanvasRenderer::Resources resources =
        Engine::CanvasRenderer::LoadResources("fonts/Inter.otf", "fonts/MaterialIcons.ttf");
    Engine::CanvasQuads quads(resources.sprites, resources.textFont, resources.iconFont);
    Engine::QuadBatch batch;
    // Once warm: the labels' glyphs laid out, the batch grown.
    for (int i = 0; i < 3; ++i) {
        batch.Clear();
        quads.Build(frames.GetScene(), batch);
    }
    const long before = TestSupport::AllocationCount();
    for (auto _ : state) {
        batch.Clear();
        quads.Build(frames.GetScene(), batch);
        benchmark::DoNotOptimize(batch.QuadCount());
    }
    CountAllocations(state, before);
    state.counters["quads"] = static_cast<double>(batch.QuadCount());
}

void BM_CanvasQuads_Title(benchmark::State& state) { CanvasQuads(state, false); }
void BM_CanvasQuads_Game(benchmark::State& state) { CanvasQuads(state, true); }

// What the renderer asks of every visible mesh's transform.
float ReadWorldMatrices(const Engine::Scene& scene, int& meshes)
{
    float sum = 0.0f;
    meshes = 0;
    Engine::MeshRenderer::ForEachVisible(&scene, [&](Engine::MeshRenderer& renderer) {
        const Engine::Transform& transform = renderer.GetTransform();
        const glm::mat4 model = transform.LocalToWorldMatrix();
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
        sum += transform.Position().z + model[3][0] + normalMatrix[1][1];
        ++meshes;
    });
    return sum;
}

void WorldMatrices(benchmark::State& state, bool moveCube)
{
    GameFrames frames;
    frames.EnterGame();
    Engine::Transform& cube = frames.Cube().GetTransform();
    const glm::quat turn = glm::angleAxis(glm::radians(0.5f), glm::vec3(0.0f, 1.0f, 0.0f));
    int meshes = 0;
    const long before = TestSupport::AllocationCount();
    for (auto _ : state) {
        if (moveCube) {
            cube.SetLocalRotation(turn * cube.LocalRotation());
        }
        benchmark::DoNotOptimize(ReadWorldMatrices(frames.GetScene(), meshes));
    }
    CountAllocations(state, before);
    state.counters["meshes"] = meshes;
}

void BM_WorldMatrices_Still(benchmark::State& state) { WorldMatrices(state, false); }
void BM_WorldMatrices_CubeTurned(benchmark::State& state) { WorldMatrices(state, true); }

BENCHMARK(BM_Frame_Title)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame_GameTurning)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CanvasQuads_Title)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CanvasQuads_Game)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorldMatrices_Still)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorldMatrices_CubeTurned)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

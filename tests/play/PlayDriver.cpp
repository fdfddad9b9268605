#include "tests/play/PlayDriver.h"

#include "engine/core/Throw.h"
#include "game/app/GameEventLog.h"
#include "game/app/GameQueries.h"
#include "game/cube/play/CubeBlocks.h"
#include "game/flow/DataManager.h"
#include "game/flow/SceneGame.h"
#include "game/flow/SceneTitle.h"
#include "game/framework/Broadcast.h"
#include "game/framework/events/IBlockFinishDragHandler.h"
#include "game/framework/events/IChangeStateHandler.h"
#include "game/framework/events/ICubeChangeHandler.h"
#include "game/framework/events/ICubeRotateHandler.h"
#include "game/framework/events/IGameSceneEntryHandler.h"
#include "game/framework/events/IGameSceneExitHandler.h"
#include "game/framework/events/IHintPanelCloseHandler.h"
#include "game/framework/events/IHintPanelOpenHandler.h"
#include "game/framework/events/ITitleSceneEntryHandler.h"
#include "game/scene/FaceColliderBuilder.h"

#include "engine/audio/AudioOutput.h"
#include "engine/platform/Splash.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace PlayTest {

using Orvane::Broadcast;

PlayDriver::PlayDriver(Glimmet::GameSceneOptions options) : scene(std::make_unique<Engine::Scene>())
{
    Engine::Tweens::KillAll();
    auto device = std::make_unique<TestSupport::RecordingAudioDevice>();
    sounds = device.get();
    if (!Engine::AudioOutput::Default().SetDevice(std::move(device))) {
        Engine::Throw(std::logic_error("the recording audio device did not open"));
    }
    // As the game program does: the inspection hook answers the game's
    // queries (FlowDriver reads labels and the state through them).
    Glimmet::GameQueries::Register();
    options.debugLog = true;
    objects = Glimmet::GameSceneBuilder(options).Build(*scene);
    recorder = &scene->CreateObject("CatalogueRecorder").AddComponent<TestSupport::CatalogueRecorder>();
    scene->CreateObject("GameEventLog").AddComponent<Glimmet::GameEventLog>();
    app = std::make_unique<Engine::HeadlessApp>(*scene);
    scene->Load();
    app->Step();
    // The game's screens take touches once the splash blocker is gone; a
    // test that plays a splash still showing gets the scene as it loaded.
    for (int frame = 0; objects.splashBlocker && Engine::Splash::IsFinished() && frame < MAX_SPLASH_FRAMES; ++frame) {
        app->Step();
    }
}

PlayDriver::~PlayDriver()
{
    Engine::Tweens::KillAll();
    app.reset();
    scene.reset();
    // Nothing of this game sounds on into the next one.
    Engine::AudioOutput::Default().SetDevice(nullptr);
    Engine::AudioOutput::Default().GetMixer().StopAll();
}

std::string PlayDriver::LoggedExceptions() const
{
    std::string joined;
    for (const std::string& text : log.Texts(Engine::LogType::Exception)) {
        joined += text + "\n";
    }
    return joined;
}

void PlayDriver::Step(int frames) { app->StepFrames(frames); }

void PlayDriver::StepWithFrameTime(float frameSeconds, int frames)
{
    for (int i = 0; i < frames; ++i) {
        app->Step(frameSeconds);
    }
}

int PlayDriver::StepUntilRested(int maxFrames)
{
    int frames = 0;
    while (AnyTurnAnimating()) {
        if (frames == maxFrames) {
            ADD_FAILURE() << "a turn still animates after " << maxFrames << " frames";
            break;
        }
        app->Step();
        ++frames;
    }
    return frames;
}

bool PlayDriver::AnyTurnAnimating() const
{
    for (const auto& cube : objects.cubes) {
        if (cube->GetSceneObject().GetComponent<Glimmet::CubeBlocks>()->InBlockRotationAnimation()) {
            return true;
        }
    }
    return false;
}

void PlayDriver::EnterTitle()
{
    Orvane::Scenes::ISceneState* title = Glimmet::SceneTitle::Instance();
    if (CurrentState() != title) {
        ChangeState(title);
        return;
    }
    Broadcast(&Orvane::ITitleSceneEntryHandler::OnTitleSceneEntry);
}

void PlayDriver::ChangeCube(Glimmet::CubeType type)
{
    objects.dataManager->SetCubeType(type);
    Broadcast(&Orvane::ICubeChangeHandler::OnCubeChange, type);
}

void PlayDriver::EnterGame()
{
    Orvane::Scenes::ISceneState* game = Glimmet::SceneGame::Instance();
    if (CurrentState() != game) {
        ChangeState(game);
        return;
    }
    Broadcast(&Orvane::IGameSceneEntryHandler::OnGameSceneEntry);
}

void PlayDriver::ExitGame()
{
    Broadcast(&Orvane::IGameSceneExitHandler::OnGameSceneExit);
}

void PlayDriver::ChangeState(Orvane::Scenes::ISceneState* newState)
{
    Broadcast(&Orvane::IChangeStateHandler::OnChangeState, newState);
}

Orvane::Scenes::ISceneState* PlayDriver::CurrentState() const
{
    return objects.sceneController ? objects.sceneController->CurrentState() : nullptr;
}

void PlayDriver::FinishDrag(Engine::Transform& collider, Glimmet::DragDirection direction)
{
    Broadcast(&Orvane::IBlockFinishDragHandler::OnBlockFinishDrag, &collider, direction);
}

void PlayDriver::FinishDrag(Glimmet::Face face, int x, int y, Glimmet::DragDirection direction)
{
    FinishDrag(FaceCollider(objects.dataManager->CubeType(), face, x, y), direction);
}

void PlayDriver::LongPress(Glimmet::Face face)
{
    Broadcast(&Orvane::ICubeRotateHandler::OnCubeRotate, face);
    app->Step();
    FinishDrag(face, 0, 0, Glimmet::DragDirection::None);
}

void PlayDriver::OpenHintPanel()
{
    Broadcast(&Orvane::IHintPanelOpenHandler::OnHintPanelOpen);
}

void PlayDriver::CloseHintPanel()
{
    Broadcast(&Orvane::IHintPanelCloseHandler::OnHintPanelClose);
}

Glimmet::Cube& PlayDriver::SelectedCube() const { return objects.CubeOf(objects.dataManager->CubeType()); }

Engine::Transform& PlayDriver::FaceCollider(Glimmet::CubeType type, Glimmet::Face face, int x, int y) const
{
    Engine::Transform& cube = objects.CubeOf(type).GetTransform();
    Engine::Transform* group = cube.Find("FaceColliders");
    Engine::Transform* collider =
        group != nullptr ? group->Find(Glimmet::FaceColliderBuilder::ColliderName(static_cast<int>(face), x, y))
                         : nullptr;
    if (collider == nullptr) {
        Engine::Throw(std::logic_error("no face collider for that sticker"));
    }
    return *collider;
}

} // namespace PlayTest

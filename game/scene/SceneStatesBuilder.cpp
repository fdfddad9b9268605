#include "game/scene/SceneStatesBuilder.h"

#include "game/flow/SceneGame.h"
#include "game/flow/SceneTitle.h"
#include "game/framework/SceneController.h"
#include "game/scene/UpdateOrder.h"

namespace Glimmet {

void SceneStatesBuilder::Build(Engine::Scene& scene, GameSceneObjects& built, bool debugLog)
{
    auto& title = scene.CreateObject("SceneTitle").AddComponent<SceneTitle>();
    title.scene = built.titleScreen;
    title.mask = built.stateMask;
    title.soundToggleButton = built.titleSoundToggle;
    title.shuffleCountSelector = built.shuffleCountSelector;
    title.startButton = built.startButton;

    auto& game = scene.CreateObject("SceneGame").AddComponent<SceneGame>();
    game.scene = built.gameScreen;
    game.mask = built.stateMask;
    game.buttonComplete = built.panelComplete->okButton;

    auto& controller = scene.CreateObject("SceneController").AddComponent<Orvane::Scenes::SceneController>();
    controller.debugLog = debugLog;
    controller.SetExecutionOrder(UpdateOrder::SCENE_CONTROLLER);
    controller.titleState = [] { return static_cast<Orvane::Scenes::ISceneState*>(SceneTitle::Instance()); };
    built.sceneController = &controller;
}

} // namespace Glimmet

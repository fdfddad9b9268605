#include "game/scene/SceneStatesBuilder.h"

#include "game/flow/SceneGame.h"
#include "game/flow/SceneTitle.h"
#include "game/scene/NamedObject.h"
#include "game/scene/RequiredPart.h"
#include "game/scene/UpdateOrder.h"

namespace Glimmet {

Orvane::Scenes::SceneController& SceneStatesBuilder::Build(Engine::Scene& scene, const GameSceneObjects& built,
                                                           bool debugLog)
{
    constexpr const char* self = "SceneStatesBuilder";
    Engine::SceneObject& titleScreen = RequiredPart(built.titleScreen, self, "titleScreen");
    Engine::SceneObject& stateMask = RequiredPart(built.stateMask, self, "stateMask");
    SoundToggleButton& soundToggle = RequiredPart(built.titleSoundToggle, self, "titleSoundToggle");
    ShuffleCountSelector& shuffle = RequiredPart(built.shuffleCountSelector, self, "shuffleCountSelector");
    Engine::Button& start = RequiredPart(built.startButton, self, "startButton");
    Engine::SceneObject& gameScreen = RequiredPart(built.gameScreen, self, "gameScreen");
    const PanelComplete& panelComplete = RequiredPart(built.panelComplete, self, "panelComplete");

    auto& title = NamedObject(scene, "SceneTitle").AddComponent<SceneTitle>();
    title.scene = &titleScreen;
    title.mask = &stateMask;
    title.soundToggleButton = &soundToggle;
    title.shuffleCountSelector = &shuffle;
    title.startButton = &start;

    auto& game = NamedObject(scene, "SceneGame").AddComponent<SceneGame>();
    game.scene = &gameScreen;
    game.mask = &stateMask;
    game.buttonComplete = panelComplete.okButton;

    auto& controller = NamedObject(scene, "SceneController").AddComponent<Orvane::Scenes::SceneController>();
    controller.debugLog = debugLog;
    controller.SetExecutionOrder(UpdateOrder::SCENE_CONTROLLER);
    controller.titleState = [] { return static_cast<Orvane::Scenes::ISceneState*>(SceneTitle::Instance()); };
    return controller;
}

} // namespace Glimmet

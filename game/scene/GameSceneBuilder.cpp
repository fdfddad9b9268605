/*
 * Assembles the whole game scene by running the part builders in a fixed sequence over one
 * GameSceneObjects value. Build creates that value and passes it along; the private steps store
 * what they made in it, and later steps read it back, so it is the sole channel between the parts.
 * That makes the sequence a contract: a step moved above one it depends on finds an empty
 * reference, and RequiredPart throws. The builder itself keeps just the options, and Build is
 * const, so nothing from one build carries over to the next through it.
 */
#include "game/scene/GameSceneBuilder.h"

#include "game/scene/AdsBuilder.h"
#include "game/scene/AudioBuilder.h"
#include "game/scene/CameraControlsBuilder.h"
#include "game/scene/CameraRigBuilder.h"
#include "game/scene/CameraValues.h"
#include "game/scene/CompletePanelBuilder.h"
#include "game/scene/CubeBuilder.h"
#include "game/scene/DialogBuilder.h"
#include "game/scene/GameScreenBuilder.h"
#include "game/scene/HelpPanelBuilder.h"
#include "game/scene/HintBarBuilder.h"
#include "game/scene/HintPanelBuilder.h"
#include "game/scene/NamedObject.h"
#include "game/scene/PausePanelBuilder.h"
#include "game/scene/RequiredPart.h"
#include "game/scene/SceneLighting.h"
#include "game/scene/SceneStatesBuilder.h"
#include "game/scene/SplashBlockerBuilder.h"
#include "game/scene/TitleScreenBuilder.h"
#include "game/scene/TouchControlsBuilder.h"
#include "game/scene/TouchValues.h"
#include "game/scene/UiCanvasBuilder.h"

#include "engine/core/Log.h"

#include <cstddef>

namespace Glimmet {

GameSceneBuilder::GameSceneBuilder(GameSceneOptions options) : options(options) {}

GameSceneObjects GameSceneBuilder::Build(Engine::Scene& scene) const
{
    // The log switch holds from here, not only from the scene controller's
    // start step: the cubes and their buffers log while they wake, before it.
    Engine::Logger::Default().SetEnabled(options.debugLog);
    GameSceneObjects built;
    BuildSettings(scene, built);
    built.sounds = AudioBuilder::Build(scene);
    SceneLighting::Apply();
    BuildCamera(scene, built);
    // Gets no scene, just built, so the rig that BuildCamera stored must already be there.
    CameraControlsBuilder::Build(built);
    built.rotateController = &TouchControlsBuilder::BuildController(scene);
    BuildCubes(scene, built);
    // Has to follow both the controller and the cubes: the widgets step reads rotateController,
    // and the cubes' touch parts hang on what BuildCubes stored.
    BuildTouchWidgets(scene, built);
    BuildCubeHandler(scene, built);
    BuildFaceSymbolSwitch(scene, built);
    BuildScreens(scene, built);
    built.ads = &AdsBuilder::Build(scene);
    // Receives the same debugLog that was set on the logger at the top, so the controller and the
    // builders agree on the switch.
    built.sceneController = &SceneStatesBuilder::Build(scene, built, options.debugLog);
    built.splashBlocker = &SplashBlockerBuilder::Build(scene); // last: over every canvas
    return built;
}

void GameSceneBuilder::BuildSettings(Engine::Scene& scene, GameSceneObjects& built) const
{
    // Filled in completely before the component is created, because the values are passed to
    // AddComponent with the creation.
    DataManager::SceneValues values;
    values.cubeType = options.cubeType;
    values.cameraDistance = CameraValues::CAMERA_DISTANCE;
    values.cameraDistanceInGame = CameraValues::CAMERA_DISTANCE_IN_GAME;
    values.longPressThreshold = TouchValues::LONG_PRESS_THRESHOLD;
    built.dataManager = &NamedObject(scene, "DataManager").AddComponent<DataManager>(values);
}

void GameSceneBuilder::BuildCamera(Engine::Scene& scene, GameSceneObjects& built) const
{
    const CameraRigBuilder::Rig rig = CameraRigBuilder::Build(scene, options.cubeType);
    built.cameraRig = rig.yaw;
    built.cameraPitch = rig.pitch;
    built.camera = rig.camera;
}

void GameSceneBuilder::BuildCubes(Engine::Scene& scene, GameSceneObjects& built) const
{
    Engine::SceneObject& cubeRoot = NamedObject(scene, "CubeRoot");
    built.cubeRoot = &cubeRoot;
    // The index doubles as the CubeType value, so the enumerators must run from 0 without gaps up
    // to NumberOfTypes, which sizes the array. A new size added before NumberOfTypes is picked up
    // here by itself.
    for (std::size_t type = 0; type < built.cubes.size(); ++type) {
        const CubeBuilder::Built cube = CubeBuilder::Build(scene, cubeRoot, static_cast<CubeType>(type));
        built.cubes[type] = cube.cube;
        built.faceColliders[type] = cube.faceColliders;
    }
}

void GameSceneBuilder::BuildTouchWidgets(Engine::Scene& scene, GameSceneObjects& built) const
{
    // The check runs before any widget is made, and its message names the widget builder as the
    // one in need.
    const RotateController& controller =
        RequiredPart(built.rotateController, "TouchControlsBuilder::BuildWidgets", "rotateController");
    const TouchControlsBuilder::Widgets widgets = TouchControlsBuilder::BuildWidgets(scene, built, controller);
    built.gaugeCanvas = widgets.gaugeCanvas;
    built.debugOverlay = widgets.debugOverlay;
}

void GameSceneBuilder::BuildCubeHandler(Engine::Scene& scene, GameSceneObjects& built) const
{
    // Looked up before the CubeHandler object is created, so a missing root throws without leaving
    // a half-filled handler in the scene.
    Engine::SceneObject& cubeRoot = RequiredPart(built.cubeRoot, "GameSceneBuilder::BuildCubeHandler", "cubeRoot");
    auto& handler = NamedObject(scene, "CubeHandler").AddComponent<CubeHandler>();
    // Copies the cubes under the same CubeType index that BuildCubes used. An empty slot throws
    // here, at build time, instead of reaching the handler as a null entry.
    for (std::size_t type = 0; type < built.cubes.size(); ++type) {
        handler.cubes[type] = &RequiredPart(built.cubes[type], "GameSceneBuilder::BuildCubeHandler", "cubes");
    }
    handler.cubeRoot = &cubeRoot;
    built.cubeHandler = &handler;
}

void GameSceneBuilder::BuildFaceSymbolSwitch(Engine::Scene& scene, GameSceneObjects& built) const
{
    auto& symbols = NamedObject(scene, "FaceSymbols").AddComponent<ShowFaceNumber>();
    symbols.isShowNumber = options.showFaceSymbols;
    built.showFaceNumber = &symbols;
}

void GameSceneBuilder::BuildScreens(Engine::Scene& scene, GameSceneObjects& built) const
{
    // The root has to be stored in built before the screens are made: GameScreenBuilder attaches
    // its screen under built.uiRoot and throws without it.
    const UiCanvasBuilder::Built ui = UiCanvasBuilder::Build(scene);
    built.uiRoot = ui.uiRoot;
    built.stateMask = ui.stateMask;

    const TitleScreenBuilder::Built title = TitleScreenBuilder::Build(scene, built);
    built.titleScreen = title.titleScreen;
    built.titleSoundToggle = title.soundToggle;
    built.shuffleCountSelector = title.shuffleCountSelector;
    built.startButton = title.startButton;

    // Needs uiRoot from above and gaugeCanvas from BuildTouchWidgets. The help panel and the hint
    // bars in turn look up built.gameScreen, so this result must be stored before they are built.
    built.gameScreen = &GameScreenBuilder::Build(scene, built);
    // On the game screen, each over the ones before: the hint book, the
    // pinned bar (over the book, so the pinned moves stay in view while
    // paging), help, pause, and the completion panel over everything.
    built.panelHint = &HintPanelBuilder::Build(scene, built);
    built.hintBars = &HintBarBuilder::Build(scene, built);
    built.panelHelp = &HelpPanelBuilder::Build(scene, built);
    built.panelPause = &PausePanelBuilder::Build(scene, built);
    built.panelComplete = &CompletePanelBuilder::Build(scene, built);
    // Over both screens.
    built.dialogWindow = &DialogBuilder::Build(scene, built);
}

} // namespace Glimmet

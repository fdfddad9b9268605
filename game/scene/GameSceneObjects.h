#pragma once

#include "game/cube/play/Cube.h"
#include "game/cube/play/CubeHandler.h"
#include "game/cube/play/ShowFaceNumber.h"
#include "game/flow/DataManager.h"
#include "game/flow/ShuffleCountSelector.h"
#include "game/flow/SoundToggleButton.h"
#include "game/framework/SceneController.h"
#include "game/framework/gui/DialogWindow.h"
#include "game/framework/gui/SplashBlocker.h"
#include "game/input/RotateController.h"
#include "game/scene/AudioBuilder.h"
#include "game/ui/HintBars.h"
#include "game/ui/PanelComplete.h"
#include "game/ui/PanelHelp.h"
#include "game/ui/PanelHint.h"
#include "game/ui/PanelPause.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"

#include <array>
#include <cstddef>

namespace Glimmet {

// What GameSceneBuilder made, for the programs and tests that run the scene
// and for the scene parts added after the first ones: each builder takes
// the parts it needs from here (RequiredPart: a missing one throws) and
// returns what it made, which GameSceneBuilder stores here. Checked
// references: they read empty once the scene is gone. The full scene sets
// every one.
struct GameSceneObjects {
    Engine::Ref<DataManager> dataManager;
    // The turn, completion and UI sound players.
    AudioBuilder::Built sounds;
    Engine::Ref<Engine::SceneObject> cameraRig;   // yaw object of the rig
    Engine::Ref<Engine::SceneObject> cameraPitch; // pitch object of the rig
    Engine::Ref<Engine::Camera> camera;
    Engine::Ref<Engine::SceneObject> cubeRoot;
    // By CubeType: the 2×2×2, 3×3×3 and 4×4×4 cube controllers.
    std::array<Engine::Ref<Cube>, static_cast<std::size_t>(CubeType::NumberOfTypes)> cubes{};
    // By CubeType: each cube's "FaceColliders" object, parent of its 6n²
    // face colliders.
    std::array<Engine::Ref<Engine::SceneObject>, static_cast<std::size_t>(CubeType::NumberOfTypes)> faceColliders{};
    Engine::Ref<CubeHandler> cubeHandler;
    Engine::Ref<ShowFaceNumber> showFaceNumber;

    // The touch controls.
    Engine::Ref<RotateController> rotateController;
    Engine::Ref<Engine::SceneObject> gaugeCanvas;  // the long-press gauge's canvas, under gameScreen
    Engine::Ref<Engine::SceneObject> debugOverlay; // the Indicators canvas, inactive unless shown

    // The screens and the states.
    Engine::Ref<Engine::SceneObject> uiRoot;    // stretched over the UI canvas
    Engine::Ref<Engine::SceneObject> stateMask; // shown by the title state, hidden by the game state
    Engine::Ref<Engine::SceneObject> titleScreen;
    Engine::Ref<SoundToggleButton> titleSoundToggle;
    Engine::Ref<ShuffleCountSelector> shuffleCountSelector;
    Engine::Ref<Engine::Button> startButton;
    Engine::Ref<Engine::SceneObject> gameScreen;
    Engine::Ref<PanelHint> panelHint;
    Engine::Ref<HintBars> hintBars;
    Engine::Ref<PanelHelp> panelHelp;
    Engine::Ref<PanelPause> panelPause;
    Engine::Ref<PanelComplete> panelComplete;
    Engine::Ref<Orvane::GUI::DialogWindow> dialogWindow; // over every screen
    Engine::Ref<Orvane::Scenes::SceneController> sceneController;
    Engine::Ref<Engine::SceneObject> ads; // MyBannerAds and MyInterstitialAds
    // Over every canvas while the start-up splash shows; gone soon after.
    Engine::Ref<Orvane::GUI::SplashBlocker> splashBlocker;

    Cube& CubeOf(CubeType type) const { return *cubes.at(static_cast<std::size_t>(type)); }
};

} // namespace Glimmet

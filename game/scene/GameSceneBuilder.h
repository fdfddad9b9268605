#pragma once

#include "game/cube/model/CubeTypes.h"
#include "game/scene/CubeValues.h"
#include "game/scene/GameSceneObjects.h"
#include "game/scene/ScreenValues.h"

#include "engine/core/Scene.h"

namespace Glimmet {

// Choices a program makes about the scene it builds.
struct GameSceneOptions {
    // The size selected at launch (DataManager's cubeType).
    CubeType cubeType = CubeValues::INITIAL_CUBE_TYPE;
    // Whether the colour symbols on the stickers show (ShowFaceNumber).
    bool showFaceSymbols = false;
    // The engine's log switch, set as the build begins and held by the scene
    // controller: on in debug builds, off in release builds (the program's
    // --log turns it on); tests that read the log keep it on.
    bool debugLog = ScreenValues::DEBUG_LOG;
};

// Builds the one scene of the game into an empty, unloaded Engine::Scene,
// part by part, each part in its own builder. Each builder takes the parts
// it needs from the GameSceneObjects made so far and returns what it made,
// which Build stores there; a needed part that is missing throws
// std::logic_error (RequiredPart).
//
// The order of the parts is the order in which the engine creates the
// components, and so the order in which receivers register with the event
// bus; a part that must hear an event before another goes before it. The
// parts, in order:
//   settings         DataManager (cube type, camera distances, long press)
//   sounds           the turn, completion and UI sound players with their
//                    clips (AudioBuilder); they only listen, so early is
//                    as good as late
//   light            background and light (SceneLighting)
//   camera rig       CameraRig, CameraPitch and the main camera at the title
//                    distance of the selected size (CameraRigBuilder)
//   camera controls  orbit, distance and spin on the rig
//                    (CameraControlsBuilder)
//   touch controller the RotateController (TouchControlsBuilder::
//                    BuildController), before the cubes: it registers for
//                    rotation-finished before them, so after the solving
//                    turn the completion's Lock request comes last and the
//                    controller stays locked
//   cubes            the cube root with the 2×2×2, 3×3×3 and 4×4×4
//                    (CubeBuilder)
//   touch widgets    each cube's TouchWidgets, then the long-press gauge's
//                    canvas and the debug overlay, which reads the touch
//                    controller (TouchControlsBuilder::BuildWidgets)
//   cube handler     CubeHandler, outside the cube root
//   face symbols     ShowFaceNumber
//   UI canvas        the canvas, its root, the states' mask, the event
//                    system (UiCanvasBuilder)
//   title screen     TitleScreenBuilder
//   game screen      the clock, the counters, and the gauge's canvas
//                    adopted (GameScreenBuilder)
//   panels           on the game screen, each over the ones before: the
//                    hint book (HintPanelBuilder), the pinned hint bar
//                    (HintBarBuilder), help (HelpPanelBuilder), pause
//                    (PausePanelBuilder) and the completion panel
//                    (CompletePanelBuilder)
//   dialog           the confirmation dialog over both screens
//                    (DialogBuilder)
//   ads              the banner and the interstitial (AdsBuilder)
//   states           SceneTitle, SceneGame and the scene controller, last,
//                    so every screen has woken before the states hide them
//                    (SceneStatesBuilder)
// All three cubes are active when the scene loads, so that every cube
// controller registers; the title state then shows the selected one only.
class GameSceneBuilder {
public:
    explicit GameSceneBuilder(GameSceneOptions options = {});

    GameSceneObjects Build(Engine::Scene& scene) const;

private:
    void BuildSettings(Engine::Scene& scene, GameSceneObjects& built) const;
    void BuildCamera(Engine::Scene& scene, GameSceneObjects& built) const;
    void BuildCubes(Engine::Scene& scene, GameSceneObjects& built) const;
    void BuildTouchWidgets(Engine::Scene& scene, GameSceneObjects& built) const;
    void BuildCubeHandler(Engine::Scene& scene, GameSceneObjects& built) const;
    void BuildFaceSymbolSwitch(Engine::Scene& scene, GameSceneObjects& built) const;
    void BuildScreens(Engine::Scene& scene, GameSceneObjects& built) const;

    GameSceneOptions options;
};

} // namespace Glimmet

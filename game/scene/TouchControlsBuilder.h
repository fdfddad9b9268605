#pragma once

#include "game/input/RotateController.h"
#include "game/scene/GameSceneObjects.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace Glimmet {

// The touch controls of the scene, in two parts:
//
// BuildController, before the cubes: the touch controller ("TouchController",
// updating after the camera orbit). Built before the cubes, it registers for
// rotation-finished before them, so after the solving turn the completion's
// Lock request comes last and the controller stays locked.
//
// BuildWidgets, after the cubes: under each cube's object (which sits at the
// world origin, unrotated, so world positions can be written into local
// ones), a "TouchWidgets" object with
//   DragDirectionDetector  showing that cube's detector (DragDetectorBuilder)
//   FaceColliders          switching that cube's "FaceColliders" off
//   RotationGuide          posing that cube's band (RotationBandBuilder)
// sized for that cube and taking part only while it is the one shown; then
// the long-press gauge's canvas and the debug overlay, which reads the
// controller (TouchCanvasBuilder).
class TouchControlsBuilder {
public:
    static constexpr const char* CONTROLLER_NAME = "TouchController";

    // The two canvases BuildWidgets made.
    struct Widgets {
        Engine::SceneObject* gaugeCanvas;
        Engine::SceneObject* debugOverlay;
    };

    TouchControlsBuilder() = delete;

    static RotateController& BuildController(Engine::Scene& scene);
    // Needs the cubes and their face colliders of built.
    static Widgets BuildWidgets(Engine::Scene& scene, const GameSceneObjects& built,
                                const RotateController& controller);

    // Shows or hides the debug overlay of built (the Indicators labels);
    // hidden unless asked for. For the page's ?debug=1 and the desktop's
    // flag.
    static void ShowDebugOverlay(const GameSceneObjects& built, bool shown);
};

} // namespace Glimmet

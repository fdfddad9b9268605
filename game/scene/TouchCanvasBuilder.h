#pragma once

#include "game/input/RotateController.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace Glimmet {

// Builds the touch controls' screen furniture, each on a canvas of its own
// (UiParts::CanvasRoot):
//
//   GaugeCanvas          the long-press gauge: a ring at the top middle that
//     LongPressGauge     fills clockwise from the top while a press is timed
//       GaugeBackground  (the remainder, faint) and
//       GaugeForeground  (the fill); neither takes touches
//   TouchDebugOverlay    Indicators and IndicatorsFeed over the labels
//     TextRotateMode     the controller's mode and, under it,
//     TextRotateDirection  its drag direction, at the top left; built inactive
//
// Each builder returns the canvas it made: the game screen adopts the gauge,
// and the program shows the overlay when asked to.
class TouchCanvasBuilder {
public:
    // Names of the two root objects.
    static constexpr const char* GAUGE_CANVAS_NAME = "GaugeCanvas";
    static constexpr const char* DEBUG_OVERLAY_NAME = "TouchDebugOverlay";

    TouchCanvasBuilder() = delete;

    static Engine::SceneObject& BuildGauge(Engine::Scene& scene);
    // The overlay reads the mode and direction of controller each frame.
    static Engine::SceneObject& BuildDebugOverlay(Engine::Scene& scene, const RotateController& controller);
};

} // namespace Glimmet

/*
 * Assembles the touch-control objects around cubes that already exist: one set of drag, collider
 * and guide components under each cube, then the two screen canvases. The steps are linked by
 * references rather than by state held here. BuildWidgets passes its controller on to the debug
 * overlay, and ShowDebugOverlay later finds that overlay through GameSceneObjects, so the caller
 * must have stored it there first.
 */
#include "game/scene/TouchControlsBuilder.h"

#include "game/input/DragDirectionDetector.h"
#include "game/input/FaceColliders.h"
#include "game/input/RotationGuide.h"
#include "game/scene/DragDetectorBuilder.h"
#include "game/scene/NamedObject.h"
#include "game/scene/RequiredPart.h"
#include "game/scene/RotationBandBuilder.h"
#include "game/scene/TouchCanvasBuilder.h"
#include "game/scene/UpdateOrder.h"

#include <cstddef>

namespace Glimmet {

namespace {
constexpr const char* BUILDER = "TouchControlsBuilder";
} // namespace

RotateController& TouchControlsBuilder::BuildController(Engine::Scene& scene)
{
    auto& controller = NamedObject(scene, CONTROLLER_NAME).AddComponent<RotateController>();
    controller.SetExecutionOrder(UpdateOrder::TOUCH_CONTROLLER);
    return controller;
}

TouchControlsBuilder::Widgets TouchControlsBuilder::BuildWidgets(Engine::Scene& scene, const GameSceneObjects& built,
                                                                 const RotateController& controller)
{
    // One index pairs a cube with its colliders, so both arrays must use the same order and
    // faceColliders needs at least as many entries as cubes.
    for (std::size_t type = 0; type < built.cubes.size(); ++type) {
        const Cube& cube = RequiredPart(built.cubes[type], BUILDER, "cubes");
        Engine::SceneObject& colliders = RequiredPart(built.faceColliders[type], BUILDER, "faceColliders");
        Engine::SceneObject& widgets = NamedObject(scene, "TouchWidgets", &cube.GetSceneObject());
        auto& detector = widgets.AddComponent<DragDirectionDetector>();
        // BlockSpace is this cube's own spacing, passed to the detector and the band alike so that
        // both match its sticker size.
        detector.dragDirectionDetector = &DragDetectorBuilder::Build(scene, widgets, cube.BlockSpace());
        auto& switcher = widgets.AddComponent<FaceColliders>();
        switcher.faceColliders = &colliders;
        auto& guide = widgets.AddComponent<RotationGuide>();
        guide.rotationGuide = &RotationBandBuilder::Build(scene, widgets, cube.BlockSpace());
    }
    Engine::SceneObject& gauge = TouchCanvasBuilder::BuildGauge(scene);
    // The order follows the fields of Widgets: gauge canvas, then debug overlay.
    return {&gauge, &TouchCanvasBuilder::BuildDebugOverlay(scene, controller)};
}

void TouchControlsBuilder::ShowDebugOverlay(const GameSceneObjects& built, bool shown)
{
    RequiredPart(built.debugOverlay, "TouchControlsBuilder::ShowDebugOverlay", "debugOverlay").SetActive(shown);
}

} // namespace Glimmet

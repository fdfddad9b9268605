#include "game/scene/TouchControlsBuilder.h"

#include "game/input/DragDirectionDetector.h"
#include "game/input/FaceColliders.h"
#include "game/input/RotateController.h"
#include "game/input/RotationGuide.h"
#include "game/scene/DragDetectorBuilder.h"
#include "game/scene/RotationBandBuilder.h"
#include "game/scene/TouchCanvasBuilder.h"
#include "game/scene/UpdateOrder.h"

#include <cstddef>
#include <stdexcept>

namespace Glimmet {

void TouchControlsBuilder::BuildController(Engine::Scene& scene)
{
    auto& controller = scene.CreateObject(CONTROLLER_NAME).AddComponent<RotateController>();
    controller.SetExecutionOrder(UpdateOrder::TOUCH_CONTROLLER);
}

void TouchControlsBuilder::BuildWidgets(Engine::Scene& scene, const GameSceneObjects& built)
{
    for (std::size_t type = 0; type < built.cubes.size(); ++type) {
        const Cube* cube = built.cubes[type].Get();
        Engine::SceneObject& cubeObject = cube->GetSceneObject();
        Engine::SceneObject& widgets = scene.CreateObject("TouchWidgets", &cubeObject);
        auto& detector = widgets.AddComponent<DragDirectionDetector>();
        detector.dragDirectionDetector = &DragDetectorBuilder::Build(scene, widgets, cube->BlockSpace());
        auto& switcher = widgets.AddComponent<FaceColliders>();
        switcher.faceColliders = built.faceColliders[type];
        auto& guide = widgets.AddComponent<RotationGuide>();
        guide.rotationGuide = &RotationBandBuilder::Build(scene, widgets, cube->BlockSpace());
    }

    TouchCanvasBuilder::BuildGauge(scene);
    const Engine::SceneObject* controllerObject = scene.FindRoot(CONTROLLER_NAME);
    const RotateController* controller =
        controllerObject != nullptr ? controllerObject->GetComponent<RotateController>() : nullptr;
    if (controller == nullptr) {
        throw std::logic_error("TouchControlsBuilder: BuildController must run before BuildWidgets");
    }
    TouchCanvasBuilder::BuildDebugOverlay(scene, *controller);
}

void TouchControlsBuilder::ShowDebugOverlay(Engine::Scene& scene, bool shown)
{
    if (Engine::SceneObject* overlay = scene.FindRoot(TouchCanvasBuilder::DEBUG_OVERLAY_NAME)) {
        overlay->SetActive(shown);
    }
}

} // namespace Glimmet

#include "game/scene/UiCanvasBuilder.h"

#include "game/framework/BroadcastInputModule.h"
#include "game/framework/IPhoneXDetector.h"
#include "game/scene/NamedObject.h"
#include "game/scene/UiParts.h"

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace Glimmet {

UiCanvasBuilder::Built UiCanvasBuilder::Build(Engine::Scene& scene)
{
    Engine::SceneObject& canvas = UiParts::CanvasRoot(scene, CANVAS_NAME);
    // Over the whole canvas, not the root, which is inset on tall screens;
    // made first, so it lies under every screen.
    Engine::SceneObject& mask = UiParts::Stretched(scene, canvas, MASK_NAME);
    // Invisible, but it takes the touch.
    UiParts::AddImage(mask, {0.0f, 0.0f, 0.0f, 0.0f}, {}, true);
    Engine::SceneObject& root = UiParts::Stretched(scene, canvas, ROOT_NAME);
    auto& detector = canvas.AddComponent<Orvane::IPhoneXDetector>();
    detector.canvasScaler = canvas.GetComponent<Engine::CanvasScaler>();
    detector.rootRect = root.GetComponent<Engine::RectTransform>();

    Engine::SceneObject& events = NamedObject(scene, "EventSystem");
    events.AddComponent<Engine::EventSystem>();
    events.AddComponent<Orvane::BroadcastInputModule>();
    return {&root, &mask};
}

} // namespace Glimmet

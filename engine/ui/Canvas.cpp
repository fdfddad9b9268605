#include "engine/ui/Canvas.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cstddef>

namespace Engine {

namespace {

ComponentRegistry<Canvas>& EnabledCanvases()
{
    // Never destroyed, so scenes alive at exit can still unregister.
    static auto* canvases = new ComponentRegistry<Canvas>();
    return *canvases;
}

void CollectSubtree(const SceneObject& object, std::vector<Graphic*>& out)
{
    const std::size_t first = out.size();
    object.GetComponents(out);
    const auto firstOfObject = out.begin() + static_cast<std::ptrdiff_t>(first);
    out.erase(std::remove_if(firstOfObject, out.end(), [](const Graphic* graphic) { return !graphic->IsActiveAndEnabled(); }),
              out.end());
    const Transform& transform = object.GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        const SceneObject& child = transform.GetChild(i).GetSceneObject();
        // Inactive subtrees take no part; another canvas is a layer of its own.
        if (child.IsDestroyed() || !child.ActiveSelf() || child.GetComponent<Canvas>() != nullptr) {
            continue;
        }
        CollectSubtree(child, out);
    }
}

} // namespace

float Canvas::ScaleFactor() const
{
    const auto* scaler = IsAttached() ? GetSceneObject().GetComponent<CanvasScaler>() : nullptr;
    return scaler != nullptr ? scaler->ScaleFactor() : 1.0f;
}

glm::vec2 Canvas::Size() const { return ScreenRect().size / ScaleFactor(); }

Rect Canvas::ScreenRect() const
{
    return Rect{glm::vec2(0.0f), glm::vec2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()))};
}

void Canvas::CollectGraphics(std::vector<Graphic*>& out) const
{
    if (IsAttached() && !IsDestroyed()) {
        CollectSubtree(GetSceneObject(), out);
    }
}

void Canvas::CollectCanvases(const Scene& scene, std::vector<Canvas*>& out)
{
    const std::size_t first = out.size();
    EnabledCanvases().ForEachIn(&scene, [&out](Canvas& canvas) {
        if (canvas.IsActiveAndEnabled()) {
            out.push_back(&canvas);
        }
    });
    // Objects are numbered as they are made: that is creation order.
    std::sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(), [](const Canvas* a, const Canvas* b) {
        return a->GetSceneObject().InstanceId() < b->GetSceneObject().InstanceId();
    });
}

void Canvas::OnEnable() { EnabledCanvases().Add(*this); }

void Canvas::OnDisable() { EnabledCanvases().Remove(*this); }

} // namespace Engine

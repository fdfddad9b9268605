#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/Rect.h"

#include <glm/glm.hpp>

#include <vector>

namespace Engine {

class Graphic;
class Scene;

// The root of a screen-space UI: the screen itself, measured in canvas units
// (pixels / scale factor, the factor coming from a CanvasScaler on the same
// object, 1 without one). UI rectangles below it are laid out inside it.
//
// Drawing order is hierarchy order: a parent draws before its children, a
// child before its later siblings, so later elements are on top. Each canvas
// is a layer of its own: canvases draw in the order their objects were
// created, and an object below another canvas belongs to that canvas, not
// to this one.
//
// A disabled canvas, or one whose object is inactive, is neither drawn nor
// hit.
class Canvas final : public Behaviour {
public:
    Canvas() = default;

    // Screen pixels per canvas unit.
    float ScaleFactor() const;
    // The screen in canvas units.
    glm::vec2 Size() const;
    // The screen in pixels, origin bottom left.
    Rect ScreenRect() const;

    // Appends this canvas's active, enabled graphics in drawing order
    // (bottom first). Whether the canvas itself is enabled is not checked.
    void CollectGraphics(std::vector<Graphic*>& out) const;

    // Appends every active, enabled canvas of the scene in drawing order.
    // Canvases keep a list of themselves as they are enabled and disabled,
    // so this walks no scene and allocates nothing once `out` has grown.
    static void CollectCanvases(const Scene& scene, std::vector<Canvas*>& out);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine

/*
 * Creates two separate canvases for the touch controls: a ring gauge made of two overlaid images,
 * and a text overlay that reports on a controller. Both functions make a canvas root, hang
 * elements under it through UiParts, then store pointers to those parts in the public fields of
 * the components that drive them.
 */
#include "game/scene/TouchCanvasBuilder.h"

#include "game/input/Indicators.h"
#include "game/input/IndicatorsFeed.h"
#include "game/input/LongPressGauge.h"
#include "game/scene/TouchValues.h"
#include "game/scene/UiParts.h"
#include "game/scene/UpdateOrder.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Glimmet {

using namespace TouchValues;

namespace {

// Both rings share their size, thickness and starting point at the top, so fills that add up to
// one meet without gap or overlap when their directions are opposite.
Engine::Image& RingImage(Engine::Scene& scene, Engine::SceneObject& parent, const char* name, glm::vec4 color,
                         bool clockwise)
{
    auto& image = UiParts::AddImage(UiParts::Stretched(scene, parent, name), color,
                                    Engine::SpriteStyle::Ring(GAUGE_RING_THICKNESS), false);
    image.SetFillMethod(Engine::ImageFillMethod::Radial360);
    image.SetFillOrigin(Engine::ImageFillOrigin::Top);
    image.SetFillClockwise(clockwise);
    return image;
}

// A debug label with its top-left corner at corner from the overlay's.
Engine::Text& DebugLabel(Engine::Scene& scene, Engine::SceneObject& overlay, const char* name, glm::vec2 corner)
{
    // UiParts::Element places centres, so the corner moves half a size right and, as y grows
    // upward, half a size down: corner (24, -24) with size (600, 56) gives centre (324, -52).
    const glm::vec2 center = corner + glm::vec2(DEBUG_LABEL_SIZE.x, -DEBUG_LABEL_SIZE.y) * 0.5f;
    return UiParts::AddLabel(UiParts::Element(scene, overlay, name, UiParts::TOP_LEFT, center, DEBUG_LABEL_SIZE), "",
                             DEBUG_LABEL_FONT_SIZE, DEBUG_LABEL_COLOR, Engine::TextAlignment::UpperLeft);
}

} // namespace

Engine::SceneObject& TouchCanvasBuilder::BuildGauge(Engine::Scene& scene)
{
    Engine::SceneObject& canvas = UiParts::CanvasRoot(scene, GAUGE_CANVAS_NAME);
    Engine::SceneObject& object =
        UiParts::Element(scene, canvas, "LongPressGauge", UiParts::TOP, GAUGE_POSITION, glm::vec2(GAUGE_SIZE));
    auto& gauge = object.AddComponent<LongPressGauge>();
    gauge.SetExecutionOrder(UpdateOrder::LONG_PRESS_GAUGE);
    // The remainder runs the other way round from the top, so the two
    // together always close the ring.
    gauge.imageBackground = &RingImage(scene, object, "GaugeBackground", GAUGE_REST_COLOR, false);
    gauge.imageForeground = &RingImage(scene, object, "GaugeForeground", GAUGE_FILL_COLOR, true);
    return canvas;
}

Engine::SceneObject& TouchCanvasBuilder::BuildDebugOverlay(Engine::Scene& scene, const RotateController& controller)
{
    Engine::SceneObject& overlay = UiParts::CanvasRoot(scene, DEBUG_OVERLAY_NAME);
    auto& indicators = overlay.AddComponent<Indicators>();
    // The mode label spans y from -24 to -80 and the direction label starts at -84, which leaves 4
    // units between them.
    indicators.textRotateMode = &DebugLabel(scene, overlay, "TextRotateMode", DEBUG_MODE_LABEL_CORNER);
    indicators.textRotateDirection = &DebugLabel(scene, overlay, "TextRotateDirection", DEBUG_DIRECTION_LABEL_CORNER);
    auto& feed = overlay.AddComponent<IndicatorsFeed>();
    // The feed keeps this pointer, so the controller must outlive the overlay.
    feed.rotateController = &controller;
    feed.indicators = &indicators;
    overlay.SetActive(false);
    return overlay;
}

} // namespace Glimmet

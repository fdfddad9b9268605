#include "game/scene/TouchCanvasBuilder.h"

#include "game/input/Indicators.h"
#include "game/input/IndicatorsFeed.h"
#include "game/input/LongPressGauge.h"
#include "game/scene/ScreenValues.h"
#include "game/scene/TouchValues.h"
#include "game/scene/UpdateOrder.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/uirender/SpriteAtlas.h"

namespace Glimmet {

namespace {

Engine::SceneObject& CanvasRoot(Engine::Scene& scene, const char* name)
{
    Engine::SceneObject& root = scene.CreateObject(name);
    root.AddComponent<Engine::Canvas>();
    root.AddComponent<Engine::CanvasScaler>().SetReferenceResolution(ScreenValues::REFERENCE_RESOLUTION);
    return root;
}

// Stretched over its parent.
Engine::RectTransform& FillParent(Engine::SceneObject& object)
{
    auto& rect = object.AddComponent<Engine::RectTransform>();
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    return rect;
}

Engine::Image& RingImage(Engine::Scene& scene, Engine::SceneObject& parent, const char* name, glm::vec4 color,
                         bool clockwise)
{
    using namespace TouchValues;
    Engine::SceneObject& object = scene.CreateObject(name, &parent);
    FillParent(object);
    auto& image = object.AddComponent<Engine::Image>();
    image.SetSprite(Engine::SpriteAtlas::Shared()->Add(Engine::SpriteStyle::Ring(GAUGE_RING_THICKNESS)));
    image.SetColor(color);
    image.SetFillMethod(Engine::ImageFillMethod::Radial360);
    image.SetFillOrigin(Engine::ImageFillOrigin::Top);
    image.SetFillClockwise(clockwise);
    image.SetRaycastTarget(false);
    return image;
}

Engine::Text& Label(Engine::Scene& scene, Engine::SceneObject& parent, const char* name, float top)
{
    Engine::SceneObject& object = scene.CreateObject(name, &parent);
    auto& rect = object.AddComponent<Engine::RectTransform>();
    rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rect.SetPivot({0.0f, 1.0f});
    rect.SetAnchoredPosition({24.0f, top});
    rect.SetSizeDelta({600.0f, 56.0f});
    auto& text = object.AddComponent<Engine::Text>();
    text.SetFontSize(TouchValues::DEBUG_LABEL_FONT_SIZE);
    text.SetRaycastTarget(false);
    return text;
}

} // namespace

void TouchCanvasBuilder::BuildGauge(Engine::Scene& scene)
{
    using namespace TouchValues;
    Engine::SceneObject& canvas = CanvasRoot(scene, GAUGE_CANVAS_NAME);
    Engine::SceneObject& object = scene.CreateObject("LongPressGauge", &canvas);
    auto& rect = object.AddComponent<Engine::RectTransform>();
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect.SetAnchoredPosition(GAUGE_POSITION);
    rect.SetSizeDelta({GAUGE_SIZE, GAUGE_SIZE});
    auto& gauge = object.AddComponent<LongPressGauge>();
    gauge.SetExecutionOrder(UpdateOrder::LONG_PRESS_GAUGE);
    // The remainder runs the other way round from the top, so the two
    // together always close the ring.
    gauge.imageBackground = &RingImage(scene, object, "GaugeBackground", GAUGE_REST_COLOR, false);
    gauge.imageForeground = &RingImage(scene, object, "GaugeForeground", GAUGE_FILL_COLOR, true);
}

void TouchCanvasBuilder::BuildDebugOverlay(Engine::Scene& scene, const RotateController& controller)
{
    Engine::SceneObject& overlay = CanvasRoot(scene, DEBUG_OVERLAY_NAME);
    auto& indicators = overlay.AddComponent<Indicators>();
    indicators.textRotateMode = &Label(scene, overlay, "TextRotateMode", -24.0f);
    indicators.textRotateDirection = &Label(scene, overlay, "TextRotateDirection", -84.0f);
    auto& feed = overlay.AddComponent<IndicatorsFeed>();
    feed.rotateController = &controller;
    feed.indicators = &indicators;
    overlay.SetActive(false);
}

} // namespace Glimmet

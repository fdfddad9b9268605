#include "engine/platform/Probe.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/JsonWriter.h"
#include "engine/platform/Splash.h"
#include "engine/platform/TouchLog.h"
#include "engine/render/Camera.h"
#include "engine/render/GlContext.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Engine {

namespace {

const char* PhaseName(TouchPhase phase)
{
    switch (phase) {
    case TouchPhase::Began: return "began";
    case TouchPhase::Moved: return "moved";
    case TouchPhase::Stationary: return "stationary";
    case TouchPhase::Ended: return "ended";
    case TouchPhase::Canceled: return "canceled";
    }
    return "unknown";
}

// The first object of the current scene by that name, active in the
// hierarchy, with a RectTransform.
std::optional<ScreenRect> DefaultRectLookup(std::string_view name)
{
    Scene* scene = Scene::Current();
    if (scene == nullptr) {
        return std::nullopt;
    }
    for (SceneObject* object : scene->Objects()) {
        if (object->Name() != name || !object->IsActiveInHierarchy()) {
            continue;
        }
        if (const auto* rect = object->GetComponent<RectTransform>()) {
            const Rect onScreen = rect->ScreenRect();
            return ScreenRect{onScreen.min, onScreen.size};
        }
    }
    return std::nullopt;
}

Probe::UiRectLookup& RectLookup()
{
    static Probe::UiRectLookup lookup = DefaultRectLookup;
    return lookup;
}

std::string TouchesJson()
{
    JsonWriter json;
    json.BeginArray();
    for (const TouchLog::Entry& entry : TouchLog::Entries()) {
        json.BeginObject().Key("frame").Number(static_cast<double>(entry.frame)).Key("id").Number(entry.touch.fingerId);
        json.Key("phase").String(PhaseName(entry.touch.phase));
        json.Key("x").Number(entry.touch.position.x).Key("y").Number(entry.touch.position.y).EndObject();
    }
    return json.EndArray().Text();
}

// The labels of the current scene on objects of that name, in creation order.
std::vector<const Text*> LabelsNamed(std::string_view name)
{
    std::vector<const Text*> labels;
    Scene* scene = Scene::Current();
    if (scene == nullptr) {
        return labels;
    }
    for (const SceneObject* object : scene->Objects()) {
        const auto* label = object->Name() == name ? object->GetComponent<Text>() : nullptr;
        if (label != nullptr) {
            labels.push_back(label);
        }
    }
    return labels;
}

// What the canvas renderer draws: an active, enabled graphic with some
// opacity, on an active, enabled canvas.
bool IsDrawn(const Text* label)
{
    const Canvas* canvas = label->GetCanvas();
    return label->IsActiveAndEnabled() && label->Color().w > 0.0f && canvas != nullptr && canvas->IsActiveAndEnabled();
}

std::string NumberJson(double value) { return JsonWriter().Number(value).Text(); }
std::string BooleanJson(bool value) { return JsonWriter().Boolean(value).Text(); }

// The queries by name, in the order they were added: a score of them,
// looked up once a question, so a plain list does (a map would add its tree
// code to the page).
using NamedHandler = std::pair<std::string, Probe::Handler>;

std::vector<NamedHandler>& Handlers()
{
    static auto* handlers = new std::vector<NamedHandler>{
        {"frameCount", [](std::string_view) { return NumberJson(static_cast<double>(Probe::FrameCount())); }},
        {"splashFinished", [](std::string_view) { return BooleanJson(Probe::SplashFinished()); }},
        {"screen",
         [](std::string_view) {
             JsonWriter json;
             json.BeginObject().Key("width").Number(Screen::Width()).Key("height").Number(Screen::Height());
             return json.EndObject().Text();
         }},
        {"objectPoint",
         [](std::string_view name) -> std::string {
             const std::optional<glm::vec3> point = Probe::ObjectScreenPoint(name);
             if (!point) {
                 return "null";
             }
             JsonWriter json;
             json.BeginObject().Key("x").Number(point->x).Key("y").Number(point->y).Key("depth").Number(point->z);
             return json.EndObject().Text();
         }},
        {"uiRect",
         [](std::string_view name) -> std::string {
             const std::optional<ScreenRect> rect = Probe::UiRect(name);
             if (!rect) {
                 return "null";
             }
             JsonWriter json;
             json.BeginObject().Key("x").Number(rect->position.x).Key("y").Number(rect->position.y);
             json.Key("width").Number(rect->size.x).Key("height").Number(rect->size.y);
             return json.EndObject().Text();
         }},
        {"touches", [](std::string_view) { return TouchesJson(); }},
        {"glContext",
         [](std::string_view) {
             JsonWriter json;
             json.BeginObject().Key("lost").Boolean(GlContext::IsLost());
             return json.Key("restored").Number(GlContext::RestoreCount()).EndObject().Text();
         }},
        {"label",
         [](std::string_view name) -> std::string {
             const std::optional<std::string> text = Probe::LabelText(name);
             return text ? Probe::Quoted(*text) : "null";
         }},
        {"labelShown",
         [](std::string_view name) -> std::string {
             const std::optional<bool> shown = Probe::LabelShown(name);
             return shown ? BooleanJson(*shown) : "null";
         }},
    };
    return *handlers;
}

} // namespace

std::string Probe::Quoted(std::string_view text) { return JsonWriter().String(text).Text(); }

std::uint64_t Probe::FrameCount() { return Time::FrameCount(); }

bool Probe::SplashFinished() { return Splash::IsFinished(); }

std::optional<glm::vec3> Probe::ObjectScreenPoint(std::string_view objectName)
{
    Scene* scene = Scene::Current();
    Camera* camera = Camera::Main();
    if (scene == nullptr || camera == nullptr) {
        return std::nullopt;
    }
    for (SceneObject* object : scene->Objects()) {
        if (object->Name() == objectName && object->IsActiveInHierarchy()) {
            return camera->WorldToScreenPoint(object->GetTransform().Position());
        }
    }
    return std::nullopt;
}

std::optional<ScreenRect> Probe::UiRect(std::string_view elementName)
{
    const UiRectLookup lookup = RectLookup();
    return lookup != nullptr ? lookup(elementName) : std::nullopt;
}

std::optional<std::string> Probe::LabelText(std::string_view objectName)
{
    const std::vector<const Text*> labels = LabelsNamed(objectName);
    if (labels.empty()) {
        return std::nullopt;
    }
    const auto active = std::find_if(labels.begin(), labels.end(),
                                     [](const Text* label) { return label->GetSceneObject().IsActiveInHierarchy(); });
    return (active != labels.end() ? *active : labels.front())->GetText();
}

std::optional<bool> Probe::LabelShown(std::string_view objectName)
{
    const std::vector<const Text*> labels = LabelsNamed(objectName);
    if (labels.empty()) {
        return std::nullopt;
    }
    return std::any_of(labels.begin(), labels.end(), IsDrawn);
}

void Probe::SetUiRectLookup(UiRectLookup lookup) { RectLookup() = lookup != nullptr ? lookup : DefaultRectLookup; }

namespace {

NamedHandler* FindHandler(std::string_view name)
{
    for (NamedHandler& named : Handlers()) {
        if (named.first == name) {
            return &named;
        }
    }
    return nullptr;
}

} // namespace

void Probe::AddQuery(std::string name, Handler handler)
{
    if (NamedHandler* known = FindHandler(name)) {
        known->second = handler;
    } else {
        Handlers().emplace_back(std::move(name), handler);
    }
}

std::string Probe::Query(std::string_view name, std::string_view argument)
{
    const NamedHandler* found = FindHandler(name);
    if (found == nullptr) {
        return "{\"error\":" + Quoted("unknown query " + std::string(name)) + "}";
    }
    return found->second(argument);
}

} // namespace Engine

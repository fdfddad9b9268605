#include "engine/platform/Probe.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Splash.h"
#include "engine/platform/TouchLog.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cstdio>
#include <map>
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
Probe::UiRectLookup DefaultRectLookup()
{
    return [](std::string_view name) -> std::optional<ScreenRect> {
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
    };
}

Probe::UiRectLookup& RectLookup()
{
    static auto* lookup = new Probe::UiRectLookup(DefaultRectLookup());
    return *lookup;
}

std::string TouchesJson()
{
    std::vector<std::string> touches;
    for (const TouchLog::Entry& entry : TouchLog::Entries()) {
        touches.push_back(Probe::JsonObject({{"frame", Probe::Number(static_cast<double>(entry.frame))},
                                  {"id", Probe::Number(entry.touch.fingerId)},
                                  {"phase", Probe::Quoted(PhaseName(entry.touch.phase))},
                                  {"x", Probe::Number(entry.touch.position.x)},
                                  {"y", Probe::Number(entry.touch.position.y)}}));
    }
    return Probe::JsonArray(touches);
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

std::map<std::string, Probe::Handler, std::less<>>& Handlers()
{
    static auto* handlers = new std::map<std::string, Probe::Handler, std::less<>>{
        {"frameCount", [](std::string_view) { return Probe::Number(static_cast<double>(Probe::FrameCount())); }},
        {"splashFinished", [](std::string_view) { return Probe::Boolean(Probe::SplashFinished()); }},
        {"screen",
         [](std::string_view) {
             return Probe::JsonObject(
                 {{"width", Probe::Number(Screen::Width())}, {"height", Probe::Number(Screen::Height())}});
         }},
        {"objectPoint",
         [](std::string_view name) -> std::string {
             const std::optional<glm::vec3> point = Probe::ObjectScreenPoint(name);
             if (!point) {
                 return "null";
             }
             return Probe::JsonObject({{"x", Probe::Number(point->x)},
                                       {"y", Probe::Number(point->y)},
                                       {"depth", Probe::Number(point->z)}});
         }},
        {"uiRect",
         [](std::string_view name) -> std::string {
             const std::optional<ScreenRect> rect = Probe::UiRect(name);
             if (!rect) {
                 return "null";
             }
             return Probe::JsonObject({{"x", Probe::Number(rect->position.x)},
                                       {"y", Probe::Number(rect->position.y)},
                                       {"width", Probe::Number(rect->size.x)},
                                       {"height", Probe::Number(rect->size.y)}});
         }},
        {"touches", [](std::string_view) { return TouchesJson(); }},
        {"label",
         [](std::string_view name) {
             const std::optional<std::string> text = Probe::LabelText(name);
             return text ? Probe::Quoted(*text) : "null";
         }},
        {"labelShown",
         [](std::string_view name) {
             const std::optional<bool> shown = Probe::LabelShown(name);
             return shown ? Probe::Boolean(*shown) : "null";
         }},
    };
    return *handlers;
}

} // namespace

std::string Probe::Quoted(std::string_view text)
{
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string Probe::Number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

std::string Probe::Boolean(bool value) { return value ? "true" : "false"; }

std::string Probe::JsonObject(std::initializer_list<std::pair<std::string_view, std::string>> fields)
{
    std::string out = "{";
    for (const auto& [name, value] : fields) {
        if (out.size() > 1) {
            out += ',';
        }
        out += Quoted(name) + ":" + value;
    }
    return out + "}";
}

std::string Probe::JsonArray(const std::vector<std::string>& values)
{
    std::string out = "[";
    for (const std::string& value : values) {
        if (out.size() > 1) {
            out += ',';
        }
        out += value;
    }
    return out + "]";
}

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
    const UiRectLookup& lookup = RectLookup();
    return lookup ? lookup(elementName) : std::nullopt;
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

void Probe::SetUiRectLookup(UiRectLookup lookup) { RectLookup() = lookup ? std::move(lookup) : DefaultRectLookup(); }

void Probe::AddQuery(std::string name, Handler handler) { Handlers()[std::move(name)] = std::move(handler); }

std::string Probe::Query(std::string_view name, std::string_view argument)
{
    auto& handlers = Handlers();
    const auto found = handlers.find(name);
    if (found == handlers.end()) {
        return "{\"error\":" + Quoted("unknown query " + std::string(name)) + "}";
    }
    return found->second(argument);
}

} // namespace Engine

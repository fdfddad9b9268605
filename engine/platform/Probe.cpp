#include "engine/platform/Probe.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Splash.h"
#include "engine/platform/TouchLog.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

#include <cstdio>
#include <map>

namespace Engine {

namespace {

std::string Number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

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
    std::string out = "[";
    for (const TouchLog::Entry& entry : TouchLog::Entries()) {
        if (out.size() > 1) {
            out += ',';
        }
        out += "{\"frame\":" + Number(static_cast<double>(entry.frame)) +
               ",\"id\":" + Number(entry.touch.fingerId) + ",\"phase\":" + Probe::Quoted(PhaseName(entry.touch.phase)) +
               ",\"x\":" + Number(entry.touch.position.x) + ",\"y\":" + Number(entry.touch.position.y) + "}";
    }
    return out + "]";
}

std::map<std::string, Probe::Handler, std::less<>>& Handlers()
{
    static auto* handlers = new std::map<std::string, Probe::Handler, std::less<>>{
        {"frameCount", [](std::string_view) { return Number(static_cast<double>(Probe::FrameCount())); }},
        {"splashFinished", [](std::string_view) { return std::string(Probe::SplashFinished() ? "true" : "false"); }},
        {"screen",
         [](std::string_view) {
             return "{\"width\":" + Number(Screen::Width()) + ",\"height\":" + Number(Screen::Height()) + "}";
         }},
        {"objectPoint",
         [](std::string_view name) -> std::string {
             const std::optional<glm::vec3> point = Probe::ObjectScreenPoint(name);
             if (!point) {
                 return "null";
             }
             return "{\"x\":" + Number(point->x) + ",\"y\":" + Number(point->y) + ",\"depth\":" + Number(point->z) + "}";
         }},
        {"uiRect",
         [](std::string_view name) -> std::string {
             const std::optional<ScreenRect> rect = Probe::UiRect(name);
             if (!rect) {
                 return "null";
             }
             return "{\"x\":" + Number(rect->position.x) + ",\"y\":" + Number(rect->position.y) +
                    ",\"width\":" + Number(rect->size.x) + ",\"height\":" + Number(rect->size.y) + "}";
         }},
        {"touches", [](std::string_view) { return TouchesJson(); }},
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

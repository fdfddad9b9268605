#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// A rectangle on the screen in pixels, origin at the bottom left, y up.
struct ScreenRect {
    glm::vec2 position{0.0f}; // the bottom-left corner
    glm::vec2 size{0.0f};
};

// Read-only views into the running game for automated tests: the C++ API
// for headless tests, and the answers behind `window.glimmet` in the page.
// Nothing here changes the game.
//
// Built-in queries (Query(name, argument) answers each in JSON):
//   frameCount      frames run so far
//   splashFinished  whether the start-up splash is over
//   screen          {"width", "height"} in pixels
//   objectPoint     where the named scene object's origin is on screen:
//                   {"x", "y", "depth"}, or null
//   uiRect          the named UI element's rectangle: {"x", "y", "width",
//                   "height"}, or null
//   touches         the recent touches, oldest first: [{"frame", "id",
//                   "phase", "x", "y"}]
//   label NAME      the text of the label on the first object named NAME
//                   (one active in the hierarchy if there is one), or null
//   labelShown NAME whether a label named NAME is drawn: its object active
//                   in the hierarchy, the label enabled and not fully
//                   transparent, on an active, enabled canvas; false while
//                   none of that name is, null when there is none
//   glContext       the GL context as the platform reported it: {"lost",
//                   "restored" (how many times it came back)}
// Other modules and platforms add their own with AddQuery.
class Probe {
public:
    // Plain functions, not std::function: every lookup and query keeps no
    // state, and each std::function of its own would add its copy,
    // destroy and type-name code to the page.
    using UiRectLookup = std::optional<ScreenRect> (*)(std::string_view name);
    // Answers one query in JSON from its argument.
    using Handler = std::string (*)(std::string_view argument);

    static std::uint64_t FrameCount();
    static bool SplashFinished();

    // The first object of the current scene with that name that is active in
    // the hierarchy, projected by the main camera: x, y in pixels, z its
    // depth in front of the camera. nullopt without such an object, a scene
    // or a main camera.
    static std::optional<glm::vec3> ObjectScreenPoint(std::string_view objectName);

    // Where the named UI element is drawn: by default the screen rectangle of
    // the first object of the current scene with that name, active in the
    // hierarchy, that has a RectTransform (when the UI module is in the
    // build). nullopt when there is no such element.
    static std::optional<ScreenRect> UiRect(std::string_view elementName);
    // Replaces the lookup (for elements found another way); an empty lookup
    // restores the default.
    static void SetUiRectLookup(UiRectLookup lookup);

    // The text of the named label, as the label query reads it; nullopt
    // without one.
    static std::optional<std::string> LabelText(std::string_view objectName);
    // Whether a label of that name is drawn, as labelShown answers it;
    // nullopt without one.
    static std::optional<bool> LabelShown(std::string_view objectName);

    // Adds a query, or replaces the one of that name (a built-in too).
    static void AddQuery(std::string name, Handler handler);

    // `text` as a JSON string, quotes and control characters escaped; for
    // the answers of added queries (JsonWriter writes longer ones).
    static std::string Quoted(std::string_view text);

    // The JSON answer to a query; {"error": "..."} for an unknown name.
    static std::string Query(std::string_view name, std::string_view argument = {});
};

} // namespace Engine

#pragma once

#include <glm/glm.hpp>

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

// What the command line asks of an app:
//   --size WxH         drawing surface in pixels (the window: 540x960)
//   --frames N         stop after N frames (default: run until closed)
//   --screenshot FILE  write the last frame to FILE as a PNG
//   --offscreen        draw without a window or display (Mesa's EGL surfaceless)
//   --headless         no window, no GL, no sound
//   --msaa 0|2|4|8     multisampling forced to that many samples (0: none);
//                      without it the window chooses by its renderer
//                      (MultisampleChoice) and off-screen draws use 4
//   --frame-times FILE the window writes every drawn frame's time to FILE
// Without a window, or with --screenshot, a run without --frames stops after
// DefaultFiniteFrames.
struct AppOptions {
    static constexpr glm::ivec2 DefaultWindowSize{540, 960};
    static constexpr int DefaultFiniteFrames = 60;

    std::optional<glm::ivec2> size;
    int frames = 0; // 0: until the window closes
    std::string screenshot;
    bool offscreen = false;
    bool headless = false;
    std::optional<int> msaa; // samples forced by --msaa
    std::string frameTimes;
    std::string title = "Glimmet Cube";
    // The program's name in the device storage: the desktop window keeps its
    // values in the folder of that name in the user's configuration folder,
    // the page prefixes its localStorage keys with it (RunApp).
    std::string storageName = "glimmet-cube";

    // Throws std::invalid_argument naming the argument it cannot use.
    static AppOptions Parse(std::span<const std::string_view> arguments);
    static AppOptions Parse(int argc, const char* const* argv);

    // frames, or DefaultFiniteFrames where a run must end by itself.
    int FrameLimit() const;
    glm::ivec2 SizeOr(glm::ivec2 fallback) const { return size.value_or(fallback); }
    int SamplesOr(int fallback) const { return msaa.value_or(fallback); }

    static const char* Usage();
};

} // namespace Engine

#pragma once

#include "engine/platform/App.h"
#include "engine/platform/AppOptions.h"

#include <glm/glm.hpp>

namespace Engine {

class Scene;

// The game in a desktop window: GLFW with an OpenGL 3.3 core context,
// portrait 540x960 unless the options give a size, resizable, synchronised
// to the display and held to Time::TargetFrameRate() when that is set.
// Multisampled as the options force it, or else as MultisampleChoice
// judges the renderer and the frame times (WindowFramebuffer); the options
// may ask for every drawn frame's time in a file (FrameTimeLog). The mouse's left button is the single finger (positions in
// framebuffer pixels, origin at the bottom left); Escape is the back request
// (Engine::Input::RequestBack).
// Sound goes through OpenAL, or nowhere when there is no sound card. While
// the window is minimised (a framebuffer of 0x0) the game runs on, undrawn,
// at 60 frames a second.
class DesktopApp final : public App {
public:
    DesktopApp(Scene& scene, AppOptions options);

    // Until the window is closed or the frame limit is reached; then the
    // screenshot, if asked for. 1 when there is no display or no GL 3.3, or
    // when the window would be larger than the screen or than GL draws
    // (its viewport and renderbuffer limits): one line says which.
    int Run() override;

private:
    Scene& scene;
    AppOptions options;
};

} // namespace Engine

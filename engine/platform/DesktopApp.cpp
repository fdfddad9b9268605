#include "engine/platform/DesktopApp.h"

#include "engine/audio/AudioOutput.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/DrawingLoop.h"
#include "engine/platform/FrameTimeLog.h"
#include "engine/platform/OpenAlDevice.h"
#include "engine/platform/WindowFramebuffer.h"
#include "engine/render/Gl.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace Engine {

namespace {

// Frames a second while the window is minimised, when no rate is set.
constexpr int HiddenFrameRate = 60;

void LogGlfwError(int code, const char* description)
{
    Logger::Default().LogError("GLFW error " + std::to_string(code) + ": " + description);
}

// The cursor in framebuffer pixels, origin at the bottom left.
glm::vec2 CursorPixels(GLFWwindow* window, double x, double y)
{
    int windowWidth = 0, windowHeight = 0, pixelWidth = 0, pixelHeight = 0;
    glfwGetWindowSize(window, &windowWidth, &windowHeight);
    glfwGetFramebufferSize(window, &pixelWidth, &pixelHeight);
    const glm::vec2 scale = windowWidth > 0 && windowHeight > 0
                                ? glm::vec2(pixelWidth, pixelHeight) / glm::vec2(windowWidth, windowHeight)
                                : glm::vec2(1.0f);
    return {static_cast<float>(x) * scale.x, static_cast<float>(pixelHeight) - static_cast<float>(y) * scale.y};
}

void OnMouseButton(GLFWwindow* window, int button, int action, int /*mods*/)
{
    if (button != GLFW_MOUSE_BUTTON_LEFT) {
        return;
    }
    double x = 0, y = 0;
    glfwGetCursorPos(window, &x, &y);
    Input::MouseButton(action == GLFW_PRESS, CursorPixels(window, x, y));
}

void OnCursorMove(GLFWwindow* window, double x, double y) { Input::MouseMove(CursorPixels(window, x, y)); }

// Escape is the back request (a dialog or panel closes, the game pauses),
// as on a phone; the window closes with its own close button.
void OnKey(GLFWwindow* /*window*/, int key, int /*scancode*/, int action, int /*mods*/)
{
    if (key == GLFW_KEY_ESCAPE && action == GLFW_PRESS) {
        Input::RequestBack();
    }
}

// Why a window of `size` pixels cannot be drawn within `limit` (named by
// `what`), or an empty text when it can.
std::string SizeOverLimit(glm::ivec2 size, glm::ivec2 limit, const std::string& what)
{
    if (size.x <= limit.x && size.y <= limit.y) {
        return {};
    }
    return "DesktopApp: a " + std::to_string(size.x) + "x" + std::to_string(size.y) + " window is larger than " +
           what + " (" + std::to_string(limit.x) + "x" + std::to_string(limit.y) + "); choose a smaller --size";
}

// The largest surface the current GL context draws: its viewport and its
// renderbuffers (the multisampled frame) both have to hold it.
glm::ivec2 GlSurfaceLimit()
{
    GLint viewport[2] = {0, 0};
    GLint renderbuffer = 0;
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer);
    return {std::min(viewport[0], renderbuffer), std::min(viewport[1], renderbuffer)};
}

std::string RendererName()
{
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name != nullptr ? name : "";
}

// GLFW for the length of a run.
struct GlfwSession {
    bool ok = glfwInit() == GLFW_TRUE;
    ~GlfwSession()
    {
        if (ok) {
            glfwTerminate();
        }
    }
};

} // namespace

DesktopApp::DesktopApp(Scene& runScene, AppOptions appOptions) : scene(runScene), options(std::move(appOptions)) {}

int DesktopApp::Run()
{
    glfwSetErrorCallback(LogGlfwError);
    GlfwSession glfw;
    if (!glfw.ok) {
        Logger::Default().Notice("DesktopApp: no display to open a window on (is DISPLAY set? "
                                 "--offscreen draws without one)",
                                 LogType::Error);
        return 1;
    }
    const glm::ivec2 size = options.SizeOr(AppOptions::DefaultWindowSize);
    GLFWmonitor* const monitor = glfwGetPrimaryMonitor();
    const GLFWvidmode* const mode = monitor != nullptr ? glfwGetVideoMode(monitor) : nullptr;
    if (mode != nullptr) {
        if (const std::string problem = SizeOverLimit(size, {mode->width, mode->height}, "the screen");
            !problem.empty()) {
            Logger::Default().Notice(problem, LogType::Error);
            return 1;
        }
    }
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
    // Multisampled, if at all, in a framebuffer of the app's own
    // (WindowFramebuffer): the samples are chosen once the renderer is known.
    glfwWindowHint(GLFW_SAMPLES, 0);
    glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
    GLFWwindow* window = glfwCreateWindow(size.x, size.y, options.title.c_str(), nullptr, nullptr);
    if (window == nullptr) {
        Logger::Default().Notice("DesktopApp: cannot open a window with OpenGL 3.3 core", LogType::Error);
        return 1;
    }
    glfwMakeContextCurrent(window);
    if (const std::string problem = SizeOverLimit(size, GlSurfaceLimit(), "OpenGL draws"); !problem.empty()) {
        Logger::Default().Notice(problem, LogType::Error);
        glfwDestroyWindow(window);
        return 1;
    }
    glfwSwapInterval(1);
    glfwSetMouseButtonCallback(window, OnMouseButton);
    glfwSetCursorPosCallback(window, OnCursorMove);
    glfwSetKeyCallback(window, OnKey);

    int exitCode = 0;
    {
        AudioOutput::Default().SetDevice(std::make_unique<OpenAlDevice>());
        try {
            DrawingLoop loop(scene);
            if (!loop.Problem().empty()) {
                Logger::Default().Notice("DesktopApp: " + loop.Problem(), LogType::Error);
                exitCode = 1;
            }
            WindowFramebuffer target(RendererName(), options.msaa);
            std::optional<FrameTimeLog> frameTimes;
            if (!options.frameTimes.empty()) {
                frameTimes.emplace(options.frameTimes);
            }
            using Clock = std::chrono::steady_clock;
            Clock::time_point previous = Clock::now();
            const int frameLimit = options.FrameLimit();
            for (int frame = 0;
                 exitCode == 0 && !glfwWindowShouldClose(window) && (frameLimit == 0 || frame < frameLimit); ++frame) {
                const Clock::time_point start = Clock::now();
                glfwPollEvents();
                glm::ivec2 pixels{0};
                glfwGetFramebufferSize(window, &pixels.x, &pixels.y);
                // A minimised window has no pixels: the game runs on undrawn.
                const bool visible = pixels.x > 0 && pixels.y > 0;
                const int samples = target.Samples();
                if (visible) {
                    if (const std::string problem = target.Begin(pixels); !problem.empty()) {
                        Logger::Default().Notice("DesktopApp: " + problem, LogType::Error);
                        exitCode = 1;
                        break;
                    }
                }
                const double interval = std::chrono::duration<double>(start - previous).count();
                loop.RunFrame(static_cast<float>(interval), pixels);
                if (visible) {
                    target.End();
                }
                previous = start;
                const bool last = frameLimit != 0 && frame + 1 == frameLimit;
                if (last && !options.screenshot.empty()) {
                    if (visible) {
                        glReadBuffer(GL_BACK);
                        Renderer::ReadPixels(pixels).WritePng(options.screenshot);
                        Logger::Default().Log("screenshot written to " + options.screenshot);
                    } else {
                        Logger::Default().LogError("DesktopApp: no screenshot, the window is minimised");
                    }
                }
                glfwSwapBuffers(window);
                if (visible) {
                    const double work = std::chrono::duration<double>(Clock::now() - start).count();
                    target.Observe(static_cast<float>(work));
                    if (frameTimes.has_value()) {
                        frameTimes->Record(work, interval, samples);
                    }
                }
                // Nothing waits for the display while minimised, so the
                // frames are paced here instead of spinning.
                const int rate = Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : visible ? 0 : HiddenFrameRate;
                if (rate > 0) {
                    std::this_thread::sleep_until(start + std::chrono::duration<double>(1.0 / rate));
                }
            }
        } catch (const std::exception& error) {
            Logger::Default().Notice(std::string("DesktopApp: ") + error.what(), LogType::Error);
            exitCode = 1;
        }
        AudioOutput::Default().SetDevice(nullptr);
    }
    glfwDestroyWindow(window);
    return exitCode;
}

} // namespace Engine

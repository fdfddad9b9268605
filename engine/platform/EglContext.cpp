#include "engine/platform/EglContext.h"

#include "engine/core/Throw.h"
#include "engine/render/Gl.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdio>
#include <stdexcept>
#include <string>

namespace Engine {

struct EglContext::State {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
};

namespace {

[[noreturn]] void Fail(const std::string& step)
{
    char code[16];
    std::snprintf(code, sizeof code, "0x%x", static_cast<unsigned>(eglGetError()));
    Throw(std::runtime_error("EGL: " + step + " (error " + code + ")"));
}

// The surfaceless display, initialised on first use and kept for the rest of
// the process: EGL displays are process-wide anyway, and terminating one
// unloads Mesa's driver, which the next context would have to load again.
EGLDisplay SurfacelessDisplay()
{
    static const EGLDisplay display = [] {
        const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
        if (clientExtensions == nullptr ||
            std::string(clientExtensions).find("EGL_MESA_platform_surfaceless") == std::string::npos) {
            Throw(std::runtime_error("EGL: Mesa's surfaceless platform is not available (install libegl-mesa0)"));
        }
        EGLDisplay opened = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (opened == EGL_NO_DISPLAY) {
            Fail("no surfaceless display");
        }
        if (eglInitialize(opened, nullptr, nullptr) != EGL_TRUE) {
            Fail("cannot initialise the surfaceless display");
        }
        return opened;
    }();
    return display;
}

} // namespace

EglContext::EglContext() : state(std::make_unique<State>())
{
    state->display = SurfacelessDisplay();
    if (eglBindAPI(EGL_OPENGL_API) != EGL_TRUE) {
        Fail("no desktop OpenGL");
    }
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configCount = 0;
    if (eglChooseConfig(state->display, configAttributes, &config, 1, &configCount) != EGL_TRUE || configCount == 0) {
        config = nullptr; // EGL_KHR_no_config_context: the framebuffers are our own anyway
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3,
                                        EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                        EGL_NONE};
    state->context = eglCreateContext(state->display, config, EGL_NO_CONTEXT, contextAttributes);
    if (state->context == EGL_NO_CONTEXT) {
        Fail("no OpenGL 3.3 core context");
    }
    if (eglMakeCurrent(state->display, EGL_NO_SURFACE, EGL_NO_SURFACE, state->context) != EGL_TRUE) {
        eglDestroyContext(state->display, state->context);
        Fail("cannot make the context current without a surface");
    }
}

EglContext::~EglContext()
{
    eglMakeCurrent(state->display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(state->display, state->context);
}

std::string EglContext::RendererName() const
{
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name != nullptr ? name : "unknown";
}

} // namespace Engine

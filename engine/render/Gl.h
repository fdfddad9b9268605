#pragma once

// The engine's one GL header: OpenGL ES 3.0 (WebGL2) on the web, the OpenGL
// 3.3 core profile on the desktop. GL code uses only what both share, so the
// same calls and the same shader bodies work on each.
//
// On the desktop the GL entry points are called directly: GLVND's libOpenGL
// exports every core function and dispatches to whichever context (GLX from
// GLFW, or EGL) is current, so no loader is needed.

#if defined(__EMSCRIPTEN__)
#include <GLES3/gl3.h>
#else
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>
#endif

#include <string>

namespace Engine {

// "GL error <code> in <what>" when GL reports an error, "" when it reports
// none; clears every pending error flag.
inline std::string GlError(const char* what)
{
    GLenum first = glGetError();
    if (first == GL_NO_ERROR) {
        return {};
    }
    while (glGetError() != GL_NO_ERROR) {
    }
    return std::string("GL error ") + std::to_string(first) + " in " + what;
}

} // namespace Engine

// The UI shader must compile as GLSL ES 3.00 (WebGL2) as well as GLSL 3.30
// core (which every render test uses): compiled here in an OpenGL ES 3.0
// context from Mesa's EGL surfaceless platform.
#include "engine/render/Gl.h"
#include "engine/uirender/QuadRenderer.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <gtest/gtest.h>

#include <string>


namespace {

// An OpenGL ES 3.0 context without a surface, current while it lives.
class EsContext {
public:
    EsContext()
    {
        const char* extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
        if (extensions == nullptr || std::string(extensions).find("EGL_MESA_platform_surfaceless") == std::string::npos) {
            return;
        }
        display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (display == EGL_NO_DISPLAY || eglInitialize(display, nullptr, nullptr) != EGL_TRUE) {
            display = EGL_NO_DISPLAY;
            return;
        }
        eglBindAPI(EGL_OPENGL_ES_API);
        const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
        context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
        if (context != EGL_NO_CONTEXT && eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context) != EGL_TRUE) {
            eglDestroyContext(display, context);
            context = EGL_NO_CONTEXT;
        }
    }
    ~EsContext()
    {
        if (display != EGL_NO_DISPLAY) {
            eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
            if (context != EGL_NO_CONTEXT) {
                eglDestroyContext(display, context);
            }
            // Not terminated: Mesa's OpenGL ES path then unloads a library
            // that still holds a little memory, which leak checkers report.
        }
    }
    EsContext(const EsContext&) = delete;
    EsContext& operator=(const EsContext&) = delete;

    bool Current() const { return context != EGL_NO_CONTEXT; }

private:
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
};

// The compiler's log, empty when the shader compiled.
std::string CompileLog(GLenum stage, std::string_view body)
{
    const std::string source = "#version 300 es\nprecision highp float;\n" + std::string(body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    std::string log;
    if (ok != GL_TRUE) {
        char buffer[4096] = {};
        glGetShaderInfoLog(shader, sizeof buffer, nullptr, buffer);
        log = buffer[0] != '\0' ? buffer : "failed without a log";
    }
    glDeleteShader(shader);
    return log;
}

TEST(ShaderDialect, TheUiShadersCompileAsGlslEs300)
{
    EsContext context;
    if (!context.Current()) {
        GTEST_SKIP() << "no OpenGL ES 3.0 context";
    }
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    ASSERT_NE(version, nullptr);
    ASSERT_NE(std::string(version).find("OpenGL ES"), std::string::npos) << version;
    EXPECT_EQ(CompileLog(GL_VERTEX_SHADER, Engine::QuadRenderer::VertexShader()), "");
    for (const auto kind : {Engine::UiQuad::Kind::Shape, Engine::UiQuad::Kind::Glyph, Engine::UiQuad::Kind::Picture}) {
        EXPECT_EQ(CompileLog(GL_FRAGMENT_SHADER, Engine::QuadRenderer::FragmentShader(kind)), "")
            << "kind " << static_cast<int>(kind);
    }
}

} // namespace

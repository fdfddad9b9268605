#pragma once

#include "engine/render/Gl.h"
#include "engine/render/GlContext.h"

#include <string>
#include <string_view>

namespace Engine {

// A linked vertex + fragment shader pair. Both bodies are written once in
// the GLSL common to OpenGL 3.3 core and OpenGL ES 3.0 (explicit attribute
// locations, `in`/`out`, one `out vec4` colour); Header() is put in front of
// each: the version line, and a default float precision on the web.
// Needs a current GL context for its whole life; after a context loss it
// forgets its program instead of deleting it (see GlContext).
//
// Compiling and linking do not wait for the GL: the outcome is asked for
// once, by Check() or at the first Use() or Uniform(). Asking is a round
// trip that waits until the GL has compiled and linked (in a browser, the
// GPU process): a renderer that starts every program before it asks about
// any waits once, while they compile side by side.
class ShaderProgram {
public:
    // Starts compiling and linking the pair. When GL makes no shader (no
    // current context) it is checked at once, with that as its problem.
    ShaderProgram(std::string_view vertexBody, std::string_view fragmentBody);
    ~ShaderProgram();
    ShaderProgram(ShaderProgram&& other) noexcept;
    ShaderProgram& operator=(ShaderProgram&& other) noexcept;
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // "#version 300 es" and "precision highp float;" on the web,
    // "#version 330 core" on the desktop; ends with a newline.
    static std::string_view Header();

    // What keeps the program from drawing: the compiler's log of the shader
    // that does not compile, or the linker's; "" when it built. Asks the GL
    // only the first time. A program that did not build draws nothing.
    const std::string& Check() const;

    void Use() const;
    GLuint Id() const { return program; }
    // The uniform's location, -1 when the program has none by that name
    // (setting -1 is a no-op in GL).
    GLint Uniform(const char* name) const;

private:
    void Release();

    GlNames names;
    GLuint program = 0;
    // Kept until Check() for their logs; 0 once the program is checked.
    mutable GLuint vertex = 0;
    mutable GLuint fragment = 0;
    mutable bool checked = false;
    mutable std::string problem;
};

} // namespace Engine

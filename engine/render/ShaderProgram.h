#pragma once

#include "engine/render/Gl.h"
#include "engine/render/GlContext.h"

#include <string_view>

namespace Engine {

// A linked vertex + fragment shader pair. Both bodies are written once in
// the GLSL common to OpenGL 3.3 core and OpenGL ES 3.0 (explicit attribute
// locations, `in`/`out`, one `out vec4` colour); Header() is put in front of
// each: the version line, and a default float precision on the web.
// Needs a current GL context for its whole life; after a context loss it
// forgets its program instead of deleting it (see GlContext).
class ShaderProgram {
public:
    // Throws std::runtime_error with the compiler's or linker's log.
    ShaderProgram(std::string_view vertexBody, std::string_view fragmentBody);
    ~ShaderProgram();
    ShaderProgram(ShaderProgram&& other) noexcept;
    ShaderProgram& operator=(ShaderProgram&& other) noexcept;
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // "#version 300 es" and "precision highp float;" on the web,
    // "#version 330 core" on the desktop; ends with a newline.
    static std::string_view Header();

    void Use() const;
    GLuint Id() const { return program; }
    // The uniform's location, -1 when the program has none by that name
    // (setting -1 is a no-op in GL).
    GLint Uniform(const char* name) const;

private:
    void Release();

    GlNames names;
    GLuint program = 0;
};

} // namespace Engine

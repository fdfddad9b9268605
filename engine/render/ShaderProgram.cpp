#include "engine/render/ShaderProgram.h"

#include <algorithm>
#include <string>
#include <utility>

namespace Engine {

namespace {

std::string InfoLog(GLuint object, bool isProgram)
{
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, log.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, log.data());
    }
    log.resize(log.find('\0') == std::string::npos ? log.size() : log.find('\0'));
    return log;
}

GLuint Compile(GLenum stage, std::string_view body)
{
    const std::string header(ShaderProgram::Header());
    const char* parts[] = {header.data(), body.data()};
    const GLint lengths[] = {static_cast<GLint>(header.size()), static_cast<GLint>(body.size())};
    GLuint shader = glCreateShader(stage);
    if (shader == 0) {
        return 0;
    }
    glShaderSource(shader, 2, parts, lengths);
    glCompileShader(shader);
    return shader;
}

bool Compiled(GLuint shader)
{
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    return ok == GL_TRUE;
}

} // namespace

std::string_view ShaderProgram::Header()
{
#if defined(__EMSCRIPTEN__)
    return "#version 300 es\nprecision highp float;\n";
#else
    return "#version 330 core\n";
#endif
}

ShaderProgram::ShaderProgram(std::string_view vertexBody, std::string_view fragmentBody)
{
    vertex = Compile(GL_VERTEX_SHADER, vertexBody);
    fragment = vertex != 0 ? Compile(GL_FRAGMENT_SHADER, fragmentBody) : 0;
    if (fragment == 0) {
        if (vertex != 0) {
            glDeleteShader(vertex);
            vertex = 0;
        }
        checked = true;
        problem = "ShaderProgram: glCreateShader failed (no current GL context?)";
        return;
    }
    program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
}

const std::string& ShaderProgram::Check() const
{
    if (checked) {
        return problem;
    }
    checked = true;
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        // A shader that does not compile fails the link too: its own log
        // says why.
        if (!Compiled(vertex)) {
            problem = "ShaderProgram: the vertex shader does not compile:\n" + InfoLog(vertex, false);
        } else if (!Compiled(fragment)) {
            problem = "ShaderProgram: the fragment shader does not compile:\n" + InfoLog(fragment, false);
        } else {
            problem = "ShaderProgram: the shaders do not link:\n" + InfoLog(program, true);
        }
    }
    glDetachShader(program, vertex);
    glDetachShader(program, fragment);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    vertex = 0;
    fragment = 0;
    return problem;
}

ShaderProgram::~ShaderProgram() { Release(); }

ShaderProgram::ShaderProgram(ShaderProgram&& other) noexcept
    : names(other.names), program(std::exchange(other.program, 0)), vertex(std::exchange(other.vertex, 0)),
      fragment(std::exchange(other.fragment, 0)), checked(other.checked), problem(std::move(other.problem))
{
}

ShaderProgram& ShaderProgram::operator=(ShaderProgram&& other) noexcept
{
    if (this != &other) {
        Release();
        names = other.names;
        program = std::exchange(other.program, 0);
        vertex = std::exchange(other.vertex, 0);
        fragment = std::exchange(other.fragment, 0);
        checked = other.checked;
        problem = std::move(other.problem);
    }
    return *this;
}

void ShaderProgram::Release()
{
    if (names.Alive()) {
        for (GLuint shader : {vertex, fragment}) {
            if (shader != 0) {
                glDeleteShader(shader);
            }
        }
        if (program != 0) {
            glDeleteProgram(program);
        }
    }
    program = 0;
    vertex = 0;
    fragment = 0;
}

void ShaderProgram::Use() const
{
    glUseProgram(Check().empty() ? program : 0);
}

GLint ShaderProgram::Uniform(const char* name) const
{
    return Check().empty() ? glGetUniformLocation(program, name) : -1;
}

} // namespace Engine

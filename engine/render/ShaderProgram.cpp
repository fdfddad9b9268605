#include "engine/render/ShaderProgram.h"

#include <algorithm>
#include <stdexcept>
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
        throw std::runtime_error("ShaderProgram: glCreateShader failed (no current GL context?)");
    }
    glShaderSource(shader, 2, parts, lengths);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        const std::string log = InfoLog(shader, false);
        glDeleteShader(shader);
        throw std::runtime_error(std::string("ShaderProgram: the ") +
                                 (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                                 " shader does not compile:\n" + log);
    }
    return shader;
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
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexBody);
    GLuint fragment = 0;
    try {
        fragment = Compile(GL_FRAGMENT_SHADER, fragmentBody);
    } catch (...) {
        glDeleteShader(vertex);
        throw;
    }
    program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        const std::string log = InfoLog(program, true);
        glDeleteProgram(program);
        program = 0;
        throw std::runtime_error("ShaderProgram: the shaders do not link:\n" + log);
    }
}

ShaderProgram::~ShaderProgram() { Release(); }

ShaderProgram::ShaderProgram(ShaderProgram&& other) noexcept
    : names(other.names), program(std::exchange(other.program, 0))
{
}

ShaderProgram& ShaderProgram::operator=(ShaderProgram&& other) noexcept
{
    if (this != &other) {
        Release();
        names = other.names;
        program = std::exchange(other.program, 0);
    }
    return *this;
}

void ShaderProgram::Release()
{
    if (program != 0 && names.Alive()) {
        glDeleteProgram(program);
    }
    program = 0;
}

void ShaderProgram::Use() const { glUseProgram(program); }

GLint ShaderProgram::Uniform(const char* name) const { return glGetUniformLocation(program, name); }

} // namespace Engine

// Shader programs that do not build say why, in an off-screen OpenGL 3.3
// context (Mesa's EGL surfaceless platform): compiling and linking wait for
// nothing, so the compiler's or the linker's log comes with the first
// question about the program, whichever that is.
#include "engine/platform/EglContext.h"
#include "engine/render/ShaderProgram.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Engine::ShaderProgram;

constexpr const char* Vertex = R"(
layout(location = 0) in vec3 position;
out vec3 shade;
void main() { shade = position; gl_Position = vec4(position, 1.0); }
)";

constexpr const char* Fragment = R"(
in vec3 shade;
uniform vec4 tint;
out vec4 fragColor;
void main() { fragColor = vec4(shade, 1.0) * tint; }
)";

// Reads the vertex shader's output as another type.
constexpr const char* UnmatchedFragment = R"(
in vec4 shade;
out vec4 fragColor;
void main() { fragColor = shade; }
)";

constexpr const char* NotGlsl = "void main() { this is not GLSL }";

// What a program of the pair says after the first question, or "" when it
// built.
std::string Problem(const char* vertex, const char* fragment, const std::function<void(const ShaderProgram&)>& ask)
{
    const ShaderProgram program(vertex, fragment);
    ask(program);
    return program.Check();
}

TEST(ShaderProgramTest, TheFirstQuestionAboutABrokenProgramGetsTheLogOfWhatFailed)
{
    Engine::EglContext context;
    const std::vector<std::pair<const char*, std::function<void(const ShaderProgram&)>>> questions{
        {"Check", [](const ShaderProgram& p) { p.Check(); }},
        {"Use", [](const ShaderProgram& p) { p.Use(); }},
        {"Uniform", [](const ShaderProgram& p) { p.Uniform("tint"); }},
    };
    struct Case {
        const char* vertex;
        const char* fragment;
        std::string says;
    };
    const std::vector<Case> cases{
        {NotGlsl, Fragment, "the vertex shader does not compile:\n"},
        {Vertex, NotGlsl, "the fragment shader does not compile:\n"},
        {Vertex, UnmatchedFragment, "the shaders do not link:\n"},
    };
    for (const auto& [question, ask] : questions) {
        for (const Case& c : cases) {
            const std::string problem = Problem(c.vertex, c.fragment, ask);
            const std::size_t at = problem.find(c.says);
            ASSERT_NE(at, std::string::npos) << question << ", " << c.says << ": " << problem;
            EXPECT_GT(problem.size(), at + c.says.size()) << question << ": the log follows: " << problem;
            EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << question << ": a broken program draws nothing";
        }
    }
}

TEST(ShaderProgramTest, AProgramThatBuildsAnswersItsQuestions)
{
    Engine::EglContext context;
    const ShaderProgram program(Vertex, Fragment);
    EXPECT_EQ(program.Check(), "");
    EXPECT_GE(program.Uniform("tint"), 0);
    EXPECT_EQ(program.Uniform("absent"), -1);
    program.Use();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    glUseProgram(0);
}

} // namespace

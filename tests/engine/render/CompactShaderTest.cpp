#include "engine/render/CompactShader.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

std::string Compacted(std::string_view source)
{
    std::string out(Engine::ShaderCompaction::Compact(source, nullptr), '\0');
    Engine::ShaderCompaction::Compact(source, out.data());
    return out;
}

TEST(CompactShaderTest, DropsCommentsAndTheBlanksNoTokenNeeds)
{
    struct Case {
        std::string_view source;
        std::string_view compact;
    };
    const std::vector<Case> cases{
        {"\nuniform mat4 model;\nout vec4 c;\n", "uniform mat4 model;out vec4 c;"},
        {"void main() {\n    x = a * b + 1.0;\n}\n", "void main(){x=a*b+1.0;}"},
        {"float d = 0.5 - c.w; // half\n/* a block\n comment */ d *= 2.0;", "float d=0.5-c.w;d*=2.0;"},
        // Two operators apart stay apart: "a--b" would be a decrement.
        {"y = a - -b; z = c + +d; w = e < -f;", "y=a- -b;z=c+ +d;w=e< -f;"},
        {"return  x\t?  a :b;", "return x?a:b;"},
        {"flat out vec4 v;//none\nflat in", "flat out vec4 v;flat in"},
        // A preprocessor line ends at its newline.
        {"  #define N 4\nint a[N];\n#ifdef X\nint b;\n#endif\n", "#define N 4\nint a[N];\n#ifdef X\nint b;\n#endif\n"},
        {"int a;\n#define B 2\nint c;", "int a;\n#define B 2\nint c;"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Compacted(c.source), c.compact) << c.source;
    }
}

constexpr char Source[] = R"(
// A comment the program does not carry.
void main() {
    gl_Position = vec4(0.0);
}
)";

TEST(CompactShaderTest, TheCompactFormIsWorkedOutAtCompileTime)
{
    constexpr std::string_view compact = Engine::CompactShader<Source>.View();
    static_assert(compact == "void main(){gl_Position=vec4(0.0);}");
    EXPECT_EQ(compact.size(), Compacted(Source).size());
}

} // namespace

#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace Engine {

// GLSL source as the compiler needs it, worked out while the program is
// compiled: comments out, and of the blanks between two tokens only one
// space where both are words (names, numbers, keywords) or both are
// operators (so that "a - -b" keeps its meaning). A preprocessor line keeps
// its newline. The sources stay readable in the code, and the program
// carries, and the page downloads, the short form only:
//
//   constexpr char Source[] = R"( ... )";
//   ShaderProgram program(CompactShader<Source>.View(), ...);
namespace ShaderCompaction {

constexpr bool IsWord(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
}

constexpr bool IsBracket(char c)
{
    return c == '(' || c == ')' || c == '{' || c == '}' || c == '[' || c == ']' || c == ';' || c == ',';
}

// Whether a blank between the characters a and b must stay as a space.
constexpr bool Separates(char a, char b)
{
    if (a == '\n' || IsBracket(a) || IsBracket(b)) {
        return false;
    }
    return IsWord(a) == IsWord(b);
}

// Writes the compact form of source to out (when out is not null) and
// returns its length.
constexpr std::size_t Compact(std::string_view source, char* out)
{
    std::size_t length = 0;
    char last = '\n'; // the last character written; a newline at the start
    const auto put = [&](char c) {
        if (out != nullptr) {
            out[length] = c;
        }
        ++length;
        last = c;
    };
    bool blank = false;     // blanks or comments since the last character written
    bool lineStart = true;  // only blanks and comments so far on this line
    bool directive = false; // inside a preprocessor line
    for (std::size_t i = 0; i < source.size(); ++i) {
        const char c = source[i];
        if (c == '/' && i + 1 < source.size() && source[i + 1] == '/') {
            while (i + 1 < source.size() && source[i + 1] != '\n') {
                ++i;
            }
            blank = true;
        } else if (c == '/' && i + 1 < source.size() && source[i + 1] == '*') {
            const std::size_t end = source.find("*/", i + 2);
            i = end == std::string_view::npos ? source.size() : end + 1;
            blank = true;
        } else if (c == '\n') {
            if (directive) {
                put('\n');
                directive = false;
                blank = false;
            } else {
                blank = true;
            }
            lineStart = true;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            blank = true;
        } else {
            if (lineStart && c == '#') {
                if (last != '\n') {
                    put('\n');
                }
                directive = true;
            } else if (blank && Separates(last, c)) {
                put(' ');
            }
            put(c);
            blank = false;
            lineStart = false;
        }
    }
    return length;
}

template <std::size_t N>
struct CompactText {
    std::array<char, N> chars{};
    constexpr std::string_view View() const { return {chars.data(), N}; }
};

template <std::size_t N>
consteval CompactText<N> CompactOf(std::string_view source)
{
    CompactText<N> text;
    Compact(source, text.chars.data());
    return text;
}

} // namespace ShaderCompaction

// The compact form of a GLSL source held in a constexpr char array.
template <const auto& Source>
inline constexpr auto CompactShader =
    ShaderCompaction::CompactOf<ShaderCompaction::Compact(std::string_view(Source), nullptr)>(std::string_view(Source));

} // namespace Engine

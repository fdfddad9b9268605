#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {

// A small glyph set compiled into the program, for when a font file cannot
// be used: plain stroked capitals (lower case is drawn as capitals), digits,
// the punctuation UI text uses, and simple shapes for the icon font's
// icons (Material Icons code points), all drawn as distance fields the way
// FontAtlas bakes a font's glyphs. Not beautiful, but every label and
// button stays readable.
//
// Metrics, in em: text sits on the baseline with capitals 0.6 high; icons
// fill the em square from Descent to Ascent, one em wide.
class BuiltInGlyphs {
public:
    static constexpr float Ascent = 0.8f;
    static constexpr float Descent = -0.2f;
    static constexpr float LineHeight = 1.2f;
    // The advance of a code point the set lacks.
    static constexpr float MissingAdvance = 0.6f;

    // A glyph's picture, placed like FontAtlas::Glyph: em units relative to
    // the pen on the baseline, y up; pixels row 0 on top.
    struct Picture {
        float advance = 0.0f;
        bool drawable = false; // false for the spaces
        glm::vec2 boxMin{0.0f};
        glm::vec2 boxSize{0.0f};
        glm::ivec2 pixelSize{0};
        std::vector<std::uint8_t> pixels;
    };

    // Whether the set has the code point.
    static bool Has(char32_t codePoint);
    // Every code point the set has.
    static std::vector<char32_t> CodePoints();
    // The glyph's distance field at `bakeSize` pixels per em, reaching
    // `spread` pixels beyond its edges: edgeValue on an outline, plus
    // valuePerPixel per pixel inside. Nothing when the set lacks it.
    static std::optional<Picture> Draw(char32_t codePoint, float bakeSize, int spread, float edgeValue,
                                       float valuePerPixel);
};

} // namespace Engine

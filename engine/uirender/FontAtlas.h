#pragma once

#include "engine/ui/Font.h"
#include "engine/uirender/AtlasPage.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

struct stbtt_fontinfo;

namespace Engine {
class FontValidator;
}

namespace Engine {

// Which glyphs a FontAtlas bakes, and how.
struct FontAtlasOptions {
    using Range = std::pair<char32_t, char32_t>; // first and last code point

    // Em size of the baked glyphs in atlas pixels. The distance field keeps
    // edges sharp well past this size and down to about a third of it.
    float bakeSize = 64.0f;
    // How far (in atlas pixels) the distance field reaches beyond an edge.
    int spread = 8;
    // Give the digits 0-9 one advance (the widest digit's), each centred
    // in it, and no kerning: counters and clocks then keep their width as
    // they count. Fonts such as Inter have proportional digits by default.
    bool tabularDigits = true;
    // Code points to bake; those the font lacks are skipped. The default
    // covers Latin text, general punctuation and the private use area
    // where icon fonts keep their icons.
    std::vector<Range> ranges = DefaultRanges();

    static std::vector<Range> DefaultRanges();
};

// A TrueType or OpenType (CFF) font, read with stb_truetype, with its
// glyphs baked into a signed-distance-field atlas: the UI's text and icon
// fonts. It is the engine's Font (metrics for text layout) and tells the
// canvas renderer where each glyph's picture is. Needs no GL.
//
// A code point the atlas did not bake (the font lacks it, or it is outside
// the options' ranges) is measured with the font's fallback glyph advance
// and drawn as nothing.
//
// The file is checked (FontValidator) before stb_truetype reads any of it,
// and each glyph before it is drawn: a damaged file is refused with a
// reason, never read out of bounds.
class FontAtlas final : public Font {
public:
    // A baked glyph, in em units (multiply by the font size): its box
    // relative to the pen position on the baseline, y up, distance-field
    // margin included.
    struct Glyph {
        int index = 0;        // in the font, for kerning
        float advance = 0.0f; // em
        bool drawable = false; // false for blanks such as the space
        glm::vec2 boxMin{0.0f};
        glm::vec2 boxSize{0.0f};
        // Page pixels of the glyph's picture, from the top-left corner.
        glm::ivec2 pixelMin{0};
        glm::ivec2 pixelSize{0};
    };

    struct LoadResult {
        std::shared_ptr<const FontAtlas> atlas; // nullptr on failure
        std::string error;                      // why, on failure
    };

    ~FontAtlas() override;
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    // Reads and bakes a font file. A missing, unreadable, truncated or
    // malformed file gives an error, never a crash.
    static LoadResult Load(const std::string& path, const FontAtlasOptions& options = {});
    // The same from the file's bytes.
    static LoadResult FromBytes(std::vector<unsigned char> bytes, const FontAtlasOptions& options = {});
    // The atlas, or, when the file cannot be loaded, the built-in glyphs
    // (after logging one line naming the file and what is wrong): text and
    // icons stay readable without a usable font file.
    static std::shared_ptr<const Font> LoadOrFallback(const std::string& path, const FontAtlasOptions& options = {});
    // The shared atlas of the built-in glyphs (BuiltInGlyphs): capitals,
    // digits, punctuation and the icons, with no kerning.
    static std::shared_ptr<const FontAtlas> BuiltIn();

    float Advance(char32_t codePoint, float fontSize) const override;
    float LineHeight(float fontSize) const override { return lineHeight * fontSize; }
    float Ascent(float fontSize) const override { return ascent * fontSize; }
    // Below the baseline, negative (as fonts store it).
    float Descent(float fontSize) const { return descent * fontSize; }
    // The adjustment of the pen between two glyphs (usually negative),
    // from the font's kerning table or its GPOS pair adjustments.
    float Kerning(char32_t left, char32_t right, float fontSize) const;

    // nullptr when the code point was not baked.
    const Glyph* Find(char32_t codePoint) const;
    std::size_t GlyphCount() const { return glyphs.size(); }

    // The glyphs' distance field, one channel: EdgeValue() on an outline,
    // more inside, less outside.
    const AtlasPage& Page() const { return page; }
    // The page value (0..1) on an outline.
    float EdgeValue() const;
    // Screen pixels of distance per unit of page value (0..1) when drawn at
    // a font size of `fontPixels`: (value - EdgeValue()) times this is the
    // distance from the outline in screen pixels, positive inside.
    float PixelsPerValue(float fontPixels) const;

private:
    FontAtlas();

    struct Baked {
        char32_t codePoint;
        std::vector<std::uint8_t> pixels;
    };

    std::string Bake(const FontAtlasOptions& options, const FontValidator& validator);
    void MakeDigitsTabular();
    // Packs the baked glyphs' pictures onto the page; false if they do not fit.
    bool PackPage(const std::vector<Baked>& baked);
    // The glyph's distance field (empty for a blank glyph), filling in
    // where the glyph's picture lies; nothing when the glyph is too large
    // or has too many points to bake, or when it would take more than the
    // `work` left (which it takes from).
    std::optional<std::vector<std::uint8_t>> DistanceFieldOf(int index, float scale, int spread, Glyph& glyph,
                                                             double& work) const;

    std::vector<unsigned char> bytes;
    std::unique_ptr<stbtt_fontinfo> info;
    float emScale = 0.0f; // em per font unit
    float ascent = 0.0f;
    float descent = 0.0f;
    float lineHeight = 0.0f;
    float fallbackAdvance = 0.0f;
    float bakeSize = 0.0f;
    float valuePerPixel = 0.0f; // page value (0..255) per atlas pixel of distance
    bool tabularDigits = false;
    std::unordered_map<char32_t, Glyph> glyphs;
    AtlasPage page;
};

} // namespace Engine

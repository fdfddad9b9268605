#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace Engine {

// Checks a font file's structure before stb_truetype reads it. stb_truetype
// trusts every offset and count in the file, so everything it will read is
// checked here to lie inside the file first: the table directory, head,
// hhea, maxp, hmtx, the cmap subtables it picks, kern or GPOS pair
// kerning, loca and glyf, or the CFF table's indexes and dictionaries.
//
// Some valid but unusual fonts are refused rather than read with risk: font
// collections, CID-keyed CFF, CFF with subroutines (calls nest ten deep, so
// one glyph could cost unbounded work) and composite glyphs positioned by
// matching points. The fonts the build ships are none of these.
//
// Glyph outlines are checked one at a time (GlyphIsSound) when a glyph is
// about to be drawn, so a font with one bad glyph still shows the rest.
class FontValidator {
public:
    // The most outline points one glyph may have, composites expanded:
    // enough for any letter or icon, small enough to bake quickly.
    static constexpr int MaxGlyphPoints = 4000;

    // The bytes must outlive the validator.
    explicit FontValidator(std::span<const std::uint8_t> bytes) : data(bytes) {}

    // Empty when stb_truetype may read the font's tables; otherwise what is
    // wrong, in a few words.
    std::string Check();

    // After a successful Check(): whether the rasteriser may read glyph
    // `index`'s outline. A glyph outside the font is never sound.
    bool GlyphIsSound(int index) const;

    int GlyphCount() const { return glyphCount; }
    bool IsCff() const { return cff.length != 0; }
    // The CFF table's place in the file, to bound the rasteriser's reads.
    std::size_t CffOffset() const { return cff.offset; }
    std::size_t CffLength() const { return cff.length; }

private:
    struct Table {
        std::size_t offset = 0;
        std::size_t length = 0;
        bool Found() const { return offset != 0; }
    };

    Table Find(const char* tag) const;
    // The parts of Check(): nullptr when sound, else what is wrong. Plain
    // texts, so that each refusal is a pointer and not a string built in
    // place.
    const char* CheckStructure();
    const char* CheckMetrics();
    const char* CheckCmap() const;
    const char* CheckCmapSubtable(std::size_t at, std::size_t end) const;
    const char* CheckKerning() const;
    const char* CheckPairPositioning(std::size_t table, std::size_t end) const;
    const char* CheckOutlines();
    const char* CheckLoca() const;
    const char* CheckCff() const;
    // Adds the glyph's points (components expanded) to `points` and its
    // components to `visits`; false when it is unsound or over the limits.
    bool CountGlyph(int index, int depth, int& points, int& visits) const;
    std::size_t GlyphStart(int index) const;

    std::span<const std::uint8_t> data;
    std::size_t directoryCount = 0;
    int glyphCount = 0;
    bool longLoca = false;
    Table loca;
    Table glyf;
    Table cff;
};

} // namespace Engine

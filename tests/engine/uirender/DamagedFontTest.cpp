// Damaged copies of the subset fonts the build ships: each loads without a
// wild read (the sanitizer build runs these too), and is either refused
// with a reason or, where the damage lies where nothing reads, baked.

#include "FontFiles.h"

#include "engine/ui/Text.h"
#include "engine/uirender/FontAtlas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using Engine::FontAtlas;

// A font file's bytes with the table directory at hand.
class FontBytes {
public:
    explicit FontBytes(std::vector<unsigned char> data) : bytes(std::move(data)) {}

    std::uint32_t U16(std::size_t at) const { return (std::uint32_t{bytes.at(at)} << 8) | bytes.at(at + 1); }
    std::uint32_t U32(std::size_t at) const { return (U16(at) << 16) | U16(at + 2); }
    void Put16(std::size_t at, std::uint32_t value)
    {
        bytes.at(at) = static_cast<unsigned char>(value >> 8);
        bytes.at(at + 1) = static_cast<unsigned char>(value);
    }
    void Put32(std::size_t at, std::uint32_t value)
    {
        Put16(at, value >> 16);
        Put16(at + 2, value & 0xFFFF);
    }

    // The directory record of a table (its offset field is at +8, its
    // length at +12).
    std::size_t Record(const std::string& tag) const
    {
        for (std::size_t i = 0; i < U16(4); ++i) {
            const std::size_t record = 12 + 16 * i;
            if (std::string(bytes.begin() + static_cast<long>(record), bytes.begin() + static_cast<long>(record) + 4) ==
                tag) {
                return record;
            }
        }
        ADD_FAILURE() << "no table " << tag;
        return 0;
    }
    std::size_t Table(const std::string& tag) const { return U32(Record(tag) + 8); }
    std::size_t Length(const std::string& tag) const { return U32(Record(tag) + 12); }

    // Short glyph locations (the icon font's): glyph i's start in glyf.
    std::size_t GlyphStart(int glyph) const { return 2 * U16(Table("loca") + 2 * static_cast<std::size_t>(glyph)); }
    void SetGlyphStart(int glyph, std::size_t start)
    {
        Put16(Table("loca") + 2 * static_cast<std::size_t>(glyph), static_cast<std::uint32_t>(start / 2));
    }
    std::size_t Glyph(int glyph) const { return Table("glyf") + GlyphStart(glyph); }

    // Makes glyph `glyph` a composite of the given components, each placed
    // by a byte offset (flags: 0x0002 offsets, 0x0020 more to come), or by
    // matching points when `byPoints`.
    void MakeComposite(int glyph, const std::vector<int>& components, bool byPoints = false)
    {
        std::size_t at = Glyph(glyph);
        Put16(at, 0xFFFF); // -1 contours
        at += 10;
        for (std::size_t i = 0; i < components.size(); ++i) {
            const std::uint32_t more = i + 1 < components.size() ? 0x0020 : 0;
            Put16(at, (byPoints ? 0 : 0x0002) | more);
            Put16(at + 2, static_cast<std::uint32_t>(components[i]));
            Put16(at + 4, 0); // two byte offsets
            at += 6;
        }
    }

    std::size_t CmapSubtable() const
    {
        const std::size_t cmap = Table("cmap");
        return cmap + U32(cmap + 4 + 4); // the first record's subtable (format 4 in both fonts)
    }

    std::vector<unsigned char> bytes;
};

enum class Outcome { Refused, Baked, Either };

struct DamageCase {
    std::string name;
    std::function<void(FontBytes&)> damage;
    Outcome outcome;
};

std::string Describe(Outcome outcome)
{
    return outcome == Outcome::Refused ? "refused" : (outcome == Outcome::Baked ? "baked" : "either");
}

// Loads the damaged font and uses it the way the game does: lays a text
// out, kerns its pairs, reads its glyphs.
void LoadDamaged(const std::vector<unsigned char>& original, const DamageCase& c, const std::u32string& sample)
{
    FontBytes font(original);
    c.damage(font);
    const FontAtlas::LoadResult loaded = FontAtlas::FromBytes(font.bytes);
    if (c.outcome == Outcome::Refused) {
        EXPECT_EQ(loaded.atlas, nullptr) << c.name;
    }
    if (c.outcome == Outcome::Baked) {
        EXPECT_NE(loaded.atlas, nullptr) << c.name << ": " << loaded.error;
    }
    if (loaded.atlas == nullptr) {
        EXPECT_FALSE(loaded.error.empty()) << c.name;
        return;
    }
    float width = 0.0f;
    for (std::size_t i = 0; i < sample.size(); ++i) {
        width += loaded.atlas->Advance(sample[i], 40.0f);
        if (i + 1 < sample.size()) {
            width += loaded.atlas->Kerning(sample[i], sample[i + 1], 40.0f);
        }
        if (const FontAtlas::Glyph* glyph = loaded.atlas->Find(sample[i]); glyph != nullptr && glyph->drawable) {
            EXPECT_LE(glyph->pixelMin.x + glyph->pixelSize.x, loaded.atlas->Page().Width()) << c.name;
            EXPECT_LE(glyph->pixelMin.y + glyph->pixelSize.y, loaded.atlas->Page().Height()) << c.name;
        }
    }
    EXPECT_TRUE(std::isfinite(width)) << c.name;
}

std::vector<DamageCase> CutsOf(const std::vector<unsigned char>& original)
{
    std::vector<DamageCase> cases;
    for (std::size_t keep : {std::size_t{12}, std::size_t{40}, std::size_t{300}, original.size() / 3,
                             original.size() / 2, original.size() * 9 / 10}) {
        cases.push_back({"cut to " + std::to_string(keep) + " bytes", [keep](FontBytes& f) { f.bytes.resize(keep); },
                         Outcome::Refused});
    }
    return cases;
}

TEST(DamagedFont, TrueTypeIconFontIsRefusedOrBakedNeverMisread)
{
    SKIP_WITHOUT_FONT(FontFiles::Icons());
    const std::vector<unsigned char> original = FontFiles::Read(FontFiles::Icons());
    std::vector<DamageCase> cases = CutsOf(original);
    const std::vector<DamageCase> more = {
        {"cut by its last byte", [](FontBytes& f) { f.bytes.pop_back(); }, Outcome::Either},
        {"glyf placed past the end", [](FontBytes& f) { f.Put32(f.Record("glyf") + 8, 0x00FFFFF0); },
         Outcome::Refused},
        {"loca longer than the file", [](FontBytes& f) { f.Put32(f.Record("loca") + 12, 0x7FFFFFFF); },
         Outcome::Refused},
        {"table count larger than the directory", [](FontBytes& f) { f.Put16(4, 0x0FFF); }, Outcome::Refused},
        {"a collection header", [](FontBytes& f) { f.Put32(0, 0x74746366); }, Outcome::Refused},
        {"glyph locations running backwards",
         [](FontBytes& f) { f.SetGlyphStart(3, f.GlyphStart(4) + 8); }, Outcome::Refused},
        {"last glyph location past glyf",
         [](FontBytes& f) { f.Put16(f.Table("loca") + 2 * f.U16(f.Table("maxp") + 4), 0xFFFF); }, Outcome::Refused},
        {"more glyphs than hmtx holds", [](FontBytes& f) { f.Put16(f.Table("maxp") + 4, 5000); }, Outcome::Refused},
        {"loca shorter than its glyphs", [](FontBytes& f) { f.Put32(f.Record("loca") + 12, 10); }, Outcome::Refused},
        {"no glyphs", [](FontBytes& f) { f.Put16(f.Table("maxp") + 4, 0); }, Outcome::Refused},
        {"no horizontal metrics", [](FontBytes& f) { f.Put16(f.Table("hhea") + 34, 0); }, Outcome::Refused},
        {"hmtx too short", [](FontBytes& f) { f.Put32(f.Record("hmtx") + 12, 4); }, Outcome::Refused},
        {"head too short", [](FontBytes& f) { f.Put32(f.Record("head") + 12, 20); }, Outcome::Refused},
        {"unknown location format", [](FontBytes& f) { f.Put16(f.Table("head") + 50, 7); }, Outcome::Refused},
        {"no em size", [](FontBytes& f) { f.Put16(f.Table("head") + 18, 0); }, Outcome::Refused},
        {"cmap subtables outside the file",
         [](FontBytes& f) {
             const std::size_t cmap = f.Table("cmap");
             for (std::size_t i = 0; i < f.U16(cmap + 2); ++i) {
                 f.Put32(cmap + 4 + 8 * i + 4, 0x00FFFFF0);
             }
         },
         Outcome::Refused},
        {"cmap subtable count beyond the table", [](FontBytes& f) { f.Put16(f.Table("cmap") + 2, 0x7FFF); },
         Outcome::Refused},
        {"cmap segment count beyond the subtable", [](FontBytes& f) { f.Put16(f.CmapSubtable() + 6, 0xFFFE); },
         Outcome::Refused},
        {"cmap search hints out of range", [](FontBytes& f) { f.Put16(f.CmapSubtable() + 12, 0xFFF0); },
         Outcome::Refused},
        {"cmap glyph id array outside the subtable",
         [](FontBytes& f) {
             const std::size_t sub = f.CmapSubtable();
             const std::size_t segments = f.U16(sub + 6) / 2;
             f.Put16(sub + 16 + 6 * segments, 0xFFF0); // the first segment's range offset
         },
         Outcome::Refused},
        {"a glyph with 32767 contours", [](FontBytes& f) { f.Put16(f.Glyph(1), 0x7FFF); }, Outcome::Refused},
        {"a glyph with 65000 points", [](FontBytes& f) { f.Put16(f.Glyph(1) + 10 + 2, 64999); }, Outcome::Refused},
        {"contour ends running backwards", [](FontBytes& f) { f.Put16(f.Glyph(1) + 10, 0xFFF0); }, Outcome::Refused},
        {"a glyph cut short", [](FontBytes& f) { f.SetGlyphStart(2, f.GlyphStart(1) + 12); }, Outcome::Refused},
        {"huge instruction length",
         [](FontBytes& f) { f.Put16(f.Glyph(1) + 10 + 2 * f.U16(f.Glyph(1)), 0xFFFF); }, Outcome::Refused},
        {"a glyph box of thousands of ems",
         [](FontBytes& f) {
             f.Put16(f.Glyph(1) + 2, 0x8001);
             f.Put16(f.Glyph(1) + 6, 0x7FFF);
         },
         Outcome::Refused},
        {"a composite made of itself", [](FontBytes& f) { f.MakeComposite(1, {1}); }, Outcome::Refused},
        {"two composites made of each other",
         [](FontBytes& f) {
             f.MakeComposite(1, {2});
             f.MakeComposite(2, {1});
         },
         Outcome::Refused},
        {"a composite of a glyph outside the font", [](FontBytes& f) { f.MakeComposite(1, {900}); },
         Outcome::Refused},
        {"a composite placed by matching points", [](FontBytes& f) { f.MakeComposite(1, {2}, true); },
         Outcome::Refused},
        {"a composite of a thousand copies",
         [](FontBytes& f) {
             // Each level holds the next twice: 2^9 leaves of glyph 12.
             for (int glyph = 3; glyph < 12; ++glyph) {
                 f.MakeComposite(glyph, {glyph + 1, glyph + 1});
             }
             f.MakeComposite(1, {3, 3});
         },
         Outcome::Refused},
        {"a sound composite of two glyphs", [](FontBytes& f) { f.MakeComposite(1, {2, 7}); }, Outcome::Baked},
        {"scrambled table checksums", // nothing reads them
         [](FontBytes& f) {
             for (const char* tag : {"cmap", "glyf", "head", "hmtx", "loca"}) {
                 f.Put32(f.Record(tag) + 4, 0xDEADBEEF);
             }
         },
         Outcome::Baked},
        {"scrambled coordinates",
         [](FontBytes& f) {
             // The last bytes of glyph 1 are its y coordinates.
             std::fill_n(f.bytes.begin() + static_cast<long>(f.Table("glyf") + f.GlyphStart(2) - 4), 4, 0x7F);
         },
         Outcome::Baked},
    };
    cases.insert(cases.end(), more.begin(), more.end());
    const std::u32string icons = U"\uE034\uE037\uE5CD\uE887\uE88A";
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name + " (" + Describe(c.outcome) + ")");
        LoadDamaged(original, c, icons);
    }
}

TEST(DamagedFont, CffTextFontIsRefusedOrBakedNeverMisread)
{
    SKIP_WITHOUT_FONT(FontFiles::Text());
    const std::vector<unsigned char> original = FontFiles::Read(FontFiles::Text());
    std::vector<DamageCase> cases = CutsOf(original);
    // Charstring bytes: the subset's outlines fill the CFF table from about
    // a fifth of the way in to just before its private dictionary at the end.
    const auto scramble = [](std::function<unsigned char(std::size_t)> byte) {
        return [byte](FontBytes& f) {
            const std::size_t start = f.Table("CFF ") + f.Length("CFF ") / 5;
            const std::size_t end = f.Table("CFF ") + f.Length("CFF ") - 16;
            for (std::size_t i = 0; start + i < end; ++i) {
                f.bytes[start + i] = byte(i);
            }
        };
    };
    const std::vector<DamageCase> more = {
        {"CFF longer than the file", [](FontBytes& f) { f.Put32(f.Record("CFF ") + 12, 0x7FFFFFF0); },
         Outcome::Refused},
        {"CFF table cut to its header", [](FontBytes& f) { f.Put32(f.Record("CFF ") + 12, 8); }, Outcome::Refused},
        {"CFF table cut in half", [](FontBytes& f) { f.Put32(f.Record("CFF ") + 12, f.Length("CFF ") / 2); },
         Outcome::Refused},
        {"CFF header size of zero", [](FontBytes& f) { f.bytes[f.Table("CFF ") + 2] = 0; }, Outcome::Refused},
        {"CFF name index with offsets of no size",
         [](FontBytes& f) { f.bytes[f.Table("CFF ") + f.bytes[f.Table("CFF ") + 2] + 2] = 0; }, Outcome::Refused},
        {"CFF name index reaching past the table",
         [](FontBytes& f) {
             const std::size_t index = f.Table("CFF ") + f.bytes[f.Table("CFF ") + 2];
             const std::size_t offSize = f.bytes[index + 2];
             std::fill_n(f.bytes.begin() + static_cast<long>(index + 3 + offSize), offSize, 0xFF); // the end offset
         },
         Outcome::Refused},
        {"charstrings of numbers only", scramble([](std::size_t) { return static_cast<unsigned char>(0xFF); }),
         Outcome::Either},
        {"charstrings calling subroutines the font lacks",
         scramble([](std::size_t i) { return static_cast<unsigned char>(i % 2 == 0 ? 139 : (i % 4 == 1 ? 10 : 29)); }),
         Outcome::Either},
        {"charstrings of noise", scramble([](std::size_t i) { return static_cast<unsigned char>((i * 2654435761u) >> 13); }),
         Outcome::Either},
        {"GPOS lookups outside the table", [](FontBytes& f) { f.Put16(f.Table("GPOS") + 8, 0xFFF0); },
         Outcome::Refused},
        {"GPOS cut to its version", [](FontBytes& f) { f.Put32(f.Record("GPOS") + 12, 6); }, Outcome::Refused},
        {"maxp counting more glyphs than the charstrings",
         [](FontBytes& f) {
             f.Put16(f.Table("hhea") + 34, 1); // so that hmtx still holds them
             f.Put16(f.Table("maxp") + 4, 150);
         },
         Outcome::Refused},
        {"scrambled dates and revision in head", // nothing reads them
         [](FontBytes& f) {
             std::fill_n(f.bytes.begin() + f.Table("head") + 4, 4, 0xEE);
             std::fill_n(f.bytes.begin() + f.Table("head") + 20, 16, 0xEE);
         },
         Outcome::Baked},
    };
    cases.insert(cases.end(), more.begin(), more.end());
    const std::u32string text = U"AVATAR To 12:34 \u00D7 move";
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name + " (" + Describe(c.outcome) + ")");
        LoadDamaged(original, c, text);
    }
}

} // namespace

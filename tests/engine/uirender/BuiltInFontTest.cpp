// The built-in glyphs a font file falls back to: they must keep every text
// and icon the shipped fonts draw readable.

#include "FontFiles.h"

#include "engine/core/Log.h"
#include "engine/uirender/FontAtlas.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Engine::FontAtlas;

// The page value (0..1) at a point of a glyph's picture, in fractions of its
// box from the lower-left corner.
float ValueAt(const FontAtlas& atlas, const FontAtlas::Glyph& glyph, glm::vec2 fraction)
{
    const Engine::AtlasPage& page = atlas.Page();
    const int x = glyph.pixelMin.x + static_cast<int>(fraction.x * static_cast<float>(glyph.pixelSize.x - 1));
    const int y = glyph.pixelMin.y + static_cast<int>((1.0f - fraction.y) * static_cast<float>(glyph.pixelSize.y - 1));
    return static_cast<float>(page.Pixels()[static_cast<std::size_t>(y * page.Width() + x)]) / 255.0f;
}

TEST(BuiltInFont, DrawsEveryCodePointTheShippedFontsDraw)
{
    const std::shared_ptr<const FontAtlas> builtIn = FontAtlas::BuiltIn();
    for (const std::string& path : {FontFiles::Text(), FontFiles::Icons()}) {
        SKIP_WITHOUT_FONT(path);
        const FontAtlas::LoadResult shipped = FontAtlas::Load(path);
        ASSERT_NE(shipped.atlas, nullptr) << shipped.error;
        std::size_t compared = 0;
        for (const auto& [first, last] : Engine::FontAtlasOptions::DefaultRanges()) {
            for (char32_t codePoint = first; codePoint <= last; ++codePoint) {
                const FontAtlas::Glyph* real = shipped.atlas->Find(codePoint);
                if (real == nullptr) {
                    continue;
                }
                ++compared;
                const FontAtlas::Glyph* fallback = builtIn->Find(codePoint);
                ASSERT_NE(fallback, nullptr) << path << " U+" << std::hex << static_cast<unsigned>(codePoint);
                EXPECT_EQ(fallback->drawable, real->drawable) << "U+" << std::hex << static_cast<unsigned>(codePoint);
                EXPECT_GT(fallback->advance, 0.0f);
            }
        }
        EXPECT_GT(compared, 20u) << path;
    }
}

TEST(BuiltInFont, EveryGlyphHasInkInsideAMarginOfEmptyPage)
{
    const std::shared_ptr<const FontAtlas> font = FontAtlas::BuiltIn();
    const Engine::AtlasPage& page = font->Page();
    const auto value = [&](int x, int y) {
        return static_cast<float>(page.Pixels()[static_cast<std::size_t>(y * page.Width() + x)]) / 255.0f;
    };
    for (char32_t codePoint = 0; codePoint < 0x10000; ++codePoint) {
        const FontAtlas::Glyph* glyph = font->Find(codePoint);
        if (glyph == nullptr || !glyph->drawable) {
            continue;
        }
        SCOPED_TRACE("U+" + std::to_string(static_cast<unsigned>(codePoint)));
        float inkiest = 0.0f;
        float edgiest = 0.0f;
        for (int y = 0; y < glyph->pixelSize.y; ++y) {
            for (int x = 0; x < glyph->pixelSize.x; ++x) {
                const float v = value(glyph->pixelMin.x + x, glyph->pixelMin.y + y);
                inkiest = std::max(inkiest, v);
                if (x == 0 || y == 0 || x + 1 == glyph->pixelSize.x || y + 1 == glyph->pixelSize.y) {
                    edgiest = std::max(edgiest, v);
                }
            }
        }
        EXPECT_GT(inkiest, font->EdgeValue() + 0.1f);
        EXPECT_LT(edgiest, font->EdgeValue() - 0.2f);
        EXPECT_LE(glyph->pixelMin.x + glyph->pixelSize.x, page.Width());
        EXPECT_LE(glyph->pixelMin.y + glyph->pixelSize.y, page.Height());
    }
}

TEST(BuiltInFont, StrokesAndFilledShapesLeaveTheirHolesOpen)
{
    const std::shared_ptr<const FontAtlas> font = FontAtlas::BuiltIn();
    const float edge = font->EdgeValue();
    struct Probe {
        char32_t codePoint;
        glm::vec2 at; // fraction of the glyph's box
        bool ink;
    };
    const std::vector<Probe> probes = {
        {U'O', {0.5f, 0.5f}, false},      {U'O', {0.5f, 0.81f}, true},  {U'I', {0.5f, 0.5f}, true},
        {U'H', {0.5f, 0.8f}, false},      {U'H', {0.5f, 0.5f}, true},  {U'o', {0.5f, 0.5f}, false},
        {U'\uE034', {0.5f, 0.5f}, false}, // the gap between the pause bars
        {U'\uE034', {0.3f, 0.5f}, true},  {U'\uE037', {0.4f, 0.5f}, true}, // the play triangle is filled
        {U'\u2022', {0.5f, 0.5f}, true},
    };
    for (const Probe& probe : probes) {
        const FontAtlas::Glyph* glyph = font->Find(probe.codePoint);
        ASSERT_NE(glyph, nullptr);
        const float value = ValueAt(*font, *glyph, probe.at);
        if (probe.ink) {
            EXPECT_GT(value, edge) << static_cast<unsigned>(probe.codePoint);
        } else {
            EXPECT_LT(value, edge) << static_cast<unsigned>(probe.codePoint);
        }
    }
}

TEST(BuiltInFont, HasTheMetricsOfATextAndAnIconFont)
{
    const std::shared_ptr<const FontAtlas> font = FontAtlas::BuiltIn();
    // Icons fill the em square between descent and ascent.
    EXPECT_FLOAT_EQ(font->Ascent(1.0f) - font->Descent(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(font->Find(U'\uE5CD')->advance, 1.0f);
    // Counters keep their width; lines do not touch.
    for (char32_t digit = U'1'; digit <= U'9'; ++digit) {
        EXPECT_FLOAT_EQ(font->Advance(digit, 40), font->Advance(U'0', 40));
    }
    EXPECT_GT(font->LineHeight(40), font->Ascent(40) - font->Descent(40));
    EXPECT_EQ(font->Kerning(U'A', U'V', 40), 0.0f);
    EXPECT_GT(font->Advance(U'\u4E2D', 40), 0.0f) << "a character it lacks still takes room";
}

TEST(BuiltInFont, ADamagedFileFallsBackWithOneLineNamingItAndTheFault)
{
    SKIP_WITHOUT_FONT(FontFiles::Text());
    std::vector<unsigned char> bytes = FontFiles::Read(FontFiles::Text());
    bytes.resize(bytes.size() / 2);
    const std::string path = (std::filesystem::temp_directory_path() / "glimmet-damaged-font.otf").string();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                 static_cast<std::streamsize>(bytes.size()));
    Engine::LogCapture log;
    const std::shared_ptr<const Engine::Font> font = FontAtlas::LoadOrFallback(path);
    std::remove(path.c_str());
    EXPECT_EQ(font, FontAtlas::BuiltIn());
    const std::vector<std::string> errors = log.Texts(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(path), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("outside the file"), std::string::npos) << errors[0];
}

} // namespace

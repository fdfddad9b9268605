#include "FontFiles.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "engine/uirender/FontAtlas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::FontAtlas;
using Engine::FontAtlasOptions;

class InterFont : public ::testing::Test {
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_FONT(FontFiles::Text());
        FontAtlas::LoadResult loaded = FontAtlas::Load(FontFiles::Text());
        ASSERT_NE(loaded.atlas, nullptr) << loaded.error;
        font = loaded.atlas;
    }

    // The page value (0..1) at a point of a glyph's picture, in fractions
    // of its box from the lower-left corner.
    float ValueAt(const FontAtlas::Glyph& glyph, glm::vec2 fraction) const
    {
        const Engine::AtlasPage& page = font->Page();
        const int x = glyph.pixelMin.x + static_cast<int>(fraction.x * static_cast<float>(glyph.pixelSize.x - 1));
        const int y = glyph.pixelMin.y + static_cast<int>((1.0f - fraction.y) * static_cast<float>(glyph.pixelSize.y - 1));
        return static_cast<float>(page.Pixels()[static_cast<std::size_t>(y * page.Width() + x)]) / 255.0f;
    }

    std::shared_ptr<const FontAtlas> font;
};

TEST_F(InterFont, MeasuresProportionallyWithSensibleVerticalMetrics)
{
    EXPECT_GT(font->Advance(U'W', 100), 2.0f * font->Advance(U'i', 100));
    EXPECT_GT(font->Advance(U'W', 100), 60.0f);
    EXPECT_GT(font->LineHeight(100), 105.0f);
    EXPECT_LT(font->LineHeight(100), 140.0f);
    EXPECT_GT(font->Ascent(100), 70.0f);
    EXPECT_LT(font->Ascent(100), font->LineHeight(100));
    EXPECT_LT(font->Descent(100), 0.0f);
    EXPECT_FLOAT_EQ(font->Advance(U'W', 50), 0.5f * font->Advance(U'W', 100));
}

TEST_F(InterFont, BakesEveryCharacterTheGameWrites)
{
    // A sample; the play test FontSubsetPlay checks every text of the game.
    const std::u32string used = U"SHUFFLE:MOVE:0123456789×ABCDEFGHIKLMNOPRSTUVWYabcdefghijklmnopqrstuvwxy.,!?'-";
    for (char32_t codePoint : used) {
        const FontAtlas::Glyph* glyph = font->Find(codePoint);
        ASSERT_NE(glyph, nullptr) << "U+" << std::hex << static_cast<unsigned>(codePoint);
        EXPECT_TRUE(glyph->drawable);
        EXPECT_GT(glyph->advance, 0.0f);
    }
    const FontAtlas::Glyph* space = font->Find(U' ');
    ASSERT_NE(space, nullptr);
    EXPECT_FALSE(space->drawable);
    EXPECT_GT(space->advance, 0.0f);
}

TEST_F(InterFont, MissingGlyphsAreMeasuredButNotBaked)
{
    for (char32_t codePoint : {U'\u4E2D', U'\uFFFD', U'\U0001F600', char32_t{0}}) {
        EXPECT_EQ(font->Find(codePoint), nullptr);
        EXPECT_GT(font->Advance(codePoint, 100), 0.0f) << "the fallback glyph's advance keeps text apart";
        EXPECT_EQ(font->Kerning(codePoint, U'A', 100), 0.0f);
    }
}

TEST_F(InterFont, DigitsShareOneAdvanceUnlessAskedNotTo)
{
    // Inter's own digits are proportional ('1' is narrow); the atlas makes
    // them tabular so that counters keep their width.
    const float zero = font->Advance(U'0', 100);
    for (char32_t digit = U'1'; digit <= U'9'; ++digit) {
        EXPECT_FLOAT_EQ(font->Advance(digit, 100), zero);
        EXPECT_EQ(font->Kerning(digit, U'1', 100), 0.0f);
    }
    // The narrow '1' sits in the middle of its wider advance.
    const FontAtlas::Glyph& one = *font->Find(U'1');
    const float middle = one.boxMin.x + 0.5f * one.boxSize.x;
    EXPECT_NEAR(middle, 0.5f * one.advance, 0.08f);

    FontAtlasOptions proportional;
    proportional.tabularDigits = false;
    proportional.ranges = {{U'0', U'9'}};
    const FontAtlas::LoadResult own = FontAtlas::Load(FontFiles::Text(), proportional);
    ASSERT_NE(own.atlas, nullptr);
    EXPECT_LT(own.atlas->Advance(U'1', 100), own.atlas->Advance(U'0', 100) - 5.0f);
}

TEST_F(InterFont, KernsPairsFromTheFontsPositioningTable)
{
    for (const char* pair : {"AV", "To", "LT"}) {
        EXPECT_LT(font->Kerning(static_cast<char32_t>(pair[0]), static_cast<char32_t>(pair[1]), 100), -2.0f) << pair;
    }
    EXPECT_EQ(font->Kerning(U'H', U'H', 100), 0.0f);
}

TEST_F(InterFont, DistanceFieldIsHighInsideAStrokeAndLowOutside)
{
    // 'l' is one upright stem, centred in its box; the box's corners are margin.
    const FontAtlas::Glyph* glyph = font->Find(U'l');
    ASSERT_NE(glyph, nullptr);
    const float edge = font->EdgeValue();
    EXPECT_GT(ValueAt(*glyph, {0.5f, 0.5f}), edge + 0.1f);
    for (glm::vec2 corner : {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(0, 1), glm::vec2(1, 1)}) {
        EXPECT_LT(ValueAt(*glyph, corner), edge - 0.3f) << corner.x << ", " << corner.y;
    }
    // The glyph's box sits on the baseline, reaching to about the cap height.
    EXPECT_LT(glyph->boxMin.y, 0.0f);
    EXPECT_GT(glyph->boxMin.y + glyph->boxSize.y, 0.6f);
}

TEST_F(InterFont, LaysOutLabelsInItsOwnMetrics)
{
    Engine::Text label;
    label.SetFont(font);
    label.SetFontSize(40);
    label.SetText("MOVE:0042");
    float expected = 0.0f;
    for (char c : std::string("MOVE:0042")) {
        expected += font->Advance(static_cast<char32_t>(c), 40);
    }
    EXPECT_FLOAT_EQ(label.PreferredWidth(), expected);
    EXPECT_FLOAT_EQ(label.PreferredHeight(), font->LineHeight(40));
}

TEST(IconFont, HasItsIconsInAnEmSquareOnTheBaseline)
{
    SKIP_WITHOUT_FONT(FontFiles::Icons());
    const FontAtlas::LoadResult loaded = FontAtlas::Load(FontFiles::Icons());
    ASSERT_NE(loaded.atlas, nullptr) << loaded.error;
    const FontAtlas& icons = *loaded.atlas;
    // play, pause, help, lightbulb, close, volume up and off, home.
    for (char32_t codePoint : {0xE037u, 0xE034u, 0xE887u, 0xE0F0u, 0xE5CDu, 0xE050u, 0xE04Fu, 0xE88Au}) {
        const FontAtlas::Glyph* glyph = icons.Find(codePoint);
        ASSERT_NE(glyph, nullptr) << std::hex << static_cast<unsigned>(codePoint);
        EXPECT_TRUE(glyph->drawable);
        EXPECT_FLOAT_EQ(glyph->advance, 1.0f);
    }
    EXPECT_FLOAT_EQ(icons.Ascent(1.0f) - icons.Descent(1.0f), 1.0f);
    EXPECT_EQ(icons.Find(U'A'), nullptr);
}

struct BadFontCase {
    std::string name;
    std::vector<unsigned char> bytes;
};

TEST(FontAtlasLoad, RefusesFilesThatAreNotWholeFonts)
{
    std::vector<BadFontCase> cases = {
        {"empty", {}},
        {"text", std::vector<unsigned char>(200, 'x')},
        {"a font tag and nothing else", {0, 1, 0, 0}},
    };
    if (FontFiles::Exists(FontFiles::Text())) {
        const std::vector<unsigned char> inter = FontFiles::Read(FontFiles::Text());
        cases.push_back({"truncated to its table directory", {inter.begin(), inter.begin() + 200}});
        cases.push_back({"truncated halfway", {inter.begin(), inter.begin() + static_cast<long>(inter.size() / 2)}});
        std::vector<unsigned char> tooManyTables = inter;
        tooManyTables[4] = 0xFF; // table count
        cases.push_back({"more tables than the file holds", tooManyTables});
    }
    for (BadFontCase& c : cases) {
        const FontAtlas::LoadResult loaded = FontAtlas::FromBytes(std::move(c.bytes));
        EXPECT_EQ(loaded.atlas, nullptr) << c.name;
        EXPECT_FALSE(loaded.error.empty()) << c.name;
    }
}

TEST(FontAtlasLoad, AMissingFileIsAnErrorNamingIt)
{
    const FontAtlas::LoadResult loaded = FontAtlas::Load("no/such/font.otf");
    EXPECT_EQ(loaded.atlas, nullptr);
    EXPECT_NE(loaded.error.find("no/such/font.otf"), std::string::npos) << loaded.error;
}

TEST(FontAtlasLoad, RefusesBakeSettingsOutOfRange)
{
    SKIP_WITHOUT_FONT(FontFiles::Text());
    for (const auto& [bakeSize, spread] : std::vector<std::pair<float, int>>{{0.0f, 8}, {64.0f, 0}, {1e6f, 8}}) {
        FontAtlasOptions options;
        options.bakeSize = bakeSize;
        options.spread = spread;
        EXPECT_EQ(FontAtlas::Load(FontFiles::Text(), options).atlas, nullptr) << bakeSize << " " << spread;
    }
}

TEST(FontAtlasLoad, FallsBackToTheBuiltInGlyphsAndSaysWhy)
{
    Engine::LogCapture log;
    const std::shared_ptr<const Engine::Font> font = FontAtlas::LoadOrFallback("no/such/font.otf");
    EXPECT_EQ(font, FontAtlas::BuiltIn());
    EXPECT_TRUE(log.Contains("no/such/font.otf"));
    EXPECT_EQ(log.Texts(Engine::LogType::Error).size(), 1u);
    EXPECT_GT(font->Advance(U'x', 40), 0.0f);
}

TEST(FontAtlasLoad, BakesOnlyTheRangesAskedFor)
{
    SKIP_WITHOUT_FONT(FontFiles::Text());
    FontAtlasOptions options;
    options.ranges = {{U'0', U'9'}, {U'\u00D7', U'\u00D7'}};
    const FontAtlas::LoadResult loaded = FontAtlas::Load(FontFiles::Text(), options);
    ASSERT_NE(loaded.atlas, nullptr) << loaded.error;
    EXPECT_EQ(loaded.atlas->GlyphCount(), 11u);
    EXPECT_NE(loaded.atlas->Find(U'\u00D7'), nullptr);
    EXPECT_EQ(loaded.atlas->Find(U'A'), nullptr);
}

} // namespace

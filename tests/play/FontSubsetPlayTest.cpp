// The fonts the page downloads are cut down by the build to the characters
// of fonts/ui-characters.txt and the icons of fonts/icons.txt. Those lists
// name exactly what the game can show: a text with a character they lack
// would draw with a gap, and a character nothing shows is download for
// nothing.

#include "tests/play/ShownTexts.h"

#include "engine/ui/Utf8.h"
#include "engine/uirender/FontAtlas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

namespace {

using PlayTest::ShownTexts;

std::string Read(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    EXPECT_TRUE(file.good()) << path;
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string ListPath(const char* name) { return std::string(GLIMMET_FONT_LIST_DIR) + "/" + name; }

// The characters of the UI font's list: every one in the file, line breaks
// aside.
std::set<char32_t> ListedCharacters()
{
    std::set<char32_t> listed;
    for (const char32_t codePoint : Engine::DecodeUtf8(Read(ListPath("ui-characters.txt")))) {
        if (codePoint != U'\n') {
            listed.insert(codePoint);
        }
    }
    return listed;
}

// The icon list: one "U+XXXX" a line, a comment after '#'.
std::set<char32_t> ListedIcons()
{
    std::set<char32_t> listed;
    std::istringstream lines(Read(ListPath("icons.txt")));
    for (std::string line; std::getline(lines, line);) {
        line = line.substr(0, line.find('#'));
        const std::size_t at = line.find("U+");
        if (at != std::string::npos) {
            listed.insert(static_cast<char32_t>(std::stoul(line.substr(at + 2), nullptr, 16)));
        }
    }
    return listed;
}

std::string Named(const std::set<char32_t>& codePoints)
{
    std::ostringstream out;
    for (const char32_t codePoint : codePoints) {
        out << " U+" << std::hex << std::uppercase << static_cast<std::uint32_t>(codePoint);
        if (codePoint > U' ' && codePoint < 0x7F) {
            out << " '" << static_cast<char>(codePoint) << "'";
        }
    }
    return out.str();
}

// What one set has that the other has not.
std::set<char32_t> Without(const std::set<char32_t>& these, const std::set<char32_t>& those)
{
    std::set<char32_t> rest;
    std::set_difference(these.begin(), these.end(), those.begin(), those.end(), std::inserter(rest, rest.end()));
    return rest;
}

class FontSubsetPlay : public testing::Test {
protected:
    static void SetUpTestSuite() { shown = new ShownTexts(ShownTexts::OfTheGame()); }
    static void TearDownTestSuite() { delete shown; }

    static std::set<char32_t> Characters()
    {
        const std::u32string characters = shown->Characters();
        return {characters.begin(), characters.end()};
    }
    static std::set<char32_t> Icons() { return {shown->icons.begin(), shown->icons.end()}; }

    static ShownTexts* shown;
};

ShownTexts* FontSubsetPlay::shown = nullptr;

TEST_F(FontSubsetPlay, TheListsNameExactlyTheCharactersAndIconsTheGameShows)
{
    ASSERT_GT(shown->texts.size(), 100u);
    ASSERT_GT(shown->icons.size(), 10u);
    const std::set<char32_t> characters = Characters();
    const std::set<char32_t> listed = ListedCharacters();
    EXPECT_EQ(Without(characters, listed), std::set<char32_t>{})
        << "shown but missing from fonts/ui-characters.txt:" << Named(Without(characters, listed));
    EXPECT_EQ(Without(listed, characters), std::set<char32_t>{})
        << "in fonts/ui-characters.txt but never shown:" << Named(Without(listed, characters));
    const std::set<char32_t> icons = Icons();
    const std::set<char32_t> listedIcons = ListedIcons();
    EXPECT_EQ(Without(icons, listedIcons), std::set<char32_t>{})
        << "shown but missing from fonts/icons.txt:" << Named(Without(icons, listedIcons));
    EXPECT_EQ(Without(listedIcons, icons), std::set<char32_t>{})
        << "in fonts/icons.txt but never shown:" << Named(Without(listedIcons, icons));
}

TEST_F(FontSubsetPlay, TheSubsetFontsHoldAGlyphForEveryCharacterAndIcon)
{
    const std::string fontDir = GLIMMET_TEST_FONT_DIR;
    const Engine::FontAtlas::LoadResult text = Engine::FontAtlas::Load(fontDir + "/Inter.otf");
    const Engine::FontAtlas::LoadResult icons = Engine::FontAtlas::Load(fontDir + "/MaterialIcons.ttf");
    ASSERT_NE(text.atlas, nullptr) << text.error;
    ASSERT_NE(icons.atlas, nullptr) << icons.error;
    for (const char32_t codePoint : Characters()) {
        const Engine::FontAtlas::Glyph* glyph = text.atlas->Find(codePoint);
        ASSERT_NE(glyph, nullptr) << Named({codePoint});
        EXPECT_EQ(glyph->drawable, codePoint != U' ' && codePoint != U'\u00A0') << Named({codePoint});
    }
    for (const char32_t codePoint : Icons()) {
        const Engine::FontAtlas::Glyph* glyph = icons.atlas->Find(codePoint);
        ASSERT_NE(glyph, nullptr) << Named({codePoint});
        EXPECT_TRUE(glyph->drawable) << Named({codePoint});
    }
}

} // namespace

#include "UiFixture.h"

#include "engine/ui/FixedWidthFont.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::DecodeUtf8;
using Engine::FixedWidthFont;
using Engine::TextAlignment;
using Engine::TextLayout;

TEST(Utf8, DecodesValidTextAndReplacesMalformedSequences)
{
    const std::vector<std::pair<std::string, std::u32string>> cases = {
        {"SHUFFLE:007", U"SHUFFLE:007"},
        {"h\xC3\xA9llo", U"h\u00E9llo"},             // two bytes
        {"\xE2\x82\xAC", U"\u20AC"},                 // three bytes
        {"\xF0\x9F\x98\x80!", U"\U0001F600!"},       // four bytes
        {"a\xC3", U"a\uFFFD"},                       // truncated at the end
        {"\x80z", U"\uFFFDz"},                       // stray continuation byte
        {"\xC0\xAFz", U"\uFFFDz"},                   // overlong '/'
        {"\xED\xA0\x80z", U"\uFFFDz"},               // surrogate
        {"\xF4\x90\x80\x80z", U"\uFFFDz"},           // past U+10FFFF
        {"\xE2\x82z", U"\uFFFDz"},                   // cut short by an ASCII byte
    };
    for (const auto& [bytes, expected] : cases) {
        EXPECT_EQ(DecodeUtf8(bytes), expected) << bytes;
    }
}

// The stand-in font: every code point 0.5 em wide, lines 1.2 em apart,
// ascent 0.8 em. At size 40: 20 units a code point, lines 48 apart.
TEST(TextMeasure, WidthCountsCodePointsNotBytes)
{
    const std::vector<std::tuple<std::string, float, float>> cases = {
        {"SHUFFLE:007", 220, 48},
        {"h\xC3\xA9llo", 100, 48},
        {"ab\ncdef", 80, 96},
        {"", 0, 0},
    };
    for (const auto& [text, width, height] : cases) {
        Engine::Text label;
        label.SetFontSize(40);
        label.SetText(text);
        EXPECT_EQ(label.PreferredWidth(), width) << text;
        EXPECT_EQ(label.PreferredHeight(), height) << text;
    }
}

struct WrapCase {
    std::string text;
    float maxWidth;
    std::vector<std::u32string> expected;
};

TEST(TextMeasure, WrapsAtSpacesAndBreaksWordsThatDoNotFit)
{
    const FixedWidthFont font;
    const TextLayout layout(font, 40); // 20 per code point
    const std::vector<WrapCase> cases = {
        {"BACK TO TITLE, OK?", 200, {U"BACK TO", U"TITLE, OK?"}}, // the second line fits exactly
        {"ABCDEFGHIJKL", 200, {U"ABCDEFGHIJ", U"KL"}},
        {"  ab cd", 100, {U"  ab", U"cd"}}, // indentation kept, spaces at the wrap dropped
        {"ab   cd  ", 80, {U"ab", U"cd"}},
        {"ab\n\ncd", 80, {U"ab", U"", U"cd"}},
        {"one two", 1000, {U"one two"}},
    };
    for (const WrapCase& c : cases) {
        EXPECT_EQ(layout.BreakLines(DecodeUtf8(c.text), c.maxWidth), c.expected) << c.text;
    }
}

TEST(TextMeasure, WrappedHeightCountsTheLinesAtThatWidth)
{
    Engine::Text label; // the fixed-width stand-in: 20 per code point at 40, lines 48 apart
    label.SetFontSize(40);
    label.SetText("BACK TO TITLE, OK?");
    EXPECT_EQ(label.WrappedHeight(1000), 48);
    EXPECT_EQ(label.WrappedHeight(200), 96);
    EXPECT_EQ(label.WrappedHeight(100), 192); // four lines of at most five code points
}

struct AlignCase {
    TextAlignment alignment;
    glm::vec2 expectedOrigin;
};

TEST(TextMeasure, AlignmentPlacesTheBaselineInTheBox)
{
    const FixedWidthFont font;
    const TextLayout layout(font, 40); // ascent 32, line height 48
    const Engine::Rect box{{0, 0}, {400, 200}};
    const std::vector<AlignCase> cases = {
        {TextAlignment::UpperLeft, {0, 168}},
        {TextAlignment::MiddleCenter, {160, 92}},
        {TextAlignment::LowerRight, {320, 16}},
    };
    for (const AlignCase& c : cases) {
        const std::vector<Engine::TextLine> lines = layout.Arrange(U"abcd", box, c.alignment, true);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].origin, c.expectedOrigin) << static_cast<int>(c.alignment);
        EXPECT_EQ(lines[0].width, 80);
    }
}

class TextOnCanvas : public UiFixture {};

TEST_F(TextOnCanvas, LayoutIsInScreenPixelsAtTheCanvasScale)
{
    Engine::Screen::SetSize(2160, 3840); // scale 2
    auto& label = AddElement("Label", {{0, 0}, {1, 1}}).AddComponent<Engine::Text>();
    auto& rect = *label.GetRectTransform();
    rect.SetAnchoredPosition({100, 100});
    rect.SetSizeDelta({400, 200});
    label.SetFontSize(40);
    label.SetText("abcd");

    const std::vector<Engine::TextLine> lines = label.Layout();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].codePoints, U"abcd");
    EXPECT_EQ(lines[0].origin, glm::vec2(200, 536)); // top 600, ascent 64
    EXPECT_EQ(lines[0].width, 160);
    EXPECT_EQ(label.PreferredWidth(), 80); // canvas units
}

} // namespace

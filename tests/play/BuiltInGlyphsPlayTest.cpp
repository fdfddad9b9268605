// When the font files cannot be used, the game draws with the built-in
// glyphs: every text and icon of the real scene (titles, buttons, panels,
// hints, counters and the clock) must still have a glyph to draw.

#include "tests/play/PlayDriver.h"

#include "game/flow/CounterText.h"
#include "game/ui/ResultText.h"

#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "engine/uirender/FontAtlas.h"
#include "engine/uirender/Icon.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using PlayTest::PlayDriver;

bool IsBlank(char32_t codePoint) { return codePoint == U' ' || codePoint == U'\u00A0'; }

TEST(BuiltInGlyphsPlay, EveryTextAndIconOfTheGameHasAGlyph)
{
    PlayDriver driver{{Glimmet::CubeType::Cube3X3X3, false}};
    const std::shared_ptr<const Engine::FontAtlas> font = Engine::FontAtlas::BuiltIn();
    // What the counters, the clock and the result panel come to show.
    std::vector<std::string> texts = {
        Glimmet::CounterText::Shuffle(200),       Glimmet::CounterText::Move(99999),
        Glimmet::CounterText::Clock(86399.0),     Glimmet::CounterText::Clock(3723.0),
        Glimmet::ResultText::Counts(200, 12345), Glimmet::ResultText::ClearTime(360000.0f),
    };
    std::vector<char32_t> icons;
    for (Engine::SceneObject* object : Engine::Scene::Current()->Objects()) {
        if (const auto* label = object->GetComponent<Engine::Text>()) {
            texts.push_back(label->GetText());
        }
        if (const auto* icon = object->GetComponent<Engine::Icon>()) {
            icons.push_back(icon->CodePoint());
        }
    }
    ASSERT_GT(texts.size(), 20u);
    ASSERT_GT(icons.size(), 3u);
    for (const std::string& text : texts) {
        for (char32_t codePoint : Engine::DecodeUtf8(text)) {
            if (codePoint == U'\n') {
                continue; // a line break, never drawn
            }
            const Engine::FontAtlas::Glyph* glyph = font->Find(codePoint);
            ASSERT_NE(glyph, nullptr) << "U+" << std::hex << static_cast<unsigned>(codePoint) << " in \"" << text
                                      << "\"";
            EXPECT_EQ(glyph->drawable, !IsBlank(codePoint)) << "\"" << text << "\"";
        }
    }
    for (char32_t codePoint : icons) {
        const Engine::FontAtlas::Glyph* glyph = font->Find(codePoint);
        ASSERT_NE(glyph, nullptr) << "icon U+" << std::hex << static_cast<unsigned>(codePoint);
        EXPECT_TRUE(glyph->drawable);
    }
    EXPECT_EQ(driver.LoggedExceptions(), "");
}

} // namespace

// A font file's bytes go through what the game does with its fonts at
// start: check and load them, bake an atlas of a few characters and icons
// (the built-in glyphs when the file is refused), and lay a label out in it
// with its kerning. Nothing may read outside the bytes, crash or hang; a
// loaded atlas's glyphs must lie on its page.
#include "engine/ui/Text.h"
#include "engine/uirender/FontAtlas.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Engine::FontAtlasOptions options;
    options.bakeSize = 32.0f;
    options.spread = 4;
    options.ranges = {{U'0', U':'}, {U'A', U'Z'}, {U'a', U'e'}, {U'\u00D7', U'\u00D7'}, {U'\u2019', U'\u2019'},
                      {U'\uE034', U'\uE037'}, {U'\uE5CD', U'\uE5CD'}};
    Engine::FontAtlas::LoadResult loaded = Engine::FontAtlas::FromBytes(std::vector<unsigned char>(data, data + size),
                                                                        options);
    if (loaded.atlas == nullptr && loaded.error.empty()) {
        std::abort();
    }
    const std::shared_ptr<const Engine::FontAtlas> atlas =
        loaded.atlas != nullptr ? loaded.atlas : Engine::FontAtlas::BuiltIn();

    Engine::Text label;
    label.SetFont(atlas);
    label.SetFontSize(40.0f);
    label.SetText("MOVE:0042 \xC3\x97 Abc\xE2\x80\x99 \xEE\x80\xB7\xEE\x97\x8D");
    float width = label.PreferredWidth();
    const std::u32string codePoints = U"MOVE:0042 \u00D7 AVAbcde\u2019\uE034\uE037\uE5CD";
    for (std::size_t i = 0; i < codePoints.size(); ++i) {
        if (i + 1 < codePoints.size()) {
            width += atlas->Kerning(codePoints[i], codePoints[i + 1], 40.0f);
        }
        if (const Engine::FontAtlas::Glyph* glyph = atlas->Find(codePoints[i]); glyph != nullptr && glyph->drawable) {
            if (glyph->pixelMin.x < 0 || glyph->pixelMin.y < 0 ||
                glyph->pixelMin.x + glyph->pixelSize.x > atlas->Page().Width() ||
                glyph->pixelMin.y + glyph->pixelSize.y > atlas->Page().Height()) {
                std::abort();
            }
        }
    }
    if (std::isnan(width)) {
        std::abort();
    }
    return 0;
}

#include "engine/ui/Text.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/FixedWidthFont.h"
#include "engine/ui/Utf8.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Text::Text() : font(FixedWidthFont::Default()) {}

void Text::SetText(std::string newText)
{
    if (newText == text) {
        return; // a label set every frame to what it shows costs no decoding
    }
    codePoints = DecodeUtf8(newText);
    text = std::move(newText);
}

void Text::SetFontSize(float size)
{
    if (std::isnan(size)) {
        return;
    }
    fontSize = std::max(size, 0.0f);
}

void Text::SetFont(std::shared_ptr<const Font> newFont)
{
    font = newFont != nullptr ? std::move(newFont) : FixedWidthFont::Default();
}

float Text::PreferredWidth() const { return TextLayout(GetFont(), fontSize).PreferredSize(codePoints).x; }

float Text::PreferredHeight() const { return TextLayout(GetFont(), fontSize).PreferredSize(codePoints).y; }

float Text::WrappedHeight(float width) const
{
    const TextLayout layout(GetFont(), fontSize);
    return static_cast<float>(layout.BreakLines(codePoints, width).size()) * GetFont().LineHeight(fontSize);
}

std::vector<TextLine> Text::Layout() const
{
    const Canvas* canvas = GetCanvas();
    const float scale = canvas != nullptr ? canvas->ScaleFactor() : 1.0f;
    return TextLayout(GetFont(), fontSize * scale).Arrange(codePoints, ScreenRect(), alignment, wrap);
}

} // namespace Engine

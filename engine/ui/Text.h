#pragma once

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

// A text label: UTF-8 text drawn in its rectangle with one font, size,
// colour and alignment. Sizes are in canvas units; Layout() gives the lines
// in screen pixels, ready to draw. Text wraps at the rectangle's width
// unless wrapping is switched off.
//
// Without a font of its own a label measures with the shared fixed-width
// stand-in; the renderer gives labels its real font.
class Text final : public Graphic {
public:
    Text();

    const std::string& GetText() const { return text; }
    void SetText(std::string newText);

    // Zero or more; negative sizes are taken as zero and NaN is ignored.
    float FontSize() const { return fontSize; }
    void SetFontSize(float size);

    TextAlignment Alignment() const { return alignment; }
    void SetAlignment(TextAlignment newAlignment) { alignment = newAlignment; }

    bool Wrap() const { return wrap; }
    void SetWrap(bool enabled) { wrap = enabled; }

    const Font& GetFont() const { return *font; }
    // nullptr restores the fixed-width stand-in.
    void SetFont(std::shared_ptr<const Font> newFont);

    // Size of the text without wrapping, in canvas units.
    float PreferredWidth() const;
    float PreferredHeight() const;
    // Height of the text wrapped at that width, in canvas units: what a
    // wrapping label of that width needs.
    float WrappedHeight(float width) const;

    // The lines placed in the label's screen rectangle, in pixels, at the
    // font size times the canvas's scale factor.
    std::vector<TextLine> Layout() const;

private:
    std::string text;
    std::u32string codePoints;
    float fontSize = 32.0f;
    TextAlignment alignment = TextAlignment::UpperLeft;
    bool wrap = true;
    std::shared_ptr<const Font> font;
};

} // namespace Engine

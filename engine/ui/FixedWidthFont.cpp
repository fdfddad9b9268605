#include "engine/ui/FixedWidthFont.h"

#include "engine/core/Throw.h"

#include <stdexcept>

namespace Engine {

FixedWidthFont::FixedWidthFont(float advance, float lineHeight, float ascent)
    : advanceFraction(advance), lineHeightFraction(lineHeight), ascentFraction(ascent)
{
    if (!(advance > 0.0f) || !(lineHeight > 0.0f) || !(ascent > 0.0f)) {
        Throw(std::invalid_argument("FixedWidthFont: metrics must be positive"));
    }
}

std::shared_ptr<const FixedWidthFont> FixedWidthFont::Default()
{
    // Lives as long as the program, so the pointer owns nothing (and needs
    // no control block of its own in the program).
    static const FixedWidthFont font;
    return std::shared_ptr<const FixedWidthFont>(std::shared_ptr<const FixedWidthFont>(), &font);
}

float FixedWidthFont::Advance(char32_t, float fontSize) const { return advanceFraction * fontSize; }

} // namespace Engine

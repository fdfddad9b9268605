#include "engine/ui/CanvasScaler.h"

#include "engine/core/Throw.h"
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine {

void CanvasScaler::SetReferenceResolution(glm::vec2 resolution)
{
    if (!(resolution.x > 0.0f) || !(resolution.y > 0.0f)) {
        Throw(std::invalid_argument("CanvasScaler: the reference resolution must be positive"));
    }
    referenceResolution = resolution;
}

void CanvasScaler::SetMatchWidthOrHeight(float match)
{
    if (std::isnan(match)) {
        return;
    }
    matchWidthOrHeight = std::clamp(match, 0.0f, 1.0f);
}

float CanvasScaler::ScaleFactor() const
{
    return ScaleFactorFor(glm::vec2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())));
}

float CanvasScaler::ScaleFactorFor(glm::vec2 screenSize) const
{
    if (!(screenSize.x > 0.0f) || !(screenSize.y > 0.0f)) {
        return 1.0f;
    }
    const float logWidth = std::log2(screenSize.x / referenceResolution.x);
    const float logHeight = std::log2(screenSize.y / referenceResolution.y);
    return std::exp2(logWidth + (logHeight - logWidth) * matchWidthOrHeight);
}

} // namespace Engine

#include "game/framework/IPhoneXDetector.h"

#include "engine/input/Input.h"

namespace Orvane {

bool IPhoneXDetector::IsTall(glm::ivec2 screenPixels)
{
    if (screenPixels.y <= 0) {
        return false;
    }
    const float aspect = static_cast<float>(screenPixels.x) / static_cast<float>(screenPixels.y);
    return aspect < TALL_ASPECT;
}

void IPhoneXDetector::Awake()
{
    if (!IsTall({Engine::Screen::Width(), Engine::Screen::Height()})) {
        return;
    }
    if (canvasScaler) {
        canvasScaler->SetMatchWidthOrHeight(0.0f);
    }
    if (rootRect) {
        rootRect->SetOffsetMin(BOTTOM_INSET);
        rootRect->SetOffsetMax(TOP_INSET);
    }
}

} // namespace Orvane

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

#include <glm/glm.hpp>

namespace Orvane {

// Adapts the UI once, when the scene loads, to portrait screens taller than
// about 16:9: the canvas scales with the screen width alone, and the root
// rectangle is inset at the bottom and the top, clear of notches and
// rounded corners. 16:9 and wider screens keep the scene's layout. Later
// changes of the screen size are not followed.
class IPhoneXDetector : public Engine::Component {
public:
    // Width ÷ height below which a screen is adapted: just under 9 ÷ 16.
    static constexpr float TALL_ASPECT = 0.55625f;
    static constexpr glm::vec2 BOTTOM_INSET{0.0f, 40.0f};
    static constexpr glm::vec2 TOP_INSET{0.0f, -40.0f};

    // Set in the scene.
    Engine::Ref<Engine::CanvasScaler> canvasScaler;
    Engine::Ref<Engine::RectTransform> rootRect;

    // Whether a screen of these pixels is adapted.
    static bool IsTall(glm::ivec2 screenPixels);

protected:
    void Awake() override;
};

} // namespace Orvane

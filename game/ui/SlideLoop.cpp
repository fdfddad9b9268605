#include "game/ui/SlideLoop.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"

#include <cmath>

namespace Glimmet {

glm::vec2 SlideLoop::PositionAt(float elapsedSeconds) const
{
    if (!(seconds > 0.0f) || !std::isfinite(elapsedSeconds)) {
        return from;
    }
    // 0 → 1 → 0 over two lengths of time.
    const float phase = std::fmod(elapsedSeconds / seconds, 2.0f);
    const float share = phase <= 1.0f ? phase : 2.0f - phase;
    return glm::mix(from, to, Engine::ApplyEase(Engine::Ease::InOutQuad, share));
}

void SlideLoop::Awake() { rect = GetSceneObject().GetComponent<Engine::RectTransform>(); }

void SlideLoop::OnEnable()
{
    elapsed = 0.0f;
    if (rect != nullptr) {
        rect->SetAnchoredPosition(from);
    }
}

void SlideLoop::Update()
{
    // Kept within one round trip, so the sum never grows large enough to
    // lose precision.
    const float roundTrip = seconds > 0.0f ? 2.0f * seconds : 1.0f;
    elapsed = std::fmod(elapsed + Engine::Time::DeltaTime(), roundTrip);
    if (rect != nullptr) {
        rect->SetAnchoredPosition(PositionAt(elapsed));
    }
}

} // namespace Glimmet

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/RectTransform.h"

#include <glm/glm.hpp>

namespace Glimmet {

// A moving picture for the help panel: moves its own UI rectangle from one
// anchored position to another and back, over and over, easing in and out
// at both ends, for as long as it is shown. Each showing starts again at
// `from`, so the gesture it shows is seen from its beginning.
class SlideLoop : public Engine::Behaviour {
public:
    // Set in the scene.
    glm::vec2 from{0.0f};
    glm::vec2 to{0.0f};
    float seconds = 1.0f; // one way

    // Where the picture stands after `elapsed` seconds of sliding.
    glm::vec2 PositionAt(float elapsed) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    Engine::RectTransform* rect = nullptr;
    float elapsed = 0.0f;
};

} // namespace Glimmet

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteId.h"

#include <vector>

namespace Glimmet {

// A flip-book in one UI image: shows sprites[n] for displayTime[n] seconds,
// in order, looping while its object is active; every enabling starts again
// at frame 0. At most one frame is advanced per engine frame: time left over
// stays in sumTime and shortens the next frame.
class KomaAnimation : public Engine::Behaviour {
public:
    // Set in the scene: at least one sprite, and at least as many display
    // times (seconds) as sprites.
    Engine::Ref<Engine::Image> imageScreen;
    std::vector<Engine::SpriteId> sprites;
    std::vector<float> displayTime;

    bool isPlayAnimation = false;
    int nowFrame = 0;
    float sumTime = 0.0f;

    void AnimStart();
    void AnimStop() { isPlayAnimation = false; }

protected:
    void Awake() override;
    void OnEnable() override { AnimStart(); }
    void OnDisable() override { isPlayAnimation = false; }
    void Update() override;

private:
    void ShowFrame();
};

} // namespace Glimmet

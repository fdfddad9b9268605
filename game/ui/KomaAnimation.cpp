#include "game/ui/KomaAnimation.h"

#include "engine/core/Throw.h"
#include "engine/core/Time.h"

#include <cstddef>
#include <stdexcept>

namespace Glimmet {

void KomaAnimation::Awake()
{
    if (sprites.empty() || displayTime.size() < sprites.size()) {
        Engine::Throw(std::logic_error("KomaAnimation needs a sprite and a display time for every frame"));
    }
    isPlayAnimation = false;
    nowFrame = 0;
    ShowFrame();
}

void KomaAnimation::AnimStart()
{
    nowFrame = 0;
    sumTime = 0.0f;
    isPlayAnimation = true;
    ShowFrame();
}

void KomaAnimation::Update()
{
    // A short table (refused at Awake) stops here rather than read past it.
    const auto frame = static_cast<std::size_t>(nowFrame);
    if (!isPlayAnimation || frame >= sprites.size() || frame >= displayTime.size()) {
        return;
    }
    sumTime += Engine::Time::DeltaTime();
    const float shown = displayTime[frame];
    if (sumTime > shown) {
        sumTime -= shown;
        ++nowFrame;
        if (nowFrame >= static_cast<int>(sprites.size())) {
            nowFrame = 0;
        }
        ShowFrame();
    }
}

void KomaAnimation::ShowFrame()
{
    if (imageScreen && !sprites.empty()) {
        imageScreen->SetSprite(sprites[static_cast<std::size_t>(nowFrame)]);
    }
}

} // namespace Glimmet

#include "game/framework/gui/SplashBlocker.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Throw.h"
#include "engine/platform/Splash.h"
#include "engine/ui/Image.h"

#include <stdexcept>

namespace Orvane::GUI {

void SplashBlocker::Awake()
{
    if (GetSceneObject().GetComponent<Engine::Image>() == nullptr) {
        Engine::Throw(std::logic_error("SplashBlocker needs an Image on its own object"));
    }
}

// The first test is made at start, in the same frame; then once a frame.
void SplashBlocker::Start() { waiting = !TryScheduleRemoval(); }

void SplashBlocker::Update()
{
    if (waiting) {
        waiting = !TryScheduleRemoval();
    }
}

bool SplashBlocker::TryScheduleRemoval()
{
    if (!Engine::Splash::IsFinished()) {
        return false;
    }
    GetScene().Destroy(GetSceneObject(), delayTime);
    return true;
}

} // namespace Orvane::GUI

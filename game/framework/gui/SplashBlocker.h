#pragma once

#include "engine/core/Behaviour.h"

namespace Orvane::GUI {

// Keeps touches away from the UI while the engine's start-up splash is
// showing: the scene covers the screen with the image on this object, and
// the blocker removes its object delayTime seconds after the splash has
// finished. Needs an Engine::Image on its own object.
class SplashBlocker : public Engine::Behaviour {
public:
    // Set in the scene: seconds the blocker stays after the splash.
    float delayTime = 0.0f;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // Schedules the removal once the splash has finished; true when it did.
    bool TryScheduleRemoval();

    bool waiting = false;
};

} // namespace Orvane::GUI

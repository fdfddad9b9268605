#pragma once

#include "engine/core/Behaviour.h"

namespace Glimmet {

// The game program's start-up shortcuts (screenshots, quick looks): at its
// creation step it sets the shuffle count; at its start step, after the
// scene controller has entered the title state, with enterGame it presses
// start for the player: the game state is entered as the start button
// enters it. Made after the rest of the scene.
class LaunchShortcut : public Engine::Behaviour {
public:
    // Set by the program before the scene loads.
    bool enterGame = false;
    // The shuffle count; 0 keeps the settings' own.
    int shuffleCount = 0;

    LaunchShortcut();

protected:
    void Awake() override;
    void Start() override;
};

} // namespace Glimmet

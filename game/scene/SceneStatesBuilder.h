#pragma once

#include "game/scene/GameSceneObjects.h"
#include "game/scene/ScreenValues.h"

#include "engine/core/Scene.h"

namespace Glimmet {

// The scene's state machine: the objects SceneTitle and SceneGame with the
// two states, given their screen roots and the one mask they share (the
// title state shows it, the game state hides it), and SceneController,
// which enters the title state at its start step.
//
// Built after the screens: each state hides its root in its creation step,
// and everything on the screens has woken by then, so every receiver there
// registers when the scene loads.
class SceneStatesBuilder {
public:
    SceneStatesBuilder() = delete;

    // Needs titleScreen, stateMask, titleSoundToggle, shuffleCountSelector,
    // startButton, gameScreen and panelComplete of built. debugLog: the
    // controller's log switch (ScreenValues::DEBUG_LOG unless a program or
    // test chooses otherwise).
    static Orvane::Scenes::SceneController& Build(Engine::Scene& scene, const GameSceneObjects& built,
                                                  bool debugLog);
};

} // namespace Glimmet

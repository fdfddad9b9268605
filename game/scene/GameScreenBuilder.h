#pragma once

#include "game/scene/GameSceneObjects.h"

#include "engine/core/Scene.h"

namespace Glimmet {

// The game screen, under built.uiRoot (layout in ScreenValues):
//
//   GameScreen          the game state's root
//     Clock             a chip at the top middle with the timer icon and
//                       the label TimeCounter (TimeCounter)
//     Counters          above the banner strip: ShuffleChip and MoveChip,
//                       each an icon and a label, ShuffleCounter
//                       (ShuffleCounter) and RotationCounter (RotationCounter)
//     PauseButton       round buttons in the top corners: PauseButton at
//     HintButton        the left, HintButton and HelpButton at the right
//     HelpButton        (each broadcasts its panel's open event)
//     GaugeCanvas       the long-press gauge's canvas (built.gaugeCanvas),
//                       adopted from the touch controls, so it shows on
//                       this screen only
//
// Only the three buttons take touches: the cube and the space around it
// stay the finger's. The hint bar and the overlay panels are added to the
// root after these, so they draw over them.
class GameScreenBuilder {
public:
    static constexpr const char* ROOT_NAME = "GameScreen";

    GameScreenBuilder() = delete;

    // Needs uiRoot and gaugeCanvas of built; returns the screen's root.
    static Engine::SceneObject& Build(Engine::Scene& scene, const GameSceneObjects& built);

private:
    static void BuildClock(Engine::Scene& scene, Engine::SceneObject& root);
    static void BuildCounters(Engine::Scene& scene, Engine::SceneObject& root);
    static void BuildButtons(Engine::Scene& scene, Engine::SceneObject& root);
};

} // namespace Glimmet

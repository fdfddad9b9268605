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
//     GaugeCanvas       the long-press gauge's canvas (built.gaugeCanvas),
//                       adopted from the touch controls, so it shows on
//                       this screen only
//
// Nothing on it takes touches: the cube and the space around it stay the
// finger's. Room is left at the top for the pause, hint and help buttons
// and the hint bar. The overlay panels (UiParts::Panel) are added to the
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
};

} // namespace Glimmet

#pragma once

#include "game/scene/GameSceneObjects.h"
#include "game/ui/PanelHelp.h"

#include "engine/core/Scene.h"

namespace Glimmet {

// The help panel, on the game screen (layout and texts in PanelValues):
//
//   PanelHelp              PanelHelp; stays active, hears the help event
//     HelpPanel            the content, hidden until then
//       HelpMask           the dimming mask; a tap on it closes
//       Shadow, HelpCard   Heading "HOW TO PLAY", HelpCloseButton, and the rows
//                          HelpRow0..4, each a Picture and its Text: the
//                          drag (three stickers and a finger sliding across
//                          them, SlideLoop), the long press (a ring
//                          filling round the finger, KomaAnimation), looking around, the counters, hints
//
// Needs gameScreen of built; returns the panel.
class HelpPanelBuilder {
public:
    HelpPanelBuilder() = delete;

    static PanelHelp& Build(Engine::Scene& scene, const GameSceneObjects& built);

private:
    static void BuildDragPicture(Engine::Scene& scene, Engine::SceneObject& picture);
    static void BuildHoldPicture(Engine::Scene& scene, Engine::SceneObject& picture);
};

} // namespace Glimmet

#pragma once

#include "game/scene/GameSceneObjects.h"
#include "game/ui/PanelComplete.h"

#include "engine/core/Scene.h"

namespace Glimmet {

// The completion panel, on the game screen after everything else there so
// it covers it (UiParts::Panel; layout in ScreenValues):
//
//   PanelComplete          PanelComplete; stays active, hears completion
//     CompletePanel        the panel's content (target), hidden until then
//       CompleteMask       the full-screen dimming image; takes every touch
//                          and closes nothing (OutsideTap::Blocked)
//       Shadow, ResultCard a card over its shadow, with the TrophyBadge
//                          (its Trophy icon) and the labels ResultClearTime
//                          and ResultCounts
//       Congratulations    the heading, anchored at the top
//       OkButton           the accent pill, anchored at the bottom, Label
class CompletePanelBuilder {
public:
    CompletePanelBuilder() = delete;

    // Needs gameScreen of built.
    static PanelComplete& Build(Engine::Scene& scene, const GameSceneObjects& built);
};

} // namespace Glimmet

#pragma once

#include "game/scene/GameSceneObjects.h"
#include "game/ui/HintBars.h"

#include "engine/core/Scene.h"

namespace Glimmet {

// The pinned hint bar, on the game screen over the hint book (layout in
// PanelValues):
//
//   HintBars               HintBars; stays active
//     HintBar              the bar, anchored by its top edge at the top
//                          middle; shown in the game only
//       Hint0..6           an entry a step, only the pinned one shown: a
//                          chip with the pin icon, the step's number, its
//                          moves in one line (HintBook::PinnedLine) and
//                          HintBarCloseButton (HintBarCloseButton)
//
// Nothing is pinned at first, so the bar shows nothing until a step is.
// Needs gameScreen of built; returns the bars' component.
class HintBarBuilder {
public:
    HintBarBuilder() = delete;

    static HintBars& Build(Engine::Scene& scene, const GameSceneObjects& built);
};

} // namespace Glimmet

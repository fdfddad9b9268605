#pragma once

#include "game/hints/HintTypes.h"
#include "game/scene/GameSceneObjects.h"
#include "game/ui/PanelHint.h"

#include "engine/core/Scene.h"

namespace Glimmet {

// The hint book, on the game screen (its content from HintBook, layout in
// PanelValues):
//
//   PanelHint              PanelHint and its PanelPager; stays active
//     HintPanel            the content, hidden until the hint event
//       HintMask           the dimming mask; a tap on it closes
//       Shadow, HintCard   HomeButton and HintCloseButton in the top corners;
//                          the pages HintPage0..8, one shown at a time;
//                          PrevButton, the Indicators and NextButton below
//         HintPage0        the contents: Title, Notation and the page
//                          buttons PageButton1..8 (PageButton8: the other
//                          cube sizes)
//         HintPage1..7     a step each: Title, the Diagram (Top above
//                          Front, grey but for the stickers that matter,
//                          arrows where pieces travel), Lines, Sequence0..,
//                          and PinButton (HintPinButton, idHint = step - 1)
//         HintPage8        the 2×2×2 and the 4×4×4: their notes and the
//                          4×4×4's parity fixes
//
// Needs gameScreen of built; returns the panel.
class HintPanelBuilder {
public:
    HintPanelBuilder() = delete;

    static PanelHint& Build(Engine::Scene& scene, const GameSceneObjects& built);

private:
    static Engine::SceneObject& BuildPage(Engine::Scene& scene, Engine::SceneObject& card, int number,
                                          std::string_view title);
    static std::vector<Engine::Button*> BuildContents(Engine::Scene& scene, Engine::SceneObject& page,
                                                      const HintContents& contents);
    static void BuildStep(Engine::Scene& scene, Engine::SceneObject& page, const HintStep& step, int idHint);
    static void BuildOtherCubes(Engine::Scene& scene, Engine::SceneObject& page, const HintContents& contents);
    static void BuildDiagram(Engine::Scene& scene, Engine::SceneObject& page, const FaceDiagram& diagram);
    // Sequence rows from top down, their moves on one line or, for long
    // ones, wrapped on two; returns the y below the last.
    static float BuildSequences(Engine::Scene& scene, Engine::SceneObject& page, std::span<const HintSequence> rows,
                                float top, bool twoLines);
};

} // namespace Glimmet

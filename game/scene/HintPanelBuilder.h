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
//                          the pages HintPage0..9, one shown at a time;
//                          PrevButton, the Indicators and NextButton below
//         HintPage0        the contents: Heading, Notation and the page
//                          buttons PageButton1..9 in two columns
//         HintPage1..7     a step each: Heading, the Diagram (Top above
//                          Front, grey but for the stickers that matter,
//                          arrows where pieces travel), Lines, Sequence0..,
//                          and PinButton (HintPinButton, idHint = step - 1)
//         HintPage8, 9     the 2×2×2 and the 4×4×4: how the steps serve
//                          them, and the 4×4×4's two parity fixes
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
    static void BuildCubeNote(Engine::Scene& scene, Engine::SceneObject& page, const CubeNote& note);
    static void BuildDiagram(Engine::Scene& scene, Engine::SceneObject& page, const FaceDiagram& diagram);
    // Sequence rows from top down, their moves on one line or, for long
    // ones, wrapped on two; returns the y below the last.
    static float BuildSequences(Engine::Scene& scene, Engine::SceneObject& page, std::span<const HintSequence> rows,
                                float top, bool twoLines);
};

} // namespace Glimmet

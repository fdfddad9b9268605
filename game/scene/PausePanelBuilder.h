#pragma once

#include "game/scene/GameSceneObjects.h"
#include "game/ui/PanelPause.h"

#include "engine/core/Scene.h"

namespace Glimmet {

// The pause panel, on the game screen over the hint bar (layout in
// PanelValues):
//
//   PanelPause             PanelPause; stays active, hears the pause event
//     PausePanel           the content, hidden until then
//       PauseMask          the dimming mask; a tap on it closes (covered button)
//       Shadow, PauseCard  the card: SoundToggle, Heading "PAUSED",
//                          PauseCloseButton, ResumeButton, TitleButton ("BACK TO
//                          TITLE", which asks the dialog first), Note
//
// Needs gameScreen of built; returns the panel.
class PausePanelBuilder {
public:
    PausePanelBuilder() = delete;

    static PanelPause& Build(Engine::Scene& scene, const GameSceneObjects& built);
};

} // namespace Glimmet

#pragma once

#include "game/framework/gui/DialogWindow.h"
#include "game/scene/GameSceneObjects.h"

#include "engine/core/Scene.h"

namespace Glimmet {

// The confirmation dialog, over everything else on the UI canvas (made
// after the screens, under built.uiRoot; layout in PanelValues):
//
//   DialogWindow         Orvane::GUI::DialogWindow; stays active
//     Dialog             its dialog object, hidden until Show
//       DialogMask       a darker mask that takes every touch
//       Shadow, DialogCard
//                        Message, DialogCancelButton and DialogOkButton, each with its
//                        Label (the texts come with each Show)
//
// Needs uiRoot of built; returns the dialog.
class DialogBuilder {
public:
    DialogBuilder() = delete;

    static Orvane::GUI::DialogWindow& Build(Engine::Scene& scene, const GameSceneObjects& built);
};

} // namespace Glimmet

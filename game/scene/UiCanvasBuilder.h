#pragma once

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace Glimmet {

// The UI canvas the screens are built on, and the UI event system:
//
//   UICanvas         Canvas and CanvasScaler (UiParts::CanvasRoot: 1080x1920
//                    reference, width matched); drawn over the 3-D scene
//                    and over the touch controls' canvases; and
//                    Orvane::IPhoneXDetector, which insets UIRoot at the
//                    top and the bottom on screens taller than 16:9
//     StateMask      the mask of the title and game states: an invisible
//                    full-screen image under the screens that takes every
//                    touch the title's controls do not, so the cube cannot
//                    be played on the title screen
//     UIRoot         stretched over the canvas (inset on tall screens): the
//                    parent of every screen
//   EventSystem      Engine::EventSystem and Orvane::BroadcastInputModule
class UiCanvasBuilder {
public:
    static constexpr const char* CANVAS_NAME = "UICanvas";
    static constexpr const char* ROOT_NAME = "UIRoot";
    static constexpr const char* MASK_NAME = "StateMask";

    struct Built {
        Engine::SceneObject* uiRoot;
        Engine::SceneObject* stateMask;
    };

    UiCanvasBuilder() = delete;

    static Built Build(Engine::Scene& scene);
};

} // namespace Glimmet

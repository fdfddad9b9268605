#pragma once

#include "game/framework/events/ICubeCompleteHandler.h"
#include "game/framework/events/IGameSceneEntryHandler.h"
#include "game/framework/events/IHintBarCloseHandler.h"
#include "game/framework/events/IHintPanelCloseHandler.h"
#include "game/framework/events/IHintPanelOpenHandler.h"
#include "game/framework/events/IPinButtonClickHandler.h"
#include "game/framework/events/ITitleSceneEntryHandler.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

#include <glm/vec2.hpp>

#include <vector>

namespace Glimmet {

// The pinned hint bar. It shows in the game scene only (game-scene entry
// shows it, title-scene entry and the cube's completion hide it) and holds
// one entry per hint, of which only the pinned one is active: a pin click
// activates entry idHint and deactivates the others (all of them for an
// idHint outside the entries), a bar close deactivates them all and leaves
// the bar up. Hiding the bar unpins nothing, so the next game shows the
// same hint. While the hint panel is open the bar sits at upperPosition,
// after it closes at lowerPosition; it moves also while hidden.
//
// The component must not sit on hintBar or inside it: it keeps hearing
// events while the bar is hidden.
//
// Registers, at creation: IHintPanelOpenHandler, IHintPanelCloseHandler,
// ITitleSceneEntryHandler, IGameSceneEntryHandler, IPinButtonClickHandler,
// IHintBarCloseHandler, ICubeCompleteHandler.
class HintBars : public Engine::Behaviour,
                 public Orvane::IHintPanelOpenHandler,
                 public Orvane::IHintPanelCloseHandler,
                 public Orvane::ITitleSceneEntryHandler,
                 public Orvane::IGameSceneEntryHandler,
                 public Orvane::IPinButtonClickHandler,
                 public Orvane::IHintBarCloseHandler,
                 public Orvane::ICubeCompleteHandler {
public:
    // Anchored positions of the bar, relative to its anchors.
    static constexpr glm::vec2 upperPosition{0.0f, -72.0f};
    static constexpr glm::vec2 lowerPosition{0.0f, -175.0f};

    // Set by the scene description before it loads; entry n is hint n.
    Engine::Ref<Engine::SceneObject> hintBar;
    std::vector<Engine::Ref<Engine::SceneObject>> hints;

    void OnHintPanelOpen() override;
    void OnHintPanelClose() override;
    void OnTitleSceneEntry() override;
    void OnGameSceneEntry() override;
    void OnHintPinButtonClick(int idHint) override;
    void OnHintBarClose() override;
    void OnCubeComplete() override;

protected:
    void Awake() override;

private:
    // Activates entry idHint only; every entry off for one outside them.
    void ShowOnly(int idHint);

    Engine::Ref<Engine::RectTransform> rectHintBar;
};

} // namespace Glimmet

#pragma once

#include "game/framework/events/IHintPanelOpenHandler.h"
#include "game/ui/PanelBase.h"
#include "game/ui/PanelPager.h"

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

#include <vector>

namespace Glimmet {

// The hint book: opens on the hint-open event, always at page 0 (also when
// it is already open), and pages with the PanelPager on its own object. The
// home button shows page 0, page button k shows page k + 1. The close and
// covered buttons close it and then broadcast
// IHintPanelCloseHandler::OnHintPanelClose, once per close.
//
// Registers, at creation: IHintPanelOpenHandler.
class PanelHint : public PanelBase, public Orvane::IHintPanelOpenHandler {
public:
    static constexpr int DEFAULT_PAGE_BUTTON_COUNT = 7;

    // Set by the scene description before it loads; empty page-button
    // slots are passed over.
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::Button> homeButton;
    std::vector<Engine::Ref<Engine::Button>> pageButtons =
        std::vector<Engine::Ref<Engine::Button>>(DEFAULT_PAGE_BUTTON_COUNT);

    void OnHintPanelOpen() override;

protected:
    void DoAwake() override;

private:
    void OnPressCloseButton();
    void OnPressHomeButton();

    Engine::Ref<PanelPager> panelPager;
};

} // namespace Glimmet

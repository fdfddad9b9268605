#include "game/ui/HintBars.h"

#include "game/framework/BroadcastReceivers.h"

#include <cstddef>

namespace Glimmet {

namespace {

constexpr int NO_HINT = -1;

} // namespace

void HintBars::Awake()
{
    using Orvane::BroadcastReceivers;
    Engine::SceneObject& self = GetSceneObject();
    BroadcastReceivers::RegisterBroadcastReceiver<Orvane::IHintPanelOpenHandler>(self);
    BroadcastReceivers::RegisterBroadcastReceiver<Orvane::IHintPanelCloseHandler>(self);
    BroadcastReceivers::RegisterBroadcastReceiver<Orvane::ITitleSceneEntryHandler>(self);
    BroadcastReceivers::RegisterBroadcastReceiver<Orvane::IGameSceneEntryHandler>(self);
    BroadcastReceivers::RegisterBroadcastReceiver<Orvane::IPinButtonClickHandler>(self);
    BroadcastReceivers::RegisterBroadcastReceiver<Orvane::IHintBarCloseHandler>(self);
    BroadcastReceivers::RegisterBroadcastReceiver<Orvane::ICubeCompleteHandler>(self);
    hintBar->SetActive(false);
    rectHintBar = hintBar->GetComponent<Engine::RectTransform>();
}

void HintBars::OnHintPanelOpen() { rectHintBar->SetAnchoredPosition(upperPosition); }

void HintBars::OnHintPanelClose() { rectHintBar->SetAnchoredPosition(lowerPosition); }

void HintBars::OnTitleSceneEntry() { hintBar->SetActive(false); }

void HintBars::OnGameSceneEntry() { hintBar->SetActive(true); }

void HintBars::OnHintPinButtonClick(int idHint) { ShowOnly(idHint); }

void HintBars::OnHintBarClose() { ShowOnly(NO_HINT); }

void HintBars::OnCubeComplete() { hintBar->SetActive(false); }

void HintBars::ShowOnly(int idHint)
{
    for (std::size_t n = 0; n < hints.size(); ++n) {
        if (Engine::SceneObject* entry = hints[n].Get()) {
            entry->SetActive(static_cast<int>(n) == idHint);
        }
    }
}

} // namespace Glimmet

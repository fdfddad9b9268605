#include "game/ui/PanelComplete.h"

#include "game/flow/DataManager.h"
#include "game/flow/SceneTitle.h"
#include "game/framework/BroadcastReceivers.h"
#include "game/framework/RequestState.h"
#include "game/ui/ResultText.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/RectTransform.h"

namespace Glimmet {

void PanelComplete::DoAwake()
{
    okButton->OnClick().AddListener(*this, [this] { OnPressOkButton(); });
    Orvane::BroadcastReceivers::RegisterBroadcastReceiver<Orvane::ICubeCompleteHandler>(GetSceneObject());
    imageMaskAlpha = imageMask->Color().w;
    okButtonPositionY = okButton->GetRectTransform()->AnchoredPosition().y;
    textCongraturationsPositionY = textCongraturations->GetRectTransform()->AnchoredPosition().y;
}

void PanelComplete::OnCubeComplete() { Show(); }

void PanelComplete::OnShow()
{
    const DataManager& data = *DataManager::Instance();
    labelCounts->SetText(ResultText::Counts(data.ShuffleCount(), data.RotationCount()));
    labelClearTime->SetText(ResultText::ClearTime(data.ClearTime()));
    StartEntryAnimation();
}

void PanelComplete::StartEntryAnimation()
{
    StopPendingAnimation();
    const glm::vec4 color = imageMask->Color();
    imageMask->SetColor({color.x, color.y, color.z, 0.0f});
    pending[0] = Engine::UITweens::Alpha(*imageMask, 0.0f, imageMaskAlpha, MASK_FADE_SECONDS)
                     .SetEase(Engine::Ease::Linear);

    Engine::RectTransform& heading = *textCongraturations->GetRectTransform();
    Engine::RectTransform& ok = *okButton->GetRectTransform();
    heading.SetAnchoredPosition({0.0f, HEADING_START_Y});
    ok.SetAnchoredPosition({0.0f, OK_BUTTON_START_Y});

    Engine::SceneObject& headingObject = textCongraturations->GetSceneObject();
    // The calls belong to the heading's object; the panel and the button
    // are checked too, since either could be gone by then.
    const Engine::Ref<PanelComplete> self(this);
    const Engine::Ref<Engine::RectTransform> headingRect(&heading);
    const Engine::Ref<Engine::RectTransform> okRect(&ok);
    pending[1] = Engine::Tweens::DelayedCall(headingObject, HEADING_DELAY, [this, self, headingRect] {
        if (Engine::RectTransform* rect = headingRect.Get(); rect != nullptr && self) {
            pending[3] = Engine::UITweens::AnchoredY(*rect, HEADING_START_Y, textCongraturationsPositionY,
                                                     SPRING_SECONDS)
                             .SetEase(Engine::Ease::Spring);
        }
    });
    pending[2] = Engine::Tweens::DelayedCall(headingObject, OK_BUTTON_DELAY, [this, self, okRect] {
        if (Engine::RectTransform* rect = okRect.Get(); rect != nullptr && self) {
            pending[4] =
                Engine::UITweens::AnchoredY(*rect, OK_BUTTON_START_Y, okButtonPositionY, SPRING_SECONDS)
                    .SetEase(Engine::Ease::Spring);
        }
    });
}

void PanelComplete::StopPendingAnimation()
{
    for (const Engine::TweenHandle& handle : pending) {
        handle.Kill();
    }
}

void PanelComplete::OnPressOkButton()
{
    Hide();
    Orvane::Scenes::RequestState(SceneTitle::Instance());
}

} // namespace Glimmet

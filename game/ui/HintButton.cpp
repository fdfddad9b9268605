#include "game/ui/HintButton.h"

#include "game/framework/Broadcast.h"
#include "game/framework/events/IHintPanelOpenHandler.h"
#include "game/ui/OwnButton.h"

namespace Glimmet {

void HintButton::Awake()
{
    hintButton = OwnButton::Listen(*this, [this] { OnPressHintButton(); });
}

void HintButton::OnPressHintButton() { Orvane::Broadcast(&Orvane::IHintPanelOpenHandler::OnHintPanelOpen); }

} // namespace Glimmet

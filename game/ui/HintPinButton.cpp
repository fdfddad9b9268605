#include "game/ui/HintPinButton.h"

#include "game/framework/Broadcast.h"
#include "game/framework/events/IPinButtonClickHandler.h"
#include "game/ui/OwnButton.h"

namespace Glimmet {

void HintPinButton::Awake()
{
    button = OwnButton::Listen(*this, [this] { OnPressButton(); });
}

void HintPinButton::OnPressButton()
{
    Orvane::Broadcast(&Orvane::IPinButtonClickHandler::OnHintPinButtonClick, idHint);
}

} // namespace Glimmet

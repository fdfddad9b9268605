#include "game/ui/HintBarCloseButton.h"

#include "game/framework/Broadcast.h"
#include "game/framework/events/IHintBarCloseHandler.h"
#include "game/ui/OwnButton.h"

namespace Glimmet {

void HintBarCloseButton::Awake()
{
    button = OwnButton::Listen(*this, [this] { OnPressButton(); });
}

void HintBarCloseButton::OnPressButton() { Orvane::Broadcast(&Orvane::IHintBarCloseHandler::OnHintBarClose); }

} // namespace Glimmet

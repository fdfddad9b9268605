#include "game/ui/HelpButton.h"

#include "game/framework/Broadcast.h"
#include "game/framework/events/IHelpPanelOpenHandler.h"
#include "game/ui/OwnButton.h"

namespace Glimmet {

void HelpButton::Awake()
{
    helpButton = OwnButton::Listen(*this, [this] { OnPressHelpButton(); });
}

void HelpButton::OnPressHelpButton() { Orvane::Broadcast(&Orvane::IHelpPanelOpenHandler::OnHelpPanelOpen); }

} // namespace Glimmet

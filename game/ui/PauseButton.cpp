#include "game/ui/PauseButton.h"

#include "game/framework/Broadcast.h"
#include "game/framework/events/IPausePanelOpenHandler.h"
#include "game/ui/OwnButton.h"

namespace Glimmet {

void PauseButton::Awake()
{
    pauseButton = OwnButton::Listen(*this, [this] { OnPressPauseButton(); });
}

void PauseButton::OnPressPauseButton() { Orvane::Broadcast(&::IPausePanelOpenHandler::OnPausePanelOpen); }

} // namespace Glimmet

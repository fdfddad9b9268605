/*
 * Turns each click on the object's Button into a broadcast and plays nothing itself.
 */
#include "game/audio/ButtonClickSound.h"

#include "game/framework/Broadcast.h"
#include "game/framework/events/IUIElementTouchHandler.h"

#include "engine/core/SceneObject.h"

namespace Glimmet {

void ButtonClickSound::Awake()
{
    // The Button must already be on the object here.
    button = GetSceneObject().GetComponent<Engine::Button>();
    button->OnClick().AddListener(
        *this, [this] { Orvane::Broadcast(&Orvane::IUIElementTouchHandler::OnUIElementTouch, type); });
}

} // namespace Glimmet

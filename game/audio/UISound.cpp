/*
 * Turns a UI press into a sound: the touch type becomes the index into audioClips, and
 * SoundPlayback applies the sound setting and skips empty slots.
 */
#include "game/audio/UISound.h"

#include "game/audio/SoundPlayback.h"
#include "game/framework/BroadcastReceivers.h"

#include "engine/core/SceneObject.h"

#include <cstddef>

namespace Glimmet {

void UISound::Awake()
{
    Orvane::BroadcastReceivers::RegisterBroadcastReceiver<Orvane::IUIElementTouchHandler>(GetSceneObject());
    audioSource = &SoundPlayback::RequireSource(GetSceneObject(), "UISound");
}

void UISound::OnUIElementTouch(Orvane::UIElementTouchType type)
{
    SoundPlayback::PlayIfSoundOn(audioSource.Get(), audioClips, static_cast<std::size_t>(type));
}

} // namespace Glimmet

/*
 * Maps the axis of a starting turn to a clip and leaves the decision to play to SoundPlayback.
 */
#include "game/audio/BlockRotationSound.h"

#include "game/audio/SoundPlayback.h"
#include "game/framework/BroadcastReceivers.h"

#include "engine/core/SceneObject.h"

#include <cstddef>

namespace Glimmet {

void BlockRotationSound::Awake()
{
    // Throws when the source is missing, so the object isn't registered without one.
    audioSource = &SoundPlayback::RequireSource(GetSceneObject(), "BlockRotationSound");
    Orvane::BroadcastReceivers::RegisterBroadcastReceiver<Orvane::IBlockRotationStartHandler>(GetSceneObject());
}

void BlockRotationSound::OnBlockRotationStart(RotationVector axis)
{
    SoundPlayback::PlayIfSoundOn(audioSource.Get(), sounds, static_cast<std::size_t>(axis));
}

} // namespace Glimmet

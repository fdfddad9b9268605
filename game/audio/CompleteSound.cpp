/*
 * Plays one clip on completion, through the same helper as the turn sounds.
 */
#include "game/audio/CompleteSound.h"

#include "game/audio/SoundPlayback.h"
#include "game/framework/BroadcastReceivers.h"

#include "engine/core/SceneObject.h"

namespace Glimmet {

void CompleteSound::Awake()
{
    Orvane::BroadcastReceivers::RegisterBroadcastReceiver<Orvane::ICubeCompleteHandler>(GetSceneObject());
    audioSource = &SoundPlayback::RequireSource(GetSceneObject(), "CompleteSound");
}

// Wraps the single clip as a one-element span without copying it, hence index 0.
void CompleteSound::OnCubeComplete() { SoundPlayback::PlayIfSoundOn(audioSource.Get(), {&audioClip, 1}, 0); }

} // namespace Glimmet

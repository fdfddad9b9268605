#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"

#include <memory>
#include <span>
#include <string_view>

namespace Glimmet {

// What the sound players share: the audio source on their own object,
// which they fetch at creation, and the one way they play.
namespace SoundPlayback {

// The AudioSource on object; std::logic_error naming the player when there
// is none (a player without its source is a scene fault).
Engine::AudioSource& RequireSource(Engine::SceneObject& object, std::string_view player);

// Starts clips[index] once on source, over whatever still plays, when the
// player's setting has sound on at this moment (DataManager::IsSoundOn; no
// DataManager reads as off). An index outside clips, an empty slot and an
// absent source play nothing.
void PlayIfSoundOn(Engine::AudioSource* source, std::span<const std::shared_ptr<const Engine::AudioClip>> clips,
                   std::size_t index);

} // namespace SoundPlayback

} // namespace Glimmet

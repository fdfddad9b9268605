/*
 * Shared by the sound components: RequireSource runs once at creation and fails loudly,
 * PlayIfSoundOn runs per event and gives up silently.
 */
#include "game/audio/SoundPlayback.h"

#include "engine/core/Throw.h"
#include "game/flow/DataManager.h"

#include <stdexcept>
#include <string>

namespace Glimmet::SoundPlayback {

Engine::AudioSource& RequireSource(Engine::SceneObject& object, std::string_view player)
{
    auto* source = object.GetComponent<Engine::AudioSource>();
    if (source == nullptr) {
        Engine::Throw(std::logic_error(std::string(player) + " on " + object.Name() +
                                       " needs an AudioSource on the same object"));
    }
    return *source;
}

void PlayIfSoundOn(Engine::AudioSource* source, std::span<const std::shared_ptr<const Engine::AudioClip>> clips,
                   std::size_t index)
{
    // Settings are looked up per call, so a changed sound setting applies from the next sound.
    // With six clips, index 6 is already refused.
    const DataManager* settings = DataManager::Instance();
    if (source == nullptr || settings == nullptr || !settings->IsSoundOn() || index >= clips.size()) {
        return;
    }
    source->PlayOneShot(clips[index]);
}

} // namespace Glimmet::SoundPlayback

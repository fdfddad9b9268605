#pragma once

#include "game/framework/events/ICubeCompleteHandler.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>

namespace Glimmet {

// The completion sound: when the cube is solved (ICubeCompleteHandler),
// plays audioClip on the AudioSource of its own object, while sound is on.
//
// Creation step: registers its object for ICubeCompleteHandler, then
// fetches the AudioSource (required).
class CompleteSound : public Engine::Behaviour, public Orvane::ICubeCompleteHandler {
public:
    // Set by the scene before it loads; empty plays nothing.
    std::shared_ptr<const Engine::AudioClip> audioClip;

    void OnCubeComplete() override;

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::AudioSource> audioSource;
};

} // namespace Glimmet

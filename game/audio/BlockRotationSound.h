#pragma once

#include "game/cube/model/CubeTypes.h"
#include "game/framework/events/IBlockRotationStartHandler.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <array>
#include <memory>

namespace Glimmet {

// The turn sound: when an animated layer turn starts
// (IBlockRotationStartHandler), plays the clip of its axis on the
// AudioSource of its own object, while sound is on. Whole-cube turns and
// the shuffle's moves send no start, so they are silent.
//
// Creation step: fetches the AudioSource (required), then registers its
// object for IBlockRotationStartHandler.
class BlockRotationSound : public Engine::Behaviour, public Orvane::IBlockRotationStartHandler {
public:
    // Indexed by RotationVector (Up 0 … Back 5); set by the scene before it
    // loads, empty slots play nothing.
    std::array<std::shared_ptr<const Engine::AudioClip>, 6> sounds{};

    void OnBlockRotationStart(RotationVector axis) override;

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::AudioSource> audioSource;
};

} // namespace Glimmet

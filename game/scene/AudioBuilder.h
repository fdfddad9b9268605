#pragma once

#include "game/audio/BlockRotationSound.h"
#include "game/audio/CompleteSound.h"
#include "game/audio/UISound.h"

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace Glimmet {

// The sound players, each on an object of its own with its AudioSource
// (volumes in AudioValues), and their clips, made here by SoundSynth at the
// rate of the process's mixer:
//
//   BlockRotationSound   BlockRotationSound, the six turn clicks by axis
//   CompleteSound        CompleteSound, the solve chord
//   UISound              UISound, the Ok and Cancel ticks
class AudioBuilder {
public:
    struct Built {
        Engine::Ref<BlockRotationSound> blockRotationSound;
        Engine::Ref<CompleteSound> completeSound;
        Engine::Ref<UISound> uiSound;
    };

    AudioBuilder() = delete;

    static Built Build(Engine::Scene& scene);
};

} // namespace Glimmet

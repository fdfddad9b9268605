#include "game/scene/AudioBuilder.h"

#include "game/audio/SoundSynth.h"
#include "game/scene/AudioValues.h"
#include "game/scene/NamedObject.h"

#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"

#include <cstddef>

namespace Glimmet {

namespace {

// A player of class Player on a new object of the same name, over its source.
template <class Player>
Player& AddPlayer(Engine::Scene& scene, const char* name, float volume)
{
    Engine::SceneObject& object = NamedObject(scene, name);
    object.AddComponent<Engine::AudioSource>().SetVolume(volume);
    return object.AddComponent<Player>();
}

} // namespace

AudioBuilder::Built AudioBuilder::Build(Engine::Scene& scene)
{
    const SoundSynth synth(Engine::AudioOutput::Default().GetMixer().SampleRate());

    auto& turns = AddPlayer<BlockRotationSound>(scene, "BlockRotationSound", AudioValues::TURN_VOLUME);
    for (std::size_t axis = 0; axis < turns.sounds.size(); ++axis) {
        turns.sounds[axis] = synth.TurnClick(static_cast<RotationVector>(axis));
    }
    auto& complete = AddPlayer<CompleteSound>(scene, "CompleteSound", AudioValues::COMPLETE_VOLUME);
    complete.audioClip = synth.SolveChord();
    auto& ui = AddPlayer<UISound>(scene, "UISound", AudioValues::UI_VOLUME);
    ui.audioClips = {synth.UiTick(Orvane::UIElementTouchType::Ok), synth.UiTick(Orvane::UIElementTouchType::Cancel)};
    return {&turns, &complete, &ui};
}

} // namespace Glimmet

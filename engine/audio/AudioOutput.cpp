#include "engine/audio/AudioOutput.h"

#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Log.h"

#include <utility>

namespace Engine {

AudioOutput& AudioOutput::Default()
{
    static AudioOutput output;
    return output;
}

AudioOutput::AudioOutput(int sampleRate, int channels) : mixer(sampleRate, channels) {}

AudioOutput::~AudioOutput() { SetDevice(nullptr); }

bool AudioOutput::SetDevice(std::unique_ptr<AudioDevice> newDevice)
{
    if (device != nullptr) {
        device->Close();
        device.reset();
    }
    if (newDevice == nullptr) {
        return false;
    }
    if (newDevice->Open(mixer)) {
        device = std::move(newDevice);
        return true;
    }
    Logger::Default().Notice("No sound device found; the game plays silently.");
    device = std::make_unique<NullAudioDevice>();
    device->Open(mixer);
    return false;
}

void AudioOutput::Play(std::shared_ptr<const AudioClip> clip, float volume)
{
    if (clip == nullptr || device == nullptr || !device->IsOpen()) {
        return;
    }
    device->OnPlay(*clip, volume);
    mixer.Play(std::move(clip), volume);
}

void AudioOutput::Update(float deltaSeconds)
{
    if (device != nullptr && device->IsOpen()) {
        device->Update(deltaSeconds);
    }
}

} // namespace Engine

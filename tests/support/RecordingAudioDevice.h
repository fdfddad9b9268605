#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/audio/NullAudioDevice.h"

#include <cstdint>
#include <string>
#include <vector>

namespace TestSupport {

// The null device with the frame of each play: it keeps the mixer's time as
// NullAudioDevice does (it is one inside) and records every clip started
// while open, with its volume and Engine::Time::FrameCount() at the start.
class RecordingAudioDevice final : public Engine::AudioDevice {
public:
    struct Play {
        std::string clipName;
        float volume;
        std::uint64_t frame;
    };

    bool Open(Engine::Mixer& mixer) override { return silence.Open(mixer); }
    void Close() override { silence.Close(); }
    bool IsOpen() const override { return silence.IsOpen(); }
    void Update(float deltaSeconds) override { silence.Update(deltaSeconds); }
    void OnPlay(const Engine::AudioClip& clip, float volume) override;

    // Every clip started while open, oldest first.
    const std::vector<Play>& Plays() const { return plays; }
    // The names of those clips, in order.
    std::vector<std::string> ClipNames() const;
    void Clear() { plays.clear(); }

private:
    Engine::NullAudioDevice silence;
    std::vector<Play> plays;
};

} // namespace TestSupport

#pragma once

#include "engine/audio/AudioClip.h"

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

namespace Engine {

// Sums the clips that are playing (voices) into an interleaved float output
// at a fixed sample rate and channel count. Each voice plays its clip once
// from the start, scaled by its volume, and ends after the clip's length;
// voices overlap freely. Clips at another rate are resampled linearly; mono
// clips feed both output channels, stereo clips are averaged for mono output.
//
// Main thread only: the game starts voices and the device pulls samples on
// the same thread, once per frame, so nothing is locked.
class Mixer {
public:
    static constexpr int DefaultSampleRate = 48000;
    // Past this many voices the oldest is cut to make room for the new one.
    static constexpr std::size_t MaxVoices = 32;

    // Throws std::invalid_argument unless channels is 1 or 2 and the sample
    // rate is positive.
    explicit Mixer(int sampleRate = DefaultSampleRate, int channels = 2);

    int SampleRate() const { return sampleRate; }
    int Channels() const { return channels; }

    // Starts the clip from its beginning. An empty clip plays nothing.
    void Play(std::shared_ptr<const AudioClip> clip, float volume);
    std::size_t VoiceCount() const { return voices.size(); }
    void StopAll() { voices.clear(); }

    // Up to this level the sum passes unchanged; above it Limit bends it
    // smoothly towards 1, so a single clip mixed under it is untouched.
    static constexpr float LimiterKnee = 0.8f;

    // Fills `out` (whole frames of interleaved samples; otherwise
    // std::invalid_argument) with the next stretch of the mix, each summed
    // sample passed through Limit so that loud overlaps stay within [-1, 1]
    // without the flat tops of a hard clip. Voices that reach their end are
    // dropped.
    void Mix(std::span<float> out);
    // The soft limiter: the identity up to LimiterKnee in magnitude, then a
    // tanh curve that meets it with the same slope and approaches ±1; odd,
    // strictly increasing (until float rounding reaches 1, near a sum of
    // 2.4), never beyond [-1, 1]. NaN reads as silence.
    static float Limit(float sample);
    // Moves every voice on by this many output frames without rendering, for
    // outputs that play nothing but must keep time.
    void Skip(std::size_t frameCount);

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        double position; // in frames of the clip
        double step;     // clip frames per output frame
        float volume;
    };

    void MixVoice(Voice& voice, std::span<float> out) const;
    void DropFinished();

    int sampleRate;
    int channels;
    std::vector<Voice> voices;
};

} // namespace Engine

#include "engine/audio/Mixer.h"

#include "engine/core/Throw.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace Engine {

Mixer::Mixer(int rate, int channelCount) : sampleRate(rate), channels(channelCount)
{
    if (channels != 1 && channels != 2) {
        Throw(std::invalid_argument("Mixer: channels must be 1 or 2"));
    }
    if (sampleRate <= 0) {
        Throw(std::invalid_argument("Mixer: the sample rate must be positive"));
    }
    voices.reserve(MaxVoices);
}

void Mixer::Play(std::shared_ptr<const AudioClip> clip, float volume)
{
    if (clip == nullptr || clip->FrameCount() == 0) {
        return;
    }
    if (voices.size() >= MaxVoices) {
        voices.erase(voices.begin());
    }
    const double step = static_cast<double>(clip->SampleRate()) / sampleRate;
    const float gain = volume > 0.0f ? volume : 0.0f; // NaN too
    voices.push_back({std::move(clip), 0.0, step, gain});
}

void Mixer::Mix(std::span<float> out)
{
    if (out.size() % static_cast<std::size_t>(channels) != 0) {
        Throw(std::invalid_argument("Mixer::Mix: the buffer is not a whole number of frames"));
    }
    std::fill(out.begin(), out.end(), 0.0f);
    for (Voice& voice : voices) {
        MixVoice(voice, out);
    }
    for (float& sample : out) {
        sample = Limit(sample);
    }
    DropFinished();
}

float Mixer::Limit(float sample)
{
    if (std::isnan(sample)) {
        return 0.0f;
    }
    const float magnitude = std::fabs(sample);
    if (magnitude <= LimiterKnee) {
        return sample;
    }
    constexpr float width = 1.0f - LimiterKnee;
    const float bent = LimiterKnee + width * std::tanh((magnitude - LimiterKnee) / width);
    return std::copysign(std::min(bent, 1.0f), sample);
}

void Mixer::MixVoice(Voice& voice, std::span<float> out) const
{
    const AudioClip& clip = *voice.clip;
    const std::size_t clipFrames = clip.FrameCount();
    const std::size_t outFrames = out.size() / static_cast<std::size_t>(channels);
    for (std::size_t frame = 0; frame < outFrames; ++frame) {
        if (voice.position >= static_cast<double>(clipFrames)) {
            return;
        }
        const auto index = static_cast<std::size_t>(voice.position);
        const auto fraction = static_cast<float>(voice.position - static_cast<double>(index));
        const std::size_t next = std::min(index + 1, clipFrames - 1);
        auto channelAt = [&](int channel) {
            const float a = clip.Sample(index, channel);
            return a + (clip.Sample(next, channel) - a) * fraction;
        };
        const float left = channelAt(0);
        const float right = clip.Channels() == 2 ? channelAt(1) : left;
        float* target = &out[frame * static_cast<std::size_t>(channels)];
        if (channels == 2) {
            target[0] += left * voice.volume;
            target[1] += right * voice.volume;
        } else {
            target[0] += 0.5f * (left + right) * voice.volume;
        }
        voice.position += voice.step;
    }
}

void Mixer::Skip(std::size_t frameCount)
{
    for (Voice& voice : voices) {
        voice.position += voice.step * static_cast<double>(frameCount);
    }
    DropFinished();
}

void Mixer::DropFinished()
{
    std::erase_if(voices, [](const Voice& voice) {
        return voice.position >= static_cast<double>(voice.clip->FrameCount());
    });
}

} // namespace Engine

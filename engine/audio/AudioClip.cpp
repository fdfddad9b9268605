#include "engine/audio/AudioClip.h"

#include "engine/core/Throw.h"

#include <stdexcept>
#include <utility>

namespace Engine {

AudioClip::AudioClip(std::string clipName, int rate, int channelCount, std::vector<float> pcm)
    : name(std::move(clipName)), sampleRate(rate), channels(channelCount), samples(std::move(pcm))
{
    if (channels != 1 && channels != 2) {
        Throw(std::invalid_argument("AudioClip " + name + ": channels must be 1 or 2"));
    }
    if (sampleRate <= 0) {
        Throw(std::invalid_argument("AudioClip " + name + ": the sample rate must be positive"));
    }
    if (samples.size() % static_cast<std::size_t>(channels) != 0) {
        Throw(std::invalid_argument("AudioClip " + name + ": the samples are not a whole number of frames"));
    }
}

std::shared_ptr<const AudioClip> AudioClip::FromFloat(std::string name, int sampleRate, int channels,
                                                      std::vector<float> samples)
{
    return std::make_shared<const AudioClip>(std::move(name), sampleRate, channels, std::move(samples));
}

std::shared_ptr<const AudioClip> AudioClip::FromPcm16(std::string name, int sampleRate, int channels,
                                                      std::span<const std::int16_t> samples)
{
    std::vector<float> converted;
    converted.reserve(samples.size());
    for (const std::int16_t sample : samples) {
        converted.push_back(static_cast<float>(sample) / 32768.0f);
    }
    return FromFloat(std::move(name), sampleRate, channels, std::move(converted));
}

} // namespace Engine

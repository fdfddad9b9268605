#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <vector>

namespace {

using Engine::AudioClip;
using Engine::Mixer;

constexpr int Rate = 1000; // small numbers keep frame counts readable

std::shared_ptr<const AudioClip> Constant(const char* name, float value, std::size_t frames, int rate = Rate)
{
    return AudioClip::FromFloat(name, rate, 1, std::vector<float>(frames, value));
}

// Mixes `frames` stereo frames and returns the left channel.
std::vector<float> MixLeft(Mixer& mixer, std::size_t frames)
{
    std::vector<float> out(frames * 2, 123.0f); // stale contents must be replaced
    mixer.Mix(out);
    std::vector<float> left;
    for (std::size_t i = 0; i < frames; ++i) {
        EXPECT_EQ(out[2 * i], out[2 * i + 1]) << "a mono clip feeds both channels";
        left.push_back(out[2 * i]);
    }
    return left;
}

TEST(MixerTest, OverlappingClipsAreSummedAndEachEndsAfterItsLength)
{
    Mixer mixer(Rate, 2);
    mixer.Play(Constant("long", 0.25f, 10), 1.0f);
    EXPECT_EQ(MixLeft(mixer, 4), std::vector<float>(4, 0.25f));

    mixer.Play(Constant("short", 0.5f, 3), 1.0f); // starts while "long" still plays
    EXPECT_EQ(mixer.VoiceCount(), 2u);
    EXPECT_EQ(MixLeft(mixer, 8), (std::vector<float>{0.75f, 0.75f, 0.75f, 0.25f, 0.25f, 0.25f, 0.0f, 0.0f}));
    EXPECT_EQ(mixer.VoiceCount(), 0u) << "finished voices are dropped";
}

TEST(MixerTest, VolumeScalesAndLoudOverlapsAreLimitedInsteadOfWrapping)
{
    Mixer mixer(Rate, 2);
    mixer.Play(Constant("a", 0.8f, 4), 0.5f);
    EXPECT_FLOAT_EQ(MixLeft(mixer, 1)[0], 0.4f) << "under the knee the sum passes unchanged";
    mixer.Play(Constant("b", 0.8f, 4), 1.0f);
    mixer.Play(Constant("c", -0.9f, 1), 0.0f);
    const float loud = MixLeft(mixer, 1)[0]; // 1.2 summed
    EXPECT_GT(loud, 0.9f);
    EXPECT_LT(loud, 1.0f);
    mixer.Play(Constant("d", -1.0f, 4), 2.0f);
    EXPECT_FLOAT_EQ(MixLeft(mixer, 1)[0], -0.8f) << "the knee itself passes unchanged";
}

// Many loud clips at once: every sample of the mix stays within [-1, 1],
// and the mix still follows the sum's shape instead of flattening at the top.
TEST(MixerTest, ManyLoudOverlapsStayInRangeAndKeepTheirShape)
{
    constexpr std::size_t frames = 400;
    Mixer mixer(Rate, 2);
    for (int voice = 0; voice < 12; ++voice) {
        std::vector<float> sine(frames);
        for (std::size_t i = 0; i < frames; ++i) {
            sine[i] = 0.95f * static_cast<float>(std::sin(0.01 * (voice + 3) * static_cast<double>(i) + voice));
        }
        mixer.Play(AudioClip::FromFloat("sine", Rate, 1, std::move(sine)), 1.0f);
    }
    const std::vector<float> mix = MixLeft(mixer, frames);
    for (float sample : mix) {
        ASSERT_LE(std::fabs(sample), 1.0f);
    }

    // A rising sum of two ramps up to 1.6: the mix rises with it at every
    // step, equal to the sum until the knee, and never reaches 1.
    Mixer ramps(Rate, 2);
    std::vector<float> ramp(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        ramp[i] = 0.8f * static_cast<float>(i) / static_cast<float>(frames - 1);
    }
    for (int voice = 0; voice < 2; ++voice) {
        ramps.Play(AudioClip::FromFloat("ramp", Rate, 1, ramp), 1.0f);
    }
    const std::vector<float> rising = MixLeft(ramps, frames);
    for (std::size_t i = 1; i < frames; ++i) {
        ASSERT_GT(rising[i], rising[i - 1]) << "frame " << i << ": no flat top";
        ASSERT_LT(rising[i], 1.0f);
        if (2.0f * ramp[i] <= Mixer::LimiterKnee) {
            ASSERT_FLOAT_EQ(rising[i], 2.0f * ramp[i]);
        }
    }
    EXPECT_GT(rising.back(), 0.99f) << "the loudest sum comes close to full scale";
    EXPECT_LT(Mixer::Limit(2.0f), 1.0f);
}

TEST(MixerTest, TheLimiterIsOddAndReadsNaNAsSilence)
{
    for (float x : {0.3f, 0.7f, 1.5f, 8.0f, 100.0f}) {
        EXPECT_FLOAT_EQ(Mixer::Limit(-x), -Mixer::Limit(x)) << x;
    }
    EXPECT_EQ(Mixer::Limit(std::numeric_limits<float>::quiet_NaN()), 0.0f);
    EXPECT_EQ(Mixer::Limit(std::numeric_limits<float>::infinity()), 1.0f);
}

TEST(MixerTest, StereoClipsKeepTheirChannelsAndAreAveragedForMonoOutput)
{
    auto stereo = AudioClip::FromFloat("stereo", Rate, 2, {0.2f, -0.6f, 0.2f, -0.6f});
    Mixer stereoMixer(Rate, 2);
    stereoMixer.Play(stereo, 1.0f);
    std::vector<float> out(4);
    stereoMixer.Mix(out);
    EXPECT_EQ(out, (std::vector<float>{0.2f, -0.6f, 0.2f, -0.6f}));

    Mixer monoMixer(Rate, 1);
    monoMixer.Play(stereo, 1.0f);
    std::vector<float> mono(2);
    monoMixer.Mix(mono);
    EXPECT_FLOAT_EQ(mono[0], -0.2f);
}

TEST(MixerTest, ClipsAtAnotherRateAreResampledAndLastTheirLengthInTime)
{
    Mixer mixer(2 * Rate, 2);
    mixer.Play(AudioClip::FromFloat("ramp", Rate, 1, {0.0f, 0.5f, 1.0f, 1.0f}), 1.0f);
    const float full = Mixer::Limit(1.0f); // over the limiter's knee
    EXPECT_EQ(MixLeft(mixer, 10), (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f, full, full, full, full, 0, 0}));
}

TEST(MixerTest, SkipKeepsTimeWithoutRendering)
{
    Mixer mixer(Rate, 2);
    mixer.Play(Constant("clip", 0.5f, 10), 1.0f);
    mixer.Skip(9);
    EXPECT_EQ(MixLeft(mixer, 2), (std::vector<float>{0.5f, 0.0f}));
}

TEST(MixerTest, PastTheVoiceLimitTheOldestIsCut)
{
    Mixer mixer(Rate, 2);
    mixer.Play(Constant("oldest", 0.5f, 10), 1.0f);
    for (std::size_t i = 1; i < Mixer::MaxVoices; ++i) {
        mixer.Play(Constant("quiet", 0.0f, 10), 1.0f);
    }
    EXPECT_EQ(MixLeft(mixer, 1)[0], 0.5f);
    mixer.Play(Constant("newest", 0.0f, 10), 1.0f);
    EXPECT_EQ(mixer.VoiceCount(), Mixer::MaxVoices);
    EXPECT_EQ(MixLeft(mixer, 1)[0], 0.0f);
}

TEST(MixerTest, RejectsBuffersOfPartialFrames)
{
    Mixer mixer(Rate, 2);
    std::vector<float> out(3);
    EXPECT_THROW(mixer.Mix(out), std::invalid_argument);
}

TEST(AudioClipTest, Pcm16IsScaledToFloatsAndFramesAreCounted)
{
    const std::vector<std::int16_t> pcm{0, 16384, -32768, 32767};
    auto clip = AudioClip::FromPcm16("pcm", 8000, 2, pcm);
    EXPECT_EQ(clip->FrameCount(), 2u);
    EXPECT_DOUBLE_EQ(clip->LengthSeconds(), 2.0 / 8000.0);
    EXPECT_EQ(clip->Sample(0, 1), 0.5f);
    EXPECT_EQ(clip->Sample(1, 0), -1.0f);
    EXPECT_LT(clip->Sample(1, 1), 1.0f);
    EXPECT_EQ(clip->Name(), "pcm");
}

struct BadClipCase {
    int sampleRate;
    int channels;
    std::size_t samples;
};

void PrintTo(const BadClipCase& c, std::ostream* out)
{
    *out << c.samples << " samples, " << c.channels << " channels at " << c.sampleRate << " Hz";
}

class BadClipTest : public ::testing::TestWithParam<BadClipCase> {};

TEST_P(BadClipTest, IsRefused)
{
    EXPECT_THROW(AudioClip("bad", GetParam().sampleRate, GetParam().channels,
                           std::vector<float>(GetParam().samples)),
                 std::invalid_argument);
}

INSTANTIATE_TEST_SUITE_P(Clips, BadClipTest,
                         ::testing::Values(BadClipCase{44100, 0, 4}, BadClipCase{44100, 3, 6},
                                           BadClipCase{0, 1, 4}, BadClipCase{44100, 2, 5}));

} // namespace

#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Engine::AudioClip;
using Engine::AudioOutput;
using Engine::AudioSource;
using Engine::NullAudioDevice;

std::shared_ptr<const AudioClip> Tone(const char* name, float seconds)
{
    const int rate = Engine::Mixer::DefaultSampleRate;
    return AudioClip::FromFloat(name, rate, 1, std::vector<float>(static_cast<std::size_t>(seconds * rate), 0.1f));
}

// A source on a loaded scene, playing through the process's output.
class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() : source(scene.CreateObject("Speaker").AddComponent<AudioSource>()) { scene.Load(); }
    ~AudioSourceTest() override
    {
        output.SetDevice(nullptr);
        output.GetMixer().StopAll();
    }

    NullAudioDevice& UseNullDevice()
    {
        auto device = std::make_unique<NullAudioDevice>();
        NullAudioDevice& ref = *device;
        output.SetDevice(std::move(device));
        return ref;
    }

    AudioOutput& output = AudioOutput::Default();
    Engine::Scene scene;
    AudioSource& source;
};

TEST_F(AudioSourceTest, OneShotsOverlapAndTheNullDeviceRecordsThem)
{
    NullAudioDevice& device = UseNullDevice();
    source.SetVolume(0.5f);
    source.PlayOneShot(Tone("turn", 0.3f));
    output.Update(0.1f);
    source.PlayOneShot(Tone("complete", 0.3f), 0.5f);

    ASSERT_EQ(device.Plays().size(), 2u);
    EXPECT_EQ(device.Plays()[0].clipName, "turn");
    EXPECT_FLOAT_EQ(device.Plays()[0].volume, 0.5f);
    EXPECT_EQ(device.Plays()[1].clipName, "complete");
    EXPECT_FLOAT_EQ(device.Plays()[1].volume, 0.25f);
    EXPECT_EQ(output.GetMixer().VoiceCount(), 2u) << "the second does not cut off the first";

    output.Update(0.25f); // 0.35 s: the first clip is over
    EXPECT_EQ(output.GetMixer().VoiceCount(), 1u);
    output.Update(0.1f);
    EXPECT_EQ(output.GetMixer().VoiceCount(), 0u);
}

TEST_F(AudioSourceTest, NoDeviceMeansSilenceNotACrash)
{
    output.SetDevice(nullptr);
    source.PlayOneShot(Tone("turn", 0.3f));
    output.Update(0.016f);
    EXPECT_EQ(output.GetMixer().VoiceCount(), 0u) << "nothing is left waiting in the mixer";
    std::vector<float> out(64, 1.0f);
    output.GetMixer().Mix(out);
    EXPECT_EQ(out, std::vector<float>(64, 0.0f));
}

// An output that never opens, like a machine without a sound card.
class MissingDevice final : public Engine::AudioDevice {
public:
    bool Open(Engine::Mixer&) override { return false; }
    void Close() override {}
    bool IsOpen() const override { return false; }
    void Update(float) override { ADD_FAILURE() << "a device that did not open is never updated"; }
};

TEST_F(AudioSourceTest, ADeviceThatDoesNotOpenFallsBackToTheNullDevice)
{
    Engine::LogCapture capture;
    // A release build's log is off: the player still hears why there is no sound, once, as a notice.
    Engine::Logger::Default().SetEnabled(false);
    EXPECT_FALSE(output.SetDevice(std::make_unique<MissingDevice>()));
    auto* fallback = dynamic_cast<NullAudioDevice*>(output.Device());
    ASSERT_NE(fallback, nullptr);
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].type, Engine::LogType::Message);
    EXPECT_EQ(capture.Entries()[0].text, "No sound device found; the game plays silently.");

    source.PlayOneShot(Tone("ok", 0.1f));
    output.Update(0.2f);
    EXPECT_EQ(fallback->Plays().size(), 1u);
    EXPECT_EQ(output.GetMixer().VoiceCount(), 0u);
}

TEST_F(AudioSourceTest, EmptyClipsAndHiddenSourcesPlayNothing)
{
    NullAudioDevice& device = UseNullDevice();
    source.PlayOneShot(nullptr); // an unset clip slot
    source.GetSceneObject().SetActive(false);
    source.PlayOneShot(Tone("hidden", 0.1f));
    EXPECT_TRUE(device.Plays().empty());
    EXPECT_EQ(output.GetMixer().VoiceCount(), 0u);
}

} // namespace

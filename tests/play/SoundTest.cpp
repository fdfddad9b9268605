// The play driver's sound output: a recording null device, so a headless
// game can check what it played.

#include "tests/play/PlayDriver.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using PlayTest::PlayDriver;

// A tenth of a second of a quiet constant, at the mixer's rate.
std::shared_ptr<const Engine::AudioClip> Beep()
{
    const int rate = Engine::Mixer::DefaultSampleRate;
    return Engine::AudioClip::FromFloat("beep", rate, 1, std::vector<float>(static_cast<std::size_t>(rate / 10), 0.1f));
}

TEST(PlaySound, TheDriverHearsAClipPlayedThroughASourceInTheSceneAndKeepsTheMixersTime)
{
    {
        PlayDriver driver;
        auto& source = Engine::Scene::Current()->CreateObject("Speaker").AddComponent<Engine::AudioSource>();
        source.SetVolume(0.5f);
        driver.Step(3);
        source.PlayOneShot(Beep(), 0.5f);

        ASSERT_EQ(driver.Sounds().Plays().size(), 1u);
        const TestSupport::RecordingAudioDevice::Play& play = driver.Sounds().Plays()[0];
        EXPECT_EQ(play.clipName, "beep");
        EXPECT_FLOAT_EQ(play.volume, 0.25f);
        EXPECT_EQ(play.frame, Engine::Time::FrameCount());
        Engine::Mixer& mixer = Engine::AudioOutput::Default().GetMixer();
        EXPECT_EQ(mixer.VoiceCount(), 1u);
        driver.Step(5); // 0.083 s
        EXPECT_EQ(mixer.VoiceCount(), 1u) << "still playing";
        driver.Step(2); // 0.117 s
        EXPECT_EQ(mixer.VoiceCount(), 0u) << "the clip has ended, as if heard";
    }
    EXPECT_EQ(Engine::AudioOutput::Default().Device(), nullptr) << "the driver takes its device away at the end";
}

} // namespace

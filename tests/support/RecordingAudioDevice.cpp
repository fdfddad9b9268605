#include "tests/support/RecordingAudioDevice.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"

namespace TestSupport {

void RecordingAudioDevice::OnPlay(const Engine::AudioClip& clip, float volume)
{
    if (IsOpen()) {
        plays.push_back({clip.Name(), volume, Engine::Time::FrameCount()});
    }
}

std::vector<std::string> RecordingAudioDevice::ClipNames() const
{
    std::vector<std::string> names;
    for (const Play& play : plays) {
        names.push_back(play.clipName);
    }
    return names;
}

} // namespace TestSupport

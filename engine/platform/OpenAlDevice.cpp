#include "engine/platform/OpenAlDevice.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/core/Throw.h"
#include "engine/platform/QuietStderr.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine {

struct OpenAlDevice::State {
    Mixer* mixer = nullptr;
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    ALuint source = 0;
    std::vector<ALuint> buffers;
    ALenum format = AL_FORMAT_STEREO16;
};

OpenAlDevice::OpenAlDevice(int buffers, int frames) : bufferCount(buffers), framesPerBuffer(frames)
{
    if (buffers < 2 || frames < 64) {
        Throw(std::invalid_argument("OpenAlDevice: needs at least 2 buffers of 64 frames"));
    }
}

OpenAlDevice::~OpenAlDevice() { Close(); }

bool OpenAlDevice::Open(Mixer& mixer)
{
    Close();
    auto opened = std::make_unique<State>();
    opened->mixer = &mixer;
    {
        // Without a sound card the libraries below list every device they
        // tried; the caller's one notice says what it means for the game.
        QuietStderr quiet;
        opened->device = alcOpenDevice(nullptr);
        if (opened->device == nullptr) {
            return false;
        }
        opened->context = alcCreateContext(opened->device, nullptr);
    }
    if (opened->context == nullptr || alcMakeContextCurrent(opened->context) != ALC_TRUE) {
        if (opened->context != nullptr) {
            alcDestroyContext(opened->context);
        }
        alcCloseDevice(opened->device);
        return false;
    }
    opened->format = mixer.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    alGenSources(1, &opened->source);
    opened->buffers.resize(static_cast<std::size_t>(bufferCount));
    alGenBuffers(bufferCount, opened->buffers.data());
    if (alGetError() != AL_NO_ERROR) {
        Logger::Default().LogError("OpenAlDevice: cannot make a source and its buffers");
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(opened->context);
        alcCloseDevice(opened->device);
        return false;
    }
    state = std::move(opened);
    for (ALuint buffer : state->buffers) {
        Fill(buffer);
    }
    alSourceQueueBuffers(state->source, bufferCount, state->buffers.data());
    alSourcePlay(state->source);
    return true;
}

void OpenAlDevice::Close()
{
    if (state == nullptr) {
        return;
    }
    alSourceStop(state->source);
    alSourcei(state->source, AL_BUFFER, 0);
    alDeleteSources(1, &state->source);
    alDeleteBuffers(static_cast<ALsizei>(state->buffers.size()), state->buffers.data());
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(state->context);
    alcCloseDevice(state->device);
    state.reset();
}

void OpenAlDevice::Fill(unsigned buffer)
{
    const std::size_t count = static_cast<std::size_t>(framesPerBuffer) * static_cast<std::size_t>(state->mixer->Channels());
    mixed.resize(count);
    samples.resize(count);
    state->mixer->Mix(mixed);
    std::transform(mixed.begin(), mixed.end(), samples.begin(), [](float sample) {
        return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
    });
    alBufferData(buffer, state->format, samples.data(), static_cast<ALsizei>(count * sizeof(std::int16_t)),
                 state->mixer->SampleRate());
}

void OpenAlDevice::Update(float /*deltaSeconds*/)
{
    if (state == nullptr) {
        return;
    }
    ALint processed = 0;
    alGetSourcei(state->source, AL_BUFFERS_PROCESSED, &processed);
    for (ALint i = 0; i < processed; ++i) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(state->source, 1, &buffer);
        Fill(buffer);
        alSourceQueueBuffers(state->source, 1, &buffer);
    }
    ALint playing = 0;
    alGetSourcei(state->source, AL_SOURCE_STATE, &playing);
    if (playing != AL_PLAYING) {
        alSourcePlay(state->source);
    }
}

} // namespace Engine

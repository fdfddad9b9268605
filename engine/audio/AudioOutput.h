#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/Mixer.h"

#include <memory>

namespace Engine {

// Joins the mixer to the sound output. The process has one (Default), which
// audio sources play through; the platform picks its device at start-up and
// the frame loop calls Update once per frame. Main thread only.
//
// Without a device, or after a device failed to open and the null device took
// its place, the game is silent and nothing fails: plays with no device are
// dropped rather than left in the mixer, where nothing would ever end them.
class AudioOutput {
public:
    static AudioOutput& Default();

    explicit AudioOutput(int sampleRate = Mixer::DefaultSampleRate, int channels = 2);
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // Closes the current device and opens this one. When it cannot open, one
    // notice says the game plays silently (log switch or not) and a
    // NullAudioDevice is used instead; returns
    // whether the given device opened. nullptr leaves no device at all.
    bool SetDevice(std::unique_ptr<AudioDevice> device);
    AudioDevice* Device() const { return device.get(); }

    Mixer& GetMixer() { return mixer; }

    // Starts the clip once, mixed over the clips still playing.
    void Play(std::shared_ptr<const AudioClip> clip, float volume);

    // Once per frame: the device takes what it needs from the mixer.
    void Update(float deltaSeconds);

private:
    Mixer mixer;
    std::unique_ptr<AudioDevice> device;
};

} // namespace Engine

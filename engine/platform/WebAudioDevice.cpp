#include "engine/platform/WebAudioDevice.h"

#include "engine/audio/Mixer.h"

#include <emscripten.h>

#include <cstddef>

// The page side: Module.glimmetAudio holds the context and the queue's
// clock (start, the context time the queue began at, and queued, the frames
// handed over since).

// The listeners on the gestures browsers accept for starting sound
// (touchstart is not one of them): the first makes the context, at the
// mixer's rate when the browser allows it (otherwise at its own, and Web
// Audio resamples), running at once since a gesture made it; until then
// there is none, and the page starts sooner without one. Later gestures
// resume a context that is not running. One listener suspends it while the
// page is hidden; only a context that was running then is resumed when it
// shows again: one still waiting for a gesture would be refused (and warned
// about).
EM_JS(int, glimmet_audio_open, (int rate, int channels), {
    if (!window.AudioContext) return 0;
    Module["glimmetAudio"] = {context: null, rate: rate, channels: channels, start: 0, queued: 0};
    if (!Module["glimmetAudioResume"]) {
        Module["glimmetAudioResume"] = function() {
            var audio = Module["glimmetAudio"];
            if (!audio || document.hidden) return;
            if (!audio.context) {
                try {
                    audio.context = new AudioContext({latencyHint: "interactive", sampleRate: audio.rate});
                } catch (error) {
                    try {
                        audio.context = new AudioContext();
                    } catch (again) {
                        delete Module["glimmetAudio"]; // no sound after all
                        return;
                    }
                }
            }
            if (audio.context.state !== "running" && audio.context.state !== "closed") audio.context.resume();
        };
        ["touchend", "pointerup", "click", "keydown"].forEach(function(type) {
            window.addEventListener(type, Module["glimmetAudioResume"], true);
        });
        document.addEventListener("visibilitychange", function() {
            var audio = Module["glimmetAudio"];
            if (!audio || !audio.context) return;
            if (document.hidden) {
                if (audio.context.state === "running") {
                    audio.suspendedWhileHidden = true;
                    audio.context.suspend();
                }
            } else if (audio.suspendedWhileHidden) {
                audio.suspendedWhileHidden = false;
                if (audio.context.state !== "closed") audio.context.resume();
            }
        });
    }
    return 1;
});

// How many buffers of `frames` to queue now to be `lead` seconds ahead; none
// while the context is not running. A queue that ran dry, or has not begun
// (a new context's clock reads 0 and runs on while buffers are made), starts
// again a little ahead of the present, never at it.
EM_JS(int, glimmet_audio_wanted, (int frames, double lead), {
    var audio = Module["glimmetAudio"];
    if (!audio || !audio.context || audio.context.state !== "running") return 0;
    var now = audio.context.currentTime;
    var end = audio.start + audio.queued / audio.rate;
    if (end <= now) {
        audio.start = now + 0.02;
        audio.queued = 0;
        end = audio.start;
    }
    return Math.max(0, Math.ceil((now + lead - end) * audio.rate / frames));
});

// Plays `frames` samples of each channel, one channel after the other,
// right after those queued before (or just ahead of the clock when those
// have all played). Each channel is one copy, not a loop.
EM_JS(void, glimmet_audio_queue, (const float* samples, int frames), {
    var audio = Module["glimmetAudio"];
    var channels = audio.channels;
    var buffer = audio.context.createBuffer(channels, frames, audio.rate);
    var first = samples >> 2;
    for (var channel = 0; channel < channels; ++channel) {
        var start = first + channel * frames;
        buffer.getChannelData(channel).set(HEAPF32.subarray(start, start + frames));
    }
    var source = audio.context.createBufferSource();
    source.buffer = buffer;
    source.connect(audio.context.destination);
    // A queue that ran dry while this buffer was mixed (a slow frame) starts
    // again a little ahead, as in glimmet_audio_wanted: never in the past.
    var now = audio.context.currentTime;
    if (audio.start + audio.queued / audio.rate < now) {
        audio.start = now + 0.02;
        audio.queued = 0;
    }
    source.start(audio.start + audio.queued / audio.rate);
    audio.queued += frames;
});

EM_JS(void, glimmet_audio_close, (), {
    var audio = Module["glimmetAudio"];
    if (!audio) return;
    delete Module["glimmetAudio"];
    if (audio.context) audio.context.close();
});

// 0 without a device, then running, suspended (also while no gesture has
// made the context yet), closed, interrupted (Safari).
EM_JS(int, glimmet_audio_state, (), {
    var audio = Module["glimmetAudio"];
    if (!audio) return 0;
    if (!audio.context) return 2;
    var state = audio.context.state;
    return state === "running" ? 1 : state === "suspended" ? 2 : state === "closed" ? 3 : 4;
});

namespace Engine {

WebAudioDevice::~WebAudioDevice() { Close(); }

bool WebAudioDevice::Open(Mixer& output)
{
    Close();
    if (glimmet_audio_open(output.SampleRate(), output.Channels()) == 0) {
        return false;
    }
    mixer = &output;
    mixed.resize(static_cast<std::size_t>(FramesPerBuffer) * static_cast<std::size_t>(output.Channels()));
    planar.resize(mixed.size());
    return true;
}

void WebAudioDevice::Close()
{
    if (mixer == nullptr) {
        return;
    }
    glimmet_audio_close();
    mixer = nullptr;
}

void WebAudioDevice::Update(float /*deltaSeconds*/)
{
    // While nothing sounds no buffer is made (and the page is not asked):
    // the queue runs out, and the next sound starts just ahead of the
    // context's clock.
    if (mixer == nullptr || mixer->VoiceCount() == 0) {
        return;
    }
    const auto channels = static_cast<std::size_t>(mixer->Channels());
    const auto frames = static_cast<std::size_t>(FramesPerBuffer);
    for (int wanted = glimmet_audio_wanted(FramesPerBuffer, LeadSeconds); wanted > 0; --wanted) {
        mixer->Mix(mixed);
        // Interleaved from the mixer, one channel after the other for the page.
        for (std::size_t frame = 0; frame < frames; ++frame) {
            for (std::size_t channel = 0; channel < channels; ++channel) {
                planar[channel * frames + frame] = mixed[frame * channels + channel];
            }
        }
        glimmet_audio_queue(planar.data(), FramesPerBuffer);
    }
}

std::string WebAudioDevice::State()
{
    static const char* const names[] = {"none", "running", "suspended", "closed", "interrupted"};
    return names[glimmet_audio_state()];
}

} // namespace Engine

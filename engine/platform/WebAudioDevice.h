#pragma once

#include "engine/audio/AudioDevice.h"

#include <string>
#include <vector>

namespace Engine {

// The mixer's output in the browser, straight through Web Audio: one
// AudioContext at the mixer's rate, and a queue of short AudioBuffers, each
// played by its own AudioBufferSourceNode starting exactly where the one
// before it ends. Update mixes as many buffers as keep the queue about
// LeadSeconds ahead of the context's clock; after a stall (a long frame, a
// tab in the background) the queue starts afresh from the present, so late
// sound is dropped rather than played late.
//
// The context is made on the first touchend, pointerup, click or keydown
// (browsers play nothing before a gesture anyway) and resumed on later ones
// when it is not running; until then, and while it is suspended, nothing is
// mixed (State() reads "suspended"). While the page is hidden
// (visibilitychange) the context is suspended, and resumed when the page
// shows again if it was running before. Open fails, and AudioOutput
// falls back to the null device, in a browser without Web Audio.
class WebAudioDevice final : public AudioDevice {
public:
    static constexpr int FramesPerBuffer = 1024;
    static constexpr double LeadSeconds = 0.1;

    ~WebAudioDevice() override;

    bool Open(Mixer& mixer) override;
    void Close() override;
    bool IsOpen() const override { return mixer != nullptr; }
    void Update(float deltaSeconds) override;

    // The context's state: "running", "suspended" (also before the first
    // gesture made it), "closed", or "none" without an open device.
    static std::string State();

private:
    Mixer* mixer = nullptr;
    std::vector<float> mixed;  // interleaved, as the mixer writes it
    std::vector<float> planar; // each channel in turn, as the page copies it
};

} // namespace Engine

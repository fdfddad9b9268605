#pragma once

#include <optional>
#include <string_view>

namespace Engine {

// How many samples a window's frames are multisampled with, by what its GPU
// can afford. A renderer that rasterises on the CPU (GL_RENDERER naming
// llvmpipe, softpipe, SwiftShader, ...) pays for every sample in fill time,
// so it draws without; any other starts at Preferred. Then, while frames
// run long (more than half of a block of BlockFrames drawn frames took over
// SlowFrameSeconds of work), the count halves: 4, 2, then none. It
// never rises again, so it cannot flap between two counts; a count forced
// by the player (--msaa) never changes. Plain logic, no GL: the window asks
// it and makes its framebuffer to match.
class MultisampleChoice {
public:
    static constexpr int Preferred = 4;
    // Frames at the start, and just after a drop, that are not judged: they
    // compile shaders, bake atlases and make framebuffers.
    static constexpr int SettleFrames = 30;
    static constexpr int BlockFrames = 30;
    // Two frames of 60 a second missed in three: well past what a display's
    // wait for its next refresh adds to a frame that keeps up.
    static constexpr float SlowFrameSeconds = 1.0f / 40.0f;

    // `forced`: the count the player asked for (0, 2, 4 or 8).
    MultisampleChoice(std::string_view rendererName, std::optional<int> forced);

    // Whether GL_RENDERER names a renderer that rasterises on the CPU.
    static bool IsSoftwareRenderer(std::string_view rendererName);

    int Samples() const { return samples; }
    // Why the count is what it is, for the log: "forced", "software
    // renderer", "preferred" or "frames ran long".
    const char* Reason() const { return reason; }

    // One drawn frame took `seconds` of work (not the wait before the next
    // frame). True when that lowered Samples().
    bool Observe(float seconds);

private:
    int samples;
    bool fixed;
    const char* reason;
    int framesToSettle = SettleFrames;
    int framesInBlock = 0;
    int slowInBlock = 0;
};

} // namespace Engine

#pragma once

#include "engine/platform/App.h"
#include "engine/platform/AppOptions.h"
#include "engine/render/Bitmap.h"

#include <cstdint>
#include <memory>

namespace Engine {

class Scene;

// The game drawn with no window and no display server (Mesa's EGL
// surfaceless platform) into a framebuffer of the options' size (540x960 by
// default) with 4 samples (or as many as the options force), stepped with a
// fixed frame time: screenshots in tests and for docs. No sound.
//
// LoseContext and RestoreContext do to it what a browser may do to a page's
// WebGL context: the GL context is destroyed, frames run on undrawn, and a
// new, empty context takes its place.
class OffscreenApp final : public App {
public:
    static constexpr float FrameSeconds = 1.0f / 60.0f;

    // Throws std::runtime_error when there is no EGL or GL context to be had.
    OffscreenApp(Scene& scene, AppOptions options);
    ~OffscreenApp() override;

    // One frame of FrameSeconds, drawn unless the context is lost.
    void Step();
    void StepFrames(int count);
    // The last frame drawn; std::logic_error while the context is lost.
    Bitmap Capture() const;

    // Destroys the GL context and reports it lost (GlContext); nothing is
    // drawn until RestoreContext. Does nothing while it is lost.
    void LoseContext();
    // A new GL context and framebuffer, reported as restored; the next Step
    // draws with everything made again. Throws std::runtime_error when no
    // context can be had. Does nothing unless the context is lost.
    void RestoreContext();
    // Frames drawn so far.
    std::uint64_t FramesDrawn() const;

    // Runs the frame limit, then writes the screenshot if one was asked for.
    int Run() override;

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
    AppOptions options;
};

} // namespace Engine

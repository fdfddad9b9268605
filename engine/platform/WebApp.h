#pragma once

#include "engine/platform/App.h"
#include "engine/platform/AppOptions.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace Engine {

class Scene;
class DrawingLoop;

// The game in the browser: a WebGL2 context on the page's #canvas made
// through emscripten/html5.h, one frame per animation frame (the browser's
// own pacing; Time::TargetFrameRate() below 60 skips animation frames).
//
// - The canvas's backing store is sized every frame to its CSS size times
//   the device pixel ratio, so drawing is sharp on phones.
// - Touches come from a listener of our own on the canvas (EM_JS), which
//   prevents their default so the browser neither scrolls, zooms nor makes
//   up mouse events; a touchcancel, which cannot be cancelled, asks for
//   nothing. The
//   mouse (desktop browsers) is the single finger: a press on
//   the canvas, then moves and the release anywhere on the page, so a drag
//   that leaves the canvas still ends. A frame that saw touches ignores the
//   mouse.
// - A lost WebGL context (webglcontextlost, its default prevented so that
//   the browser may restore it) is reported to GlContext: the game runs on
//   undrawn until webglcontextrestored, when DrawingLoop makes its GL
//   objects again.
// - Sound goes to Web Audio through WebAudioDevice.
// - The page's loading screen is the splash: the page is told when the
//   first frame is drawn, and Splash reads as finished only after that, once
//   the page reports the screen gone.
// - window.glimmet answers Probe queries (see web/page.js).
class WebApp final : public App {
public:
    WebApp(Scene& scene, AppOptions options);
    ~WebApp() override;

    // Hands the frame loop to the browser. Returns only when the platform is
    // unusable (no WebGL2), with 1; otherwise the page runs on after main.
    // The app and its scene must therefore never be destroyed.
    int Run() override;

    struct PointerEvent {
        enum class Kind { Down, Move, Up, Cancel } kind;
        int id;
        glm::vec2 position; // engine pixels, origin at the bottom left
    };

private:
    static int AnimationFrame(double time, void* app);
    void RunFrame();
    void FlushMouse();

    Scene& scene;
    AppOptions options;
    std::unique_ptr<DrawingLoop> loop;
    int context = 0; // the WebGL context's handle
    std::vector<PointerEvent> mouseEvents; // this frame's, sent unless touches came too
    bool touchedThisFrame = false;
    // The canvas in device pixels, measured again after the page reports
    // that it may have changed size.
    glm::ivec2 pixels{1};
    bool sizeChanged = true;
    int activeTouches = 0;
    bool firstFrameReported = false;
    int framesPerStep = 1;  // animation frames per game frame
    int framesSkipped = 0;
    double previousMilliseconds = 0.0;

    friend struct WebAppCallbacks;
};

} // namespace Engine

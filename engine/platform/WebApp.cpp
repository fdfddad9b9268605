#include "engine/platform/WebApp.h"

#include "engine/audio/AudioOutput.h"
#include "engine/core/Log.h"
#include "engine/core/LoggedCall.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/DrawingLoop.h"
#include "engine/platform/Probe.h"
#include "engine/platform/Splash.h"
#include "engine/platform/WebAdService.h"
#include "engine/platform/WebAudioDevice.h"
#include "engine/render/Gl.h"
#include "engine/render/GlContext.h"
#include "engine/render/MultisampleChoice.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <string>

extern "C" EMSCRIPTEN_KEEPALIVE void glimmet_web_mouse(void* app, int kind, float x, float y);
extern "C" EMSCRIPTEN_KEEPALIVE void glimmet_web_back();
extern "C" EMSCRIPTEN_KEEPALIVE void glimmet_web_resized(void* app);
extern "C" EMSCRIPTEN_KEEPALIVE void glimmet_web_touch(void* app, int kind, int id, int x, int y);
extern "C" EMSCRIPTEN_KEEPALIVE void glimmet_web_context(void* app, int restored);

// The mouse: a left press on the canvas, then its moves and its release on
// the whole page, in canvas pixels from the bottom left. kind: 0 down,
// 1 move, 2 up.
EM_JS(void, glimmet_listen_to_mouse, (const char* canvasId, void* app), {
    var canvas = document.getElementById(UTF8ToString(canvasId));
    var pressed = false;
    var send = function(kind, event) {
        var rect = canvas.getBoundingClientRect();
        if (!(rect.width > 0 && rect.height > 0)) return;
        var x = (event.clientX - rect.left) * canvas.width / rect.width;
        var y = canvas.height - (event.clientY - rect.top) * canvas.height / rect.height;
        _glimmet_web_mouse(app, kind, x, y);
    };
    canvas.addEventListener("mousedown", function(event) {
        if (event.button !== 0) return;
        pressed = true;
        send(0, event);
    });
    window.addEventListener("mousemove", function(event) {
        if (pressed) send(1, event);
    });
    window.addEventListener("mouseup", function(event) {
        if (event.button !== 0 || !pressed) return;
        pressed = false;
        send(2, event);
    });
});

// Touches on the canvas: each changed finger of an event (in the order of
// their identifiers), at whole CSS pixels from the canvas's top left.
// kind: 0 start, 1 move, 2 end, 3 cancel. No scrolling, zooming or
// emulated mouse events follow; a touchcancel cannot be cancelled (the
// browser warns of every try). The context's loss is prevented from being
// final, so that the browser may give it back. html5.h's callbacks would do
// the same with a general event record and its runtime in the download.
EM_JS(void, glimmet_listen_to_canvas, (const char* canvasId, void* app), {
    var canvas = document.getElementById(UTF8ToString(canvasId));
    ["touchstart", "touchmove", "touchend", "touchcancel"].forEach(function(type, kind) {
        canvas.addEventListener(type, function(event) {
            var rect = canvas.getBoundingClientRect();
            Array.prototype.slice.call(event.changedTouches)
                .sort(function(a, b) { return a.identifier - b.identifier; })
                .forEach(function(touch) {
                    _glimmet_web_touch(app, kind, touch.identifier, touch.clientX - rect.left, touch.clientY - rect.top);
                });
            if (kind < 3) event.preventDefault();
        }, true);
    });
    ["webglcontextlost", "webglcontextrestored"].forEach(function(type, restored) {
        canvas.addEventListener(type, function(event) {
            event.preventDefault();
            _glimmet_web_context(app, restored);
        }, true);
    });
});

// The Escape key, anywhere on the page, is the back request; its default
// (leaving fullscreen, stopping a load) is left to the browser.
EM_JS(void, glimmet_listen_to_keys, (), {
    window.addEventListener("keydown", function(event) {
        if (event.key === "Escape" && !event.repeat) _glimmet_web_back();
    });
});

// Tells the app when the canvas may have changed size: its box (a
// ResizeObserver, where the browser has one) or the window (which a change
// of the pixel ratio resizes too). The size is measured only then, since
// measuring it makes the browser lay the page out.
EM_JS(void, glimmet_watch_canvas_size, (const char* canvasId, void* app), {
    var canvas = document.getElementById(UTF8ToString(canvasId));
    var changed = function() { _glimmet_web_resized(app); };
    if (window.ResizeObserver) new ResizeObserver(changed).observe(canvas);
    window.addEventListener("resize", changed);
});

// What the page says and is told about its loading screen (web/page.js):
// whether it has taken the screen away, and that the first frame is drawn.
// EM_JS rather than EM_ASM, which brings its own argument-reading runtime.
EM_JS(int, glimmet_splash_gone, (), { return Module["glimmetSplashGone"] ? 1 : 0; });
EM_JS(void, glimmet_first_frame_drawn, (), {
    if (Module["onFirstFrame"]) Module["onFirstFrame"]();
});

namespace Engine {

namespace {

constexpr const char* CanvasId = "canvas";
constexpr const char* CanvasSelector = "#canvas";

// The canvas's size in device pixels: its CSS size times the pixel ratio.
glm::ivec2 CanvasPixels()
{
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size(CanvasSelector, &cssWidth, &cssHeight);
    const double ratio = emscripten_get_device_pixel_ratio();
    return {std::max(1, static_cast<int>(std::lround(cssWidth * ratio))),
            std::max(1, static_cast<int>(std::lround(cssHeight * ratio)))};
}

// Canvas pixels per CSS pixel, as the canvas is now sized.
glm::vec2 CanvasScale()
{
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size(CanvasSelector, &cssWidth, &cssHeight);
    int width = 0, height = 0;
    emscripten_get_canvas_element_size(CanvasSelector, &width, &height);
    if (cssWidth <= 0 || cssHeight <= 0) {
        return glm::vec2(1.0f);
    }
    return {static_cast<float>(width / cssWidth), static_cast<float>(height / cssHeight)};
}

} // namespace

// The browser's callbacks, with access to the app.
struct WebAppCallbacks {
    static WebApp& App(void* data) { return *static_cast<WebApp*>(data); }

    // One changed finger of a touch event; target: CSS pixels from the
    // canvas's top left. kind: 0 start, 1 move, 2 end, 3 cancel.
    static void Touch(void* data, int kind, int id, glm::ivec2 target)
    {
        WebApp& app = App(data);
        app.touchedThisFrame = true;
        const glm::vec2 scale = CanvasScale();
        int height = 0, width = 0;
        emscripten_get_canvas_element_size(CanvasSelector, &width, &height);
        const glm::vec2 position(static_cast<float>(target.x) * scale.x,
                                 static_cast<float>(height) - static_cast<float>(target.y) * scale.y);
        switch (kind) {
        case 0:
            ++app.activeTouches;
            Input::PointerDown(id, position);
            break;
        case 1:
            Input::PointerMove(id, position);
            break;
        case 2:
            app.activeTouches = std::max(0, app.activeTouches - 1);
            Input::PointerUp(id, position);
            break;
        default:
            app.activeTouches = std::max(0, app.activeTouches - 1);
            Input::PointerCancel(id);
            break;
        }
    }

    static void ContextLost() { GlContext::ReportLost(); }

    static void ContextRestored(void* data)
    {
        emscripten_webgl_make_context_current(static_cast<EMSCRIPTEN_WEBGL_CONTEXT_HANDLE>(App(data).context));
        GlContext::ReportRestored();
    }

    static void Resized(void* data) { App(data).sizeChanged = true; }

    static void Mouse(void* data, int kind, glm::vec2 position)
    {
        using Kind = WebApp::PointerEvent::Kind;
        App(data).mouseEvents.push_back(
            {kind == 0 ? Kind::Down : kind == 1 ? Kind::Move : Kind::Up, Input::MousePointerId, position});
    }
};

WebApp::WebApp(Scene& runScene, AppOptions appOptions)
    : scene(runScene), options(std::move(appOptions))
{
}

WebApp::~WebApp() = default;

int WebApp::Run()
{
    Splash::SetFinished(false);
    // web/page.js has sized the canvas already; setting a size again, even
    // the same one, would make the browser reallocate its buffers.
    const glm::ivec2 pixels = CanvasPixels();
    int width = 0, height = 0;
    emscripten_get_canvas_element_size(CanvasSelector, &width, &height);
    if (width != pixels.x || height != pixels.y) {
        emscripten_set_canvas_element_size(CanvasSelector, pixels.x, pixels.y);
    }
    // web/page.js has made the canvas's context already, while the code
    // downloaded, with these same attributes (the canvas hands that one
    // out): a change here belongs there too.
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE; // an opaque canvas
    attributes.depth = EM_TRUE;
    attributes.stencil = EM_FALSE;
    // Asked for before the renderer can be known, and only a hint to the
    // browser: on, since a phone's tiled GPU resolves the samples on the
    // chip at little cost, and whatever they cost is paid by the browser's
    // GPU process, not by the page's main thread.
    attributes.antialias = options.SamplesOr(MultisampleChoice::Preferred) > 1 ? EM_TRUE : EM_FALSE;
    context = emscripten_webgl_create_context(CanvasSelector, &attributes);
    if (context <= 0 || emscripten_webgl_make_context_current(static_cast<EMSCRIPTEN_WEBGL_CONTEXT_HANDLE>(context)) !=
                            EMSCRIPTEN_RESULT_SUCCESS) {
        Logger::Default().LogError("WebApp: this browser gives no WebGL2 context");
        return 1;
    }
    glimmet_listen_to_mouse(CanvasId, this);
    glimmet_watch_canvas_size(CanvasId, this);
    glimmet_listen_to_keys();
    glimmet_listen_to_canvas(CanvasId, this);

    AudioOutput::Default().SetDevice(std::make_unique<WebAudioDevice>());
    // The page's ads, for as long as the page lives.
    static WebAdService ads;
    AdService::SetCurrent(&ads);
    Probe::AddQuery("audioState", [](std::string_view) { return "\"" + WebAudioDevice::State() + "\""; });

    loop = std::make_unique<DrawingLoop>(scene);
    if (!loop->Problem().empty()) {
        Logger::Default().LogError("WebApp: " + loop->Problem());
        return 1;
    }
    previousMilliseconds = emscripten_get_now();
    // Below 60 frames a second, every n-th animation frame.
    const int target = Time::TargetFrameRate();
    if (target > 0 && target < 60) {
        framesPerStep = std::max(1, static_cast<int>(std::lround(60.0 / target)));
    }
    emscripten_request_animation_frame_loop(AnimationFrame, this);
    return 0;
}

int WebApp::AnimationFrame(double /*time*/, void* data)
{
    auto& app = *static_cast<WebApp*>(data);
    if (++app.framesSkipped >= app.framesPerStep) {
        app.framesSkipped = 0;
        app.RunFrame();
    }
    return EM_TRUE; // the page runs as long as it is open
}

void WebApp::FlushMouse()
{
    // A frame that saw touches keeps only them: mouse events that come
    // with touches are the browser's stand-ins for them.
    if (!touchedThisFrame && activeTouches == 0) {
        for (const PointerEvent& event : mouseEvents) {
            if (event.kind == PointerEvent::Kind::Move) {
                Input::MouseMove(event.position);
            } else {
                Input::MouseButton(event.kind == PointerEvent::Kind::Down, event.position);
            }
        }
    }
    mouseEvents.clear();
    touchedThisFrame = false;
}

void WebApp::RunFrame()
{
    if (sizeChanged) {
        sizeChanged = false;
        pixels = CanvasPixels();
        int width = 0, height = 0;
        emscripten_get_canvas_element_size(CanvasSelector, &width, &height);
        if (width != pixels.x || height != pixels.y) {
            emscripten_set_canvas_element_size(CanvasSelector, pixels.x, pixels.y);
        }
    }
    FlushMouse();
    // The splash ends once the first frame is drawn and the page has taken
    // its loading screen away, never before.
    if (firstFrameReported && !Splash::IsFinished() &&
        glimmet_splash_gone() != 0) {
        Splash::SetFinished(true);
    }
    // The context may be gone before its event arrives.
    if (!GlContext::IsLost() &&
        emscripten_is_webgl_context_lost(static_cast<EMSCRIPTEN_WEBGL_CONTEXT_HANDLE>(context)) != EM_FALSE) {
        GlContext::ReportLost();
    }
    const double now = emscripten_get_now();
    const float seconds = static_cast<float>((now - previousMilliseconds) / 1000.0);
    previousMilliseconds = now;
    // Each step of the frame is shielded already (LoggedCall); this keeps
    // the animation frames coming should anything else throw, where the
    // page is built with exceptions.
    LoggedCall([&] { loop->RunFrame(seconds, pixels); }, "unknown exception in a frame");
    if (!firstFrameReported) {
        firstFrameReported = true;
        glimmet_first_frame_drawn();
    }
}

} // namespace Engine

extern "C" EMSCRIPTEN_KEEPALIVE void glimmet_web_mouse(void* app, int kind, float x, float y)
{
    Engine::WebAppCallbacks::Mouse(app, kind, {x, y});
}

extern "C" EMSCRIPTEN_KEEPALIVE void glimmet_web_back() { Engine::Input::RequestBack(); }

extern "C" EMSCRIPTEN_KEEPALIVE void glimmet_web_resized(void* app) { Engine::WebAppCallbacks::Resized(app); }

extern "C" EMSCRIPTEN_KEEPALIVE void glimmet_web_touch(void* app, int kind, int id, int x, int y)
{
    Engine::WebAppCallbacks::Touch(app, kind, id, {x, y});
}

extern "C" EMSCRIPTEN_KEEPALIVE void glimmet_web_context(void* app, int restored)
{
    if (restored != 0) {
        Engine::WebAppCallbacks::ContextRestored(app);
    } else {
        Engine::WebAppCallbacks::ContextLost();
    }
}

// window.glimmet's way in: the JSON answer to an Probe query.
extern "C" EMSCRIPTEN_KEEPALIVE const char* glimmet_query(const char* name, const char* argument)
{
    static std::string answer;
    answer = Engine::Probe::Query(name != nullptr ? name : "", argument != nullptr ? argument : "");
    return answer.c_str();
}

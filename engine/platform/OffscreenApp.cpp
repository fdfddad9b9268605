#include "engine/platform/OffscreenApp.h"

#include "engine/core/Log.h"
#include "engine/core/Throw.h"
#include "engine/platform/DrawingLoop.h"
#include "engine/platform/EglContext.h"
#include "engine/render/GlContext.h"
#include "engine/render/OffscreenTarget.h"

#include <stdexcept>

namespace Engine {

namespace {

// Pictures are taken at leisure: four samples, whatever the renderer.
constexpr int ScreenshotSamples = 4;

// A fresh context reports itself so: not lost, no restores yet.
std::unique_ptr<EglContext> NewContext()
{
    GlContext::Reset();
    return std::make_unique<EglContext>();
}

} // namespace

// Declared in the order they must be built and torn down: the context first
// and last. The context and the framebuffer are null while the context is
// lost.
struct OffscreenApp::Parts {
    Parts(Scene& scene, glm::ivec2 targetSize, int targetSamples)
        : size(targetSize), samples(targetSamples), context(NewContext()),
          target(std::make_unique<OffscreenTarget>(size, samples)), loop(scene)
    {
        // Nothing can be drawn: the app is not made, and RunApp says why.
        for (const std::string* problem : {&target->Problem(), &loop.Problem()}) {
            if (!problem->empty()) {
                Throw(std::runtime_error(*problem));
            }
        }
    }
    glm::ivec2 size;
    int samples;
    std::unique_ptr<EglContext> context;
    std::unique_ptr<OffscreenTarget> target;
    DrawingLoop loop;
};

OffscreenApp::OffscreenApp(Scene& scene, AppOptions appOptions) : options(std::move(appOptions))
{
    parts = std::make_unique<Parts>(scene, options.SizeOr(AppOptions::DefaultWindowSize),
                                    options.SamplesOr(ScreenshotSamples));
}

OffscreenApp::~OffscreenApp() = default;

void OffscreenApp::Step()
{
    if (parts->target != nullptr) {
        parts->target->Bind();
    }
    parts->loop.RunFrame(FrameSeconds, parts->size);
}

void OffscreenApp::StepFrames(int count)
{
    for (int i = 0; i < count; ++i) {
        Step();
    }
}

Bitmap OffscreenApp::Capture() const
{
    if (parts->target == nullptr) {
        Throw(std::logic_error("OffscreenApp: nothing to capture while the GL context is lost"));
    }
    return parts->target->Read();
}

void OffscreenApp::LoseContext()
{
    if (parts->context == nullptr) {
        return;
    }
    // Reported first, so that what goes with the context forgets its names.
    GlContext::ReportLost();
    parts->target.reset();
    parts->context.reset();
}

void OffscreenApp::RestoreContext()
{
    if (parts->context != nullptr) {
        return;
    }
    parts->context = std::make_unique<EglContext>();
    parts->target = std::make_unique<OffscreenTarget>(parts->size, parts->samples);
    if (!parts->target->Problem().empty()) {
        Throw(std::runtime_error(parts->target->Problem()));
    }
    GlContext::ReportRestored();
}

std::uint64_t OffscreenApp::FramesDrawn() const { return parts->loop.FramesDrawn(); }

int OffscreenApp::Run()
{
    options.offscreen = true;
    StepFrames(options.FrameLimit());
    if (!options.screenshot.empty()) {
        Capture().WritePng(options.screenshot);
        Logger::Default().Log("screenshot written to " + options.screenshot);
    }
    return 0;
}

} // namespace Engine

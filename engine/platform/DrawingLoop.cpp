#include "engine/platform/DrawingLoop.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/FrameSteps.h"

namespace Engine {

DrawingLoop::DrawingLoop(Scene& scene) : loop(scene)
{
    MakeRenderer();
    FrameSteps::AddTo(loop);
    loop.AddStep(FrameLoop::Phase::Render, [this](float) { Draw(); });
}

void DrawingLoop::MakeRenderer()
{
    renderer = std::make_unique<Renderer>();
    problem = renderer->Problem();
    if (!problem.empty()) {
        renderer.reset();
    }
}

void DrawingLoop::RunFrame(float measuredSeconds, glm::ivec2 surfaceSize)
{
    surface = surfaceSize;
    if (surface.x > 0 && surface.y > 0) {
        Screen::SetSize(surface.x, surface.y);
    }
    if (!loop.GetScene().IsLoaded()) {
        loop.GetScene().Load();
    }
    loop.RunFrame(measuredSeconds);
}

void DrawingLoop::Draw()
{
    if (GlContext::IsLost()) {
        return;
    }
    if (!rendererNames.Alive()) {
        // The context was lost and is back: the old renderer's names are
        // dead and it forgets them. A renderer that cannot be made is tried
        // again only after the next loss, not every frame.
        renderer.reset();
        rendererNames = GlNames();
        MakeRenderer();
        if (!problem.empty()) {
            Logger::Default().LogException(problem);
        }
    }
    if (renderer == nullptr || surface.x <= 0 || surface.y <= 0) {
        return;
    }
    renderer->Render(&loop.GetScene(), surface);
    ++framesDrawn;
}

} // namespace Engine

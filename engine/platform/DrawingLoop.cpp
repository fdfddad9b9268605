#include "engine/platform/DrawingLoop.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/FrameSteps.h"

namespace Engine {

DrawingLoop::DrawingLoop(Scene& scene) : loop(scene), renderer(std::make_unique<Renderer>())
{
    FrameSteps::AddTo(loop);
    loop.AddStep(FrameLoop::Phase::Render, [this](float) { Draw(); });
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
        renderer = std::make_unique<Renderer>();
    }
    if (renderer == nullptr || surface.x <= 0 || surface.y <= 0) {
        return;
    }
    renderer->Render(&loop.GetScene(), surface);
    ++framesDrawn;
}

} // namespace Engine

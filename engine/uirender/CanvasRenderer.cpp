#include "engine/uirender/CanvasRenderer.h"

#include "engine/uirender/FontAtlas.h"
#include "engine/uirender/SpriteAtlas.h"

namespace Engine {

CanvasRenderer::Resources CanvasRenderer::LoadResources(const std::string& textFontPath,
                                                        const std::string& iconFontPath)
{
    return Resources{SpriteAtlas::Shared(), FontAtlas::LoadOrFallback(textFontPath),
                     FontAtlas::LoadOrFallback(iconFontPath)};
}

CanvasRenderer::CanvasRenderer(Resources resources)
    : canvasQuads(std::move(resources.sprites), std::move(resources.textFont), std::move(resources.iconFont))
{
}

void CanvasRenderer::Attach(Renderer& renderer)
{
    renderer.AddPass([this](const Renderer::Frame& frame) { Draw(frame); });
}

Renderer::Pass CanvasRenderer::MakePass(Resources resources, std::string& problem)
{
    auto canvasRenderer = std::make_shared<CanvasRenderer>(std::move(resources));
    problem = canvasRenderer->Problem();
    return [canvasRenderer](const Renderer::Frame& frame) { canvasRenderer->Draw(frame); };
}

void CanvasRenderer::AddStandardPass(Resources resources)
{
    Renderer::AddStandardPass([resources](std::string& problem) { return MakePass(resources, problem); });
}

void CanvasRenderer::Draw(const Renderer::Frame& frame)
{
    batch.Clear();
    if (frame.scene != nullptr) {
        canvasQuads.Build(*frame.scene, batch);
    }
    batch.Finish();
    quads.Draw(batch, frame.viewport, textures);
    textures.EndFrame();
}

} // namespace Engine

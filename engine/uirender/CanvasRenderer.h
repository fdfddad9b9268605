#pragma once

#include "engine/render/Renderer.h"
#include "engine/uirender/CanvasQuads.h"
#include "engine/uirender/PageTextures.h"
#include "engine/uirender/QuadBatch.h"
#include "engine/uirender/QuadRenderer.h"

#include <memory>
#include <string>

namespace Engine {

class Font;
class SpriteAtlas;

// Draws the scene's UI canvases over the 3-D picture, as a Renderer pass:
// CanvasQuads turns the graphics into quads, QuadBatch sorts them into a
// few draws (one a kind of quad and atlas page, more only where quads of
// different draws overlap in turns), QuadRenderer draws them, premultiplied
// alpha. Once warm, a frame of a steady UI
// allocates nothing here. Needs a current GL context for its whole life.
class CanvasRenderer {
public:
    // What the canvases are drawn with. Any font may be given; fonts that
    // are not a FontAtlas (such as the fixed-width layout font) draw no glyphs.
    struct Resources {
        std::shared_ptr<const SpriteAtlas> sprites;
        std::shared_ptr<const Font> textFont;
        std::shared_ptr<const Font> iconFont;
    };

    // The shared sprite atlas and the two fonts read from these files, each
    // falling back to the built-in glyphs (with an error logged) when
    // its file cannot be loaded.
    static Resources LoadResources(const std::string& textFontPath, const std::string& iconFontPath);

    // Problem() says when GL refuses the shaders.
    explicit CanvasRenderer(Resources resources);
    // Why it cannot draw, "" when it can.
    const std::string& Problem() const { return quads.Problem(); }

    // Adds a pass to `renderer` that calls Draw; this canvas renderer must
    // outlive the renderer's frames.
    void Attach(Renderer& renderer);
    // A pass that owns a canvas renderer of its own; sets `problem` when
    // the canvas renderer cannot draw.
    static Renderer::Pass MakePass(Resources resources, std::string& problem);
    // Makes every Renderer created from now on draw the canvases last.
    static void AddStandardPass(Resources resources);

    // Draws the canvases of the frame's scene (none without a scene).
    void Draw(const Renderer::Frame& frame);

    // The last frame's numbers, for tests and profiling.
    std::size_t LastQuadCount() const { return batch.QuadCount(); }
    std::size_t LastDrawCalls() const { return quads.LastDrawCalls(); }

private:
    CanvasQuads canvasQuads;
    QuadBatch batch;
    QuadRenderer quads;
    PageTextures textures;
};

} // namespace Engine

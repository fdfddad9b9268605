#pragma once

#include "engine/core/FrameLoop.h"
#include "engine/render/GlContext.h"
#include "engine/render/Renderer.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>

namespace Engine {

class Scene;

// The frame loop of an app that draws: the engine services' steps
// (FrameSteps) and, in the Render phase, a Renderer drawing the scene over
// the whole drawing surface. Shared by the desktop, off-screen and web apps;
// needs a current GL context, except while GlContext reports it lost.
//
// The game runs on whether or not it can be seen: a frame draws nothing
// (and calls no GL) while the context is lost or the surface has no area
// (a minimised window). The first frame drawn after the context is back
// makes a new Renderer, whose meshes, shaders and atlas textures come again
// from what the engine holds on the CPU side.
class DrawingLoop {
public:
    // Makes the renderer; Problem() says when GL refuses it.
    explicit DrawingLoop(Scene& scene);

    // Why the last renderer made cannot draw (Renderer::Problem), "" when
    // it can. An app does not run a loop whose first renderer has one; one
    // made after a context loss that has one is logged, and the game runs
    // on undrawn until the next loss.
    const std::string& Problem() const { return problem; }

    // Sets Screen to the surface's size in pixels (a surface with no area
    // leaves it as it was, so layouts and aspect ratios keep their last
    // size), loads the scene if it has not been loaded, and runs one frame
    // that draws into the bound framebuffer when it can.
    void RunFrame(float measuredSeconds, glm::ivec2 surfaceSize);

    // The renderer of the current context; nullptr while it is lost, and
    // after a restore until the next frame drawn makes one.
    Renderer* GetRenderer() { return renderer.get(); }
    FrameLoop& Loop() { return loop; }

    // Frames drawn so far (not those run unseen).
    std::uint64_t FramesDrawn() const { return framesDrawn; }

private:
    void Draw();
    // A new renderer for the current context, kept only if it can draw.
    void MakeRenderer();

    FrameLoop loop;
    std::unique_ptr<Renderer> renderer;
    GlNames rendererNames;
    glm::ivec2 surface{0};
    std::uint64_t framesDrawn = 0;
    std::string problem;
};

} // namespace Engine

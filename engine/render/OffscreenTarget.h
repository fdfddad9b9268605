#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/DrawFramebuffer.h"
#include "engine/render/Gl.h"
#include "engine/render/GlContext.h"

#include <glm/glm.hpp>

#include <string>

namespace Engine {

// A framebuffer of its own for drawing without a window (EGL surfaceless,
// tests): a DrawFramebuffer, multisampled or not, resolved into a plain
// colour buffer to be read back. Needs a current GL context for its whole
// life; after a context loss it forgets its names instead of deleting them.
class OffscreenTarget {
public:
    // samples 0 or 1 means no multisampling; more is clamped to what the
    // driver offers. Problem() says when a framebuffer is not complete.
    OffscreenTarget(glm::ivec2 size, int samples);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    // "<which> framebuffer is incomplete (<status>)", "" when both are
    // complete; one with a problem is of no use.
    const std::string& Problem() const { return problem; }
    glm::ivec2 Size() const { return draw.Size(); }
    int Samples() const { return draw.Samples(); }

    // Makes this the framebuffer that draws go to.
    void Bind() const { draw.Bind(); }
    // Resolves the samples and reads the picture back; leaves this bound.
    Bitmap Read() const;

private:
    DrawFramebuffer draw;
    GlNames names;
    GLuint resolveFramebuffer = 0;
    GLuint resolveColor = 0;
    std::string problem;
};

} // namespace Engine

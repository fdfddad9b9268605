#pragma once

#include "engine/render/Gl.h"
#include "engine/render/GlContext.h"

#include <glm/glm.hpp>

#include <string>

namespace Engine {

// A framebuffer of its own to draw a frame into: a colour and a depth
// buffer, multisampled or not. Its picture reaches a window or a readable
// buffer through ResolveInto, which averages the samples on the way. Needs
// a current GL context for its whole life; after a context loss it forgets
// its names instead of deleting them.
class DrawFramebuffer {
public:
    // samples 0 or 1 means no multisampling; more is clamped to what the
    // driver offers. Throws std::invalid_argument for a size without area;
    // Problem() says when the framebuffer is not complete (then it holds
    // nothing and binds the default one). Leaves it bound.
    DrawFramebuffer(glm::ivec2 size, int samples);
    ~DrawFramebuffer();
    DrawFramebuffer(const DrawFramebuffer&) = delete;
    DrawFramebuffer& operator=(const DrawFramebuffer&) = delete;

    // "<which> framebuffer is incomplete (<status>)", "" when it is complete.
    const std::string& Problem() const { return problem; }
    glm::ivec2 Size() const { return size; }
    // The samples it was given, 0 for none.
    int Samples() const { return samples; }

    // Makes this the framebuffer that draws go to.
    void Bind() const;
    // Copies the picture, samples resolved, into `framebuffer` (0: the
    // window's), which must be as large; leaves `framebuffer` bound.
    void ResolveInto(GLuint framebuffer) const;

    // "<which> framebuffer is incomplete (<status>)" unless the bound
    // framebuffer is complete, then "".
    static std::string Incomplete(const char* which);

private:
    void Release();

    glm::ivec2 size;
    int samples;
    GlNames names;
    GLuint framebuffer = 0;
    GLuint colorBuffer = 0;
    GLuint depthBuffer = 0;
    std::string problem;
};

} // namespace Engine

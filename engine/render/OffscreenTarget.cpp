#include "engine/render/OffscreenTarget.h"

#include "engine/render/Renderer.h"

namespace Engine {

OffscreenTarget::OffscreenTarget(glm::ivec2 size, int samples) : draw(size, samples), problem(draw.Problem())
{
    if (!problem.empty()) {
        return;
    }
    glGenFramebuffers(1, &resolveFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFramebuffer);
    glGenRenderbuffers(1, &resolveColor);
    glBindRenderbuffer(GL_RENDERBUFFER, resolveColor);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveColor);
    problem = DrawFramebuffer::Incomplete("OffscreenTarget: the resolve");
    if (!problem.empty()) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &resolveFramebuffer);
        glDeleteRenderbuffers(1, &resolveColor);
        resolveFramebuffer = 0;
        resolveColor = 0;
        return;
    }
    Bind();
}

OffscreenTarget::~OffscreenTarget()
{
    if (!names.Alive() || resolveFramebuffer == 0) {
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &resolveFramebuffer);
    glDeleteRenderbuffers(1, &resolveColor);
}

Bitmap OffscreenTarget::Read() const
{
    draw.ResolveInto(resolveFramebuffer);
    Bitmap picture = Renderer::ReadPixels(Size());
    Bind();
    return picture;
}

} // namespace Engine

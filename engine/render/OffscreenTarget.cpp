#include "engine/render/OffscreenTarget.h"

#include "engine/render/Renderer.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Engine {

namespace {

void RequireComplete(const char* which)
{
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(std::string("OffscreenTarget: the ") + which + " framebuffer is incomplete (" +
                                 std::to_string(status) + ")");
    }
}

} // namespace

OffscreenTarget::OffscreenTarget(glm::ivec2 targetSize, int requestedSamples) : size(targetSize)
{
    if (size.x <= 0 || size.y <= 0) {
        throw std::invalid_argument("OffscreenTarget: size " + std::to_string(size.x) + "x" +
                                    std::to_string(size.y) + " has no area");
    }
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    samples = std::clamp(requestedSamples, 0, static_cast<int>(maxSamples));
    if (samples == 1) {
        samples = 0;
    }

    glGenFramebuffers(1, &drawFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer);
    glGenRenderbuffers(1, &colorBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer);
    glGenRenderbuffers(1, &depthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer);
    RequireComplete("multisampled");

    glGenFramebuffers(1, &resolveFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFramebuffer);
    glGenRenderbuffers(1, &resolveColor);
    glBindRenderbuffer(GL_RENDERBUFFER, resolveColor);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveColor);
    RequireComplete("resolve");

    Bind();
}

OffscreenTarget::~OffscreenTarget()
{
    if (!names.Alive()) {
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &drawFramebuffer);
    glDeleteFramebuffers(1, &resolveFramebuffer);
    glDeleteRenderbuffers(1, &colorBuffer);
    glDeleteRenderbuffers(1, &depthBuffer);
    glDeleteRenderbuffers(1, &resolveColor);
}

void OffscreenTarget::Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer); }

Bitmap OffscreenTarget::Read() const
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFramebuffer);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFramebuffer);
    Bitmap picture = Renderer::ReadPixels(size);
    Bind();
    return picture;
}

} // namespace Engine

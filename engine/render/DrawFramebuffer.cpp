#include "engine/render/DrawFramebuffer.h"

#include "engine/core/Throw.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Engine {

DrawFramebuffer::DrawFramebuffer(glm::ivec2 framebufferSize, int requestedSamples) : size(framebufferSize)
{
    if (size.x <= 0 || size.y <= 0) {
        Throw(std::invalid_argument("DrawFramebuffer: size " + std::to_string(size.x) + "x" +
                                    std::to_string(size.y) + " has no area"));
    }
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    samples = std::clamp(requestedSamples, 0, static_cast<int>(maxSamples));
    if (samples == 1) {
        samples = 0;
    }
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glGenRenderbuffers(1, &colorBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer);
    glGenRenderbuffers(1, &depthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer);
    problem = Incomplete(samples > 0 ? "DrawFramebuffer: the multisampled" : "DrawFramebuffer: the drawing");
    if (!problem.empty()) {
        Release();
    }
}

DrawFramebuffer::~DrawFramebuffer() { Release(); }

void DrawFramebuffer::Release()
{
    if (!names.Alive() || framebuffer == 0) {
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &colorBuffer);
    glDeleteRenderbuffers(1, &depthBuffer);
    framebuffer = 0;
}

void DrawFramebuffer::Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer); }

void DrawFramebuffer::ResolveInto(GLuint target) const
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
}

std::string DrawFramebuffer::Incomplete(const char* which)
{
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        return std::string(which) + " framebuffer is incomplete (" + std::to_string(status) + ")";
    }
    return {};
}

} // namespace Engine

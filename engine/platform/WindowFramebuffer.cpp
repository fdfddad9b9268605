/*
 * Carries each frame from Begin to End through one kept framebuffer, whose pointer is null when
 * drawing goes straight to the window; a count lowered in Observe is acted on by the next Begin.
 */
#include "engine/platform/WindowFramebuffer.h"

#include "engine/core/Log.h"
#include "engine/render/Gl.h"

#include <string>

namespace Engine {

namespace {

std::string Described(const MultisampleChoice& choice)
{
    return std::to_string(choice.Samples()) + " samples (" + choice.Reason() + ")";
}

} // namespace

WindowFramebuffer::WindowFramebuffer(std::string_view rendererName, std::optional<int> forced)
    : choice(rendererName, forced)
{
    Logger::Default().Log("multisampling on " + std::string(rendererName) + ": " + Described(choice));
}

std::string WindowFramebuffer::Begin(glm::ivec2 pixels)
{
    if (choice.Samples() == 0) {
        framebuffer.reset();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return {};
    }
    // Only a surplus of samples forces a remake: 4 held against 2 chosen does, while fewer than
    // chosen is kept.
    if (framebuffer == nullptr || framebuffer->Size() != pixels || framebuffer->Samples() > choice.Samples()) {
        // Frees the old framebuffer before its replacement is made, so the two never coexist.
        framebuffer.reset();
        framebuffer = std::make_unique<DrawFramebuffer>(pixels, choice.Samples());
        if (std::string problem = framebuffer->Problem(); !problem.empty()) {
            // With none kept, End resolves nothing and the next Begin tries again.
            framebuffer.reset();
            return problem;
        }
    }
    framebuffer->Bind();
    return {};
}

void WindowFramebuffer::End()
{
    if (framebuffer != nullptr) {
        framebuffer->ResolveInto(0);
    }
}

void WindowFramebuffer::Observe(float seconds)
{
    if (choice.Observe(seconds)) {
        Logger::Default().Log("multisampling lowered to " + Described(choice));
    }
}

} // namespace Engine

#pragma once

#include "engine/render/DrawFramebuffer.h"
#include "engine/render/MultisampleChoice.h"

#include <glm/glm.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Where a window's frames are drawn: with multisampling, into a
// DrawFramebuffer of the window's size that is resolved into the window
// after the frame; without, straight into the window. The sample count is
// MultisampleChoice's for the window's renderer; frames that run long can
// lower it, and the next frame then draws with the new count. Needs the
// window's GL context current.
class WindowFramebuffer {
public:
    // `forced`: the samples the player asked for, if any. Logs the choice.
    WindowFramebuffer(std::string_view rendererName, std::optional<int> forced);

    // Binds what the frame of a window of `pixels` draws into, made anew
    // when the size or the sample count changed; returns why it cannot be
    // made (DrawFramebuffer::Problem), "" when it is bound.
    std::string Begin(glm::ivec2 pixels);
    // Brings the frame into the window (framebuffer 0), and leaves that bound.
    void End();
    // One drawn frame took `seconds` of work; logs a drop in samples.
    void Observe(float seconds);

    // The samples frames are drawn with now (0: none).
    int Samples() const { return choice.Samples(); }

private:
    MultisampleChoice choice;
    std::unique_ptr<DrawFramebuffer> framebuffer;
};

} // namespace Engine

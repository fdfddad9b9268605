#include "engine/render/MultisampleChoice.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace Engine {

namespace {

// Renderers that draw on the CPU, as their GL_RENDERER strings name them
// (compared without case): Mesa's llvmpipe (also under zink or virgl, where
// the name shows it in brackets), softpipe and swrast, Google's
// SwiftShader (what Chromium falls back to), Apple's and Microsoft's
// software rasterisers and Windows' GDI OpenGL 1.1.
constexpr std::array<std::string_view, 9> SoftwareNames = {
    "llvmpipe",          "softpipe",            "swrast",              "lavapipe",    "swiftshader",
    "software renderer", "software rasterizer", "basic render driver", "gdi generic",
};

// Half the samples, and none below two.
int StepDown(int samples) { return samples / 2 >= 2 ? samples / 2 : 0; }

} // namespace

MultisampleChoice::MultisampleChoice(std::string_view rendererName, std::optional<int> forced)
    : samples(Preferred), fixed(forced.has_value()), reason("preferred")
{
    if (forced.has_value()) {
        samples = *forced;
        reason = "forced";
    } else if (IsSoftwareRenderer(rendererName)) {
        samples = 0;
        reason = "software renderer";
    }
}

bool MultisampleChoice::IsSoftwareRenderer(std::string_view rendererName)
{
    std::string lower(rendererName);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::any_of(SoftwareNames.begin(), SoftwareNames.end(),
                       [&lower](std::string_view name) { return lower.find(name) != std::string::npos; });
}

bool MultisampleChoice::Observe(float seconds)
{
    if (fixed || samples == 0) {
        return false;
    }
    if (framesToSettle > 0) {
        --framesToSettle;
        return false;
    }
    ++framesInBlock;
    if (seconds > SlowFrameSeconds) {
        ++slowInBlock;
    }
    if (framesInBlock < BlockFrames) {
        return false;
    }
    const bool slow = slowInBlock * 2 > BlockFrames;
    framesInBlock = 0;
    slowInBlock = 0;
    if (!slow) {
        return false;
    }
    samples = StepDown(samples);
    reason = "frames ran long";
    framesToSettle = SettleFrames;
    return true;
}

} // namespace Engine

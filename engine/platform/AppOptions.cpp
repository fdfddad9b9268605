#include "engine/platform/AppOptions.h"

#include "engine/core/Throw.h"
#include "engine/platform/WholeNumberArgument.h"

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

namespace Engine {

namespace {

// The largest side --size takes; the desktop app also checks it against
// the screen and GL's limits once it can ask them.
constexpr std::int64_t MaxSide = 16384;

glm::ivec2 ParseSize(std::string_view text)
{
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) {
        Throw(std::invalid_argument("--size needs WIDTHxHEIGHT, not '" + std::string(text) + "'"));
    }
    return {static_cast<int>(WholeNumberArgument("--size", text.substr(0, x), 1, MaxSide)),
            static_cast<int>(WholeNumberArgument("--size", text.substr(x + 1), 1, MaxSide))};
}

} // namespace

AppOptions AppOptions::Parse(std::span<const std::string_view> arguments)
{
    AppOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        auto value = [&]() -> std::string_view {
            if (i + 1 >= arguments.size()) {
                Throw(std::invalid_argument(std::string(argument) + " needs a value"));
            }
            return arguments[++i];
        };
        if (argument == "--size") {
            options.size = ParseSize(value());
        } else if (argument == "--frames") {
            options.frames = static_cast<int>(WholeNumberArgument("--frames", value(), 1, std::numeric_limits<int>::max()));
        } else if (argument == "--screenshot") {
            options.screenshot = std::string(value());
        } else if (argument == "--msaa") {
            options.msaa = static_cast<int>(WholeNumberArgument("--msaa", value(), {0, 2, 4, 8}));
        } else if (argument == "--frame-times") {
            options.frameTimes = std::string(value());
        } else if (argument == "--offscreen") {
            options.offscreen = true;
        } else if (argument == "--headless") {
            options.headless = true;
        } else {
            Throw(std::invalid_argument("unknown argument '" + std::string(argument) + "'"));
        }
    }
    if (options.headless && (options.offscreen || !options.screenshot.empty() || options.msaa.has_value())) {
        Throw(std::invalid_argument("--headless draws nothing: it takes none of --offscreen, --screenshot, --msaa"));
    }
    if (!options.frameTimes.empty() && (options.headless || options.offscreen)) {
        Throw(std::invalid_argument("--frame-times times the window's frames: it takes neither --offscreen nor "
                                    "--headless"));
    }
    return options;
}

AppOptions AppOptions::Parse(int argc, const char* const* argv)
{
    std::vector<std::string_view> arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.emplace_back(argv[i]);
    }
    return Parse(arguments);
}

int AppOptions::FrameLimit() const
{
    if (frames > 0) {
        return frames;
    }
    return headless || offscreen || !screenshot.empty() ? DefaultFiniteFrames : 0;
}

const char* AppOptions::Usage()
{
    return "options: [--size WxH] [--frames N] [--screenshot FILE.png] [--msaa 0|2|4|8] [--frame-times FILE] "
           "[--offscreen | --headless]";
}

} // namespace Engine

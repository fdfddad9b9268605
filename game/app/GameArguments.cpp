/*
 * Sorts the command line into the game's own settings and the rest. One pass walks the arguments
 * by index; a flag that takes a value also consumes the next argument, and whatever isn't
 * recognised goes to the platform list in its original order. A flag given twice keeps its last
 * value.
 */
#include "game/app/GameArguments.h"

#include "engine/core/Throw.h"
#include "engine/platform/WholeNumberArgument.h"

#include <limits>
#include <stdexcept>

namespace Glimmet {

GameArguments GameArguments::Parse(std::span<const std::string_view> arguments)
{
    GameArguments game;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // Captures i by reference so that reading the value also moves the loop past it; otherwise
        // the 3 of "--cube 3" would be sorted as an argument itself.
        auto number = [&](std::int64_t lowest, std::int64_t highest) {
            if (i + 1 >= arguments.size()) {
                Engine::Throw(std::invalid_argument(std::string(argument) + " needs a value"));
            }
            return Engine::WholeNumberArgument(argument, arguments[++i], lowest, highest);
        };
        if (argument == "--cube") {
            // The enum counts from 0, so size 4 becomes value 2.
            game.scene.cubeType = static_cast<CubeType>(number(2, 4) - 2);
        } else if (argument == "--scrambled") {
            game.scrambled = true;
        } else if (argument == "--shuffle") {
            game.shuffleCount = static_cast<int>(number(1, 200));
        } else if (argument == "--seed") {
            // The range starts at 1 because 0 already means unseeded.
            game.seed = static_cast<std::uint32_t>(number(1, std::numeric_limits<std::uint32_t>::max()));
        } else if (argument == "--symbols") {
            game.scene.showFaceSymbols = true;
        } else if (argument == "--debug") {
            game.debugOverlay = true;
        } else if (argument == "--log") {
            game.scene.debugLog = true;
        } else {
            game.platform.emplace_back(argument);
        }
    }
    return game;
}

const char* GameArguments::Usage()
{
    return "usage: glimmet [--cube 2|3|4] [--scrambled] [--shuffle N] [--seed N] [--symbols] [--debug] [--log] "
           "[platform options]";
}

} // namespace Glimmet

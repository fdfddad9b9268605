#pragma once

#include "game/scene/GameSceneBuilder.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Glimmet {

// The game program's own command-line arguments:
//   --cube 2|3|4   the size selected at launch
//   --scrambled    start at once, on a scrambled cube (LaunchShortcut)
//   --shuffle N    the shuffle count, 1 to 200
//   --seed N       fixes the random source, 1 to 4294967295
//   --symbols      the colour symbols on the stickers
//   --debug        the touch controller's overlay
//   --log          the diagnostic log, which only debug builds keep on
// Every other argument is the platform's (Engine::AppOptions), kept in
// order in platform.
struct GameArguments {
    GameSceneOptions scene;
    bool scrambled = false;
    bool debugOverlay = false;
    int shuffleCount = 0;   // 0: the settings' own
    std::uint32_t seed = 0; // 0: unseeded
    std::vector<std::string> platform;

    // Throws std::invalid_argument naming the flag and what it takes.
    static GameArguments Parse(std::span<const std::string_view> arguments);

    static const char* Usage();
};

} // namespace Glimmet

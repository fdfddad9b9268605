// The game program: the game scene on this build's platform (a window, an
// off-screen render, a page). It opens on the title screen.
//
//   glimmet [--cube 2|3|4] [--scrambled] [--shuffle N] [--seed N] [--symbols] [--debug] [platform options]
//
// --cube picks the size selected at launch (3 unless given), --scrambled
// presses start at once, so the game screen opens with the cube scrambled
// (LaunchShortcut), --shuffle sets the shuffle count (1 to 200), --seed
// fixes the random source (for pictures that come out the same), --symbols
// shows the colour symbols on the stickers, --debug shows the touch
// controller's mode and drag direction over the game (on the page: open it
// with ?debug=1). Every other argument goes to
// the platform (Engine::AppOptions: --size, --frames, --screenshot,
// --offscreen, --headless).
#include "game/app/GameEventLog.h"
#include "game/app/GameQueries.h"
#include "game/app/LaunchShortcut.h"
#include "game/scene/GameSceneBuilder.h"
#include "game/scene/TouchControlsBuilder.h"

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/platform/RunApp.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#if defined(__EMSCRIPTEN__)
#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

// Whether the page's address asks for the debug overlay (?debug=1).
EM_JS(int, PageAsksForDebugOverlay, (), { return new URLSearchParams(location.search).get('debug') === '1' ? 1 : 0; });
#endif

namespace {

struct GameArguments {
    Glimmet::GameSceneOptions scene;
    bool scrambled = false;
    bool debugOverlay = false;
    int shuffleCount = 0; // 0: the settings' own
    unsigned seed = 0;    // 0: unseeded
    bool valid = true;
};

// Takes the game's own arguments out of argv, leaving the platform's.
GameArguments TakeGameArguments(int& argc, char** argv)
{
    GameArguments game;
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (argument == "--cube" && hasValue) {
            const int size = std::atoi(argv[++i]);
            game.valid = game.valid && size >= 2 && size <= 4;
            game.scene.cubeType = static_cast<Glimmet::CubeType>(size - 2);
        } else if (argument == "--scrambled") {
            game.scrambled = true;
        } else if (argument == "--shuffle" && hasValue) {
            game.shuffleCount = std::atoi(argv[++i]);
            game.valid = game.valid && game.shuffleCount > 0;
        } else if (argument == "--seed" && hasValue) {
            game.seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        } else if (argument == "--symbols") {
            game.scene.showFaceSymbols = true;
        } else if (argument == "--debug") {
            game.debugOverlay = true;
        } else {
            rest.push_back(argv[i]);
        }
    }
    for (std::size_t i = 0; i < rest.size(); ++i) {
        argv[i] = rest[i];
    }
    argc = static_cast<int>(rest.size());
    return game;
}

} // namespace

int main(int argc, char** argv)
{
    GameArguments game = TakeGameArguments(argc, argv);
#if defined(__EMSCRIPTEN__)
    game.debugOverlay = game.debugOverlay || PageAsksForDebugOverlay() != 0;
#endif
    if (!game.valid) {
        std::fprintf(stderr, "usage: glimmet [--cube 2|3|4] [--scrambled] [--shuffle N] [--seed N] [--symbols] "
                             "[--debug] [platform options]\n");
        return 2;
    }
    if (game.seed != 0) {
        Engine::Random::Seed(game.seed);
    }
    Glimmet::GameQueries::Register();
    return Engine::RunApp(argc, argv, [&game](Engine::Scene& scene) {
        const Glimmet::GameSceneObjects built = Glimmet::GameSceneBuilder(game.scene).Build(scene);
        if (game.debugOverlay) {
            Glimmet::TouchControlsBuilder::ShowDebugOverlay(built, true);
        }
        auto& shortcut = scene.CreateObject("LaunchShortcut").AddComponent<Glimmet::LaunchShortcut>();
        shortcut.enterGame = game.scrambled;
        shortcut.shuffleCount = game.shuffleCount;
        scene.CreateObject("GameEventLog").AddComponent<Glimmet::GameEventLog>();
    });
}

// The game program: the game scene on this build's platform (a window, an
// off-screen render, a page). It opens on the title screen.
//
//   glimmet [--cube 2|3|4] [--scrambled] [--shuffle N] [--seed N] [--symbols] [--debug] [--log]
//           [platform options]
//
// --cube picks the size selected at launch (3 unless given), --scrambled
// presses start at once, so the game screen opens with the cube scrambled
// (LaunchShortcut), --shuffle sets the shuffle count (1 to 200), --seed
// fixes the random source (1 to 4294967295, for pictures that come out the
// same), --symbols shows the colour symbols on the stickers, --debug shows
// the touch controller's mode and drag direction over the game (on the
// page: open it with ?debug=1), --log keeps the diagnostic log on in a
// release build. Every other argument goes to the platform
// (Engine::AppOptions: --size, --frames, --screenshot, --msaa,
// --frame-times, --offscreen, --headless). A value out of range is refused
// with a line naming the flag.
#include "game/app/GameArguments.h"
#include "game/app/GameEventLog.h"
#include "game/app/GameQueries.h"
#include "game/app/LaunchShortcut.h"
#include "game/scene/GameSceneBuilder.h"
#include "game/scene/TouchControlsBuilder.h"

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/platform/RunApp.h"

#include <cstdio>
#include <stdexcept>
#include <string_view>
#include <vector>

#if defined(__EMSCRIPTEN__)
#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

// Whether the page's address asks for the debug overlay (?debug=1).
EM_JS(int, PageAsksForDebugOverlay, (), { return new URLSearchParams(location.search).get('debug') === '1' ? 1 : 0; });
#endif

int main(int argc, char** argv)
{
    Glimmet::GameArguments game;
#if defined(__EMSCRIPTEN__)
    // A page has no command line: the defaults, and no parser in the download.
    (void)argc;
    game.debugOverlay = PageAsksForDebugOverlay() != 0;
#else
    try {
        const std::vector<std::string_view> arguments(argv + 1, argv + argc);
        game = Glimmet::GameArguments::Parse(arguments);
    } catch (const std::invalid_argument& error) {
        std::fprintf(stderr, "%s\n%s\n", error.what(), Glimmet::GameArguments::Usage());
        return 2;
    }
#endif
    if (game.seed != 0) {
        Engine::Random::Seed(game.seed);
    }
    // The platform's arguments, behind the program's name, for RunApp.
    std::vector<char*> platform{argv[0]};
    for (std::string& argument : game.platform) {
        platform.push_back(argument.data());
    }
    platform.push_back(nullptr);
    Glimmet::GameQueries::Register();
    return Engine::RunApp(static_cast<int>(platform.size() - 1), platform.data(), [&game](Engine::Scene& scene) {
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

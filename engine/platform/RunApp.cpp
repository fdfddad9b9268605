#include "engine/platform/RunApp.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/AppOptions.h"
#include "engine/platform/Assets.h"
#include "engine/platform/DeviceStorage.h"
#include "engine/uirender/CanvasRenderer.h"
#include "engine/uirender/FontAtlas.h"
#include "engine/uirender/SpriteAtlas.h"

#if defined(__EMSCRIPTEN__)
#include "engine/platform/WebApp.h"
#include "engine/platform/WebStorage.h"
#else
#include "engine/platform/DesktopApp.h"
#include "engine/platform/FolderStorage.h"
#include "engine/platform/HeadlessApp.h"
#include "engine/platform/OffscreenApp.h"
#endif

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

namespace {

// One of the fonts the build ships, or the built-in glyphs (with one line
// logged naming the file and what is wrong) when it is missing or broken:
// the game still runs and its texts and icons stay readable.
std::shared_ptr<const Font> LoadFont(std::string_view relative)
{
    std::optional<std::vector<unsigned char>> bytes = Assets::Read(relative);
    std::string problem = "it cannot be read";
    if (bytes.has_value()) {
        FontAtlas::LoadResult result = FontAtlas::FromBytes(std::move(*bytes));
        if (result.atlas != nullptr) {
            return result.atlas;
        }
        problem = result.error;
    }
    Logger::Default().LogError("font '" + Assets::Path(relative) + "': " + problem + "; using the built-in glyphs");
    return FontAtlas::BuiltIn();
}

// Makes the platform's storage current for the rest of the process. The
// off-screen and headless runs (screenshots, tests, scripts) keep the
// NullStorage, so that they neither read nor change a player's values.
void UsePlatformStorage(const AppOptions& options)
{
#if defined(__EMSCRIPTEN__)
    static WebStorage page(options.storageName);
    DeviceStorage::SetCurrent(&page);
#else
    if (options.headless || options.offscreen) {
        return;
    }
    const std::filesystem::path folder = FolderStorage::UserConfigFolder(options.storageName);
    if (folder.empty()) {
        Logger::Default().LogError("storage: neither XDG_CONFIG_HOME nor HOME is set; nothing is kept after this run");
        return;
    }
    static FolderStorage user(folder);
    DeviceStorage::SetCurrent(&user);
#endif
}

} // namespace

int RunApp(int argc, char** argv, const Callback<void(Scene&)>& buildScene)
{
    AppOptions options;
#if defined(__EMSCRIPTEN__)
    // A page has no command line: the defaults, and no parser in the download.
    (void)argc;
    (void)argv;
#else
    try {
        options = AppOptions::Parse(argc, argv);
    } catch (const std::invalid_argument& error) {
        std::fprintf(stderr, "%s\n%s\n", error.what(), AppOptions::Usage());
        return 2;
    }
#endif

    // Every drawing app draws the UI canvas over the 3-D scene, with the
    // fonts the build ships (a missing font falls back and is logged).
    if (!options.headless) {
        CanvasRenderer::AddStandardPass(
            {SpriteAtlas::Shared(), LoadFont("fonts/Inter.otf"), LoadFont("fonts/MaterialIcons.ttf")});
    }

    UsePlatformStorage(options);

    auto scene = std::make_unique<Scene>();
#if __cpp_exceptions
    try {
        buildScene(*scene);
    } catch (const std::exception& error) {
        Logger::Default().Notice(std::string("the scene cannot be built: ") + error.what(), LogType::Error);
        return 1;
    }
#else
    buildScene(*scene); // a builder's error has stopped the program (Engine::Throw)
#endif

#if defined(__EMSCRIPTEN__)
    // The browser calls the frame loop after main has returned: the scene and
    // the app live as long as the page.
    static std::unique_ptr<Scene> pageScene = std::move(scene);
    static std::unique_ptr<WebApp> app = std::make_unique<WebApp>(*pageScene, options);
    return app->Run();
#else
    if (options.headless) {
        return HeadlessApp(*scene, options).Run();
    }
    if (options.offscreen) {
        try {
            OffscreenApp app(*scene, options);
            return app.Run();
        } catch (const std::exception& error) {
            Logger::Default().Notice(std::string("cannot draw off-screen: ") + error.what(), LogType::Error);
            return 1;
        }
    }
    return DesktopApp(*scene, options).Run();
#endif
}

} // namespace Engine

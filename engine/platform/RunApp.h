#pragma once

#include "engine/core/Callback.h"

namespace Engine {

class Scene;

// Builds a scene and runs it on this build's platform, as chosen by the
// command line (see AppOptions): in the browser the WebApp; on the desktop
// a DesktopApp window, or OffscreenApp with --offscreen, or HeadlessApp with
// --headless. The platform's device storage is made current before the
// scene is built: localStorage in the browser, files in the user's
// configuration folder for the window (FolderStorage::UserConfigFolder of
// AppOptions::storageName); the off-screen and headless runs keep nothing.
// Returns main's exit code: 2 for a bad command line (with the
// usage), 1 when the scene cannot be built or the platform cannot run.
//
//   int main(int argc, char** argv) { return Engine::RunApp(argc, argv, BuildScene); }
int RunApp(int argc, char** argv, const Callback<void(Scene&)>& buildScene);

} // namespace Engine

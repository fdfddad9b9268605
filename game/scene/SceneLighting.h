#pragma once

namespace Glimmet {

// The scene's light and background (Engine::RenderSettings, process-wide),
// from CameraValues: a light that follows the camera.
class SceneLighting {
public:
    SceneLighting() = delete;

    static void Apply();
};

} // namespace Glimmet

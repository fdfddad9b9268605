#pragma once

namespace Glimmet {

// The scene's light and background (Engine::RenderSettings, process-wide),
// from CameraValues.
class SceneLighting {
public:
    SceneLighting() = delete;

    static void Apply();
};

} // namespace Glimmet

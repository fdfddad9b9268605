#pragma once

#include <glm/glm.hpp>

namespace Engine {
class Scene;
}

namespace Sample {

// The engine's sample scene: a lit rounded box on a dark background, slowly
// turning, seen by a main camera: the engine's window, off-screen and
// browser tests render and touch it, with nothing of the game in the way.
//
// Objects: "Main Camera" (tagged MainCamera) at (0, 0, -CameraDistance)
// looking along +Z, and "Box" at the origin, a rounded cube of side BoxSize
// starting at InitialEuler; a canvas with "Sample Button", a labelled button
// near the bottom whose clicks ButtonClicks() counts (and the inspector's
// "sampleClicks" query reports).
struct SampleScene {
    static constexpr float CameraDistance = 8.0f;
    static constexpr float BoxSize = 1.6f;
    static constexpr glm::vec3 InitialEuler{-25.0f, 35.0f, 0.0f};
    static constexpr glm::vec4 BoxColor{0.92f, 0.5f, 0.18f, 1.0f};
    static constexpr const char* ButtonName = "Sample Button";
    static constexpr glm::vec4 ButtonColor{0.2f, 0.75f, 0.62f, 1.0f};
    static constexpr glm::vec4 LabelColor{0.06f, 0.08f, 0.1f, 1.0f};

    static int ButtonClicks();

    // degreesPerSecond turns the box about the world's Y axis (0 keeps it still).
    static void Build(Engine::Scene& scene, float degreesPerSecond = 20.0f);
};

} // namespace Sample

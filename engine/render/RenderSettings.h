#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

// The scene's light and background, process-wide, set by the scene builder:
// one directional light, fixed in the world or carried by the main camera,
// an ambient term and the colour the screen is cleared to before drawing.
class RenderSettings {
public:
    static glm::vec4 BackgroundColor() { return backgroundColor; }
    static void SetBackgroundColor(const glm::vec4& color) { backgroundColor = color; }

    // Added to every lit surface whatever its direction.
    static glm::vec3 AmbientColor() { return ambientColor; }
    static void SetAmbientColor(const glm::vec3& color) { ambientColor = color; }

    // The direction the light travels (towards the scene), in world space
    // or, while the light follows the camera, in the main camera's own
    // space (+Z the way it looks); normalised. A zero vector is refused
    // with std::invalid_argument.
    static glm::vec3 LightDirection() { return lightDirection; }
    static void SetLightDirection(const glm::vec3& direction);

    // Whether the light turns with the main camera: then every surface
    // turned the same way towards the camera is lit the same, from
    // whichever side the camera looks.
    static bool LightFollowsCamera() { return lightFollowsCamera; }
    static void SetLightFollowsCamera(bool follows) { lightFollowsCamera = follows; }
    // The light's direction in world space for a camera turned by
    // `cameraRotation`.
    static glm::vec3 WorldLightDirection(const glm::quat& cameraRotation);

    static glm::vec3 LightColor() { return lightColor; }
    static void SetLightColor(const glm::vec3& color) { lightColor = color; }

    // Back to the defaults: a dark blue-grey background, light from the upper
    // left, in front of the scene, fixed in the world.
    static void Reset();

private:
    static constexpr glm::vec4 DefaultBackground{0.075f, 0.085f, 0.11f, 1.0f};
    static constexpr glm::vec3 DefaultAmbient{0.28f, 0.29f, 0.32f};
    static constexpr glm::vec3 DefaultLightColor{0.85f, 0.84f, 0.8f};

    static glm::vec3 DefaultLightDirection();

    static inline glm::vec4 backgroundColor = DefaultBackground;
    static inline glm::vec3 ambientColor = DefaultAmbient;
    static inline glm::vec3 lightDirection = DefaultLightDirection();
    static inline glm::vec3 lightColor = DefaultLightColor;
    static inline bool lightFollowsCamera = false;
};

} // namespace Engine

#include "engine/render/RenderSettings.h"

#include "engine/core/Throw.h"

#include <stdexcept>

namespace Engine {

glm::vec3 RenderSettings::DefaultLightDirection() { return glm::normalize(glm::vec3(0.35f, -0.6f, 0.72f)); }

void RenderSettings::SetLightDirection(const glm::vec3& direction)
{
    if (glm::dot(direction, direction) == 0.0f) {
        Throw(std::invalid_argument("RenderSettings: a light direction needs a length"));
    }
    lightDirection = glm::normalize(direction);
}

glm::vec3 RenderSettings::WorldLightDirection(const glm::quat& cameraRotation)
{
    return lightFollowsCamera ? cameraRotation * lightDirection : lightDirection;
}

void RenderSettings::Reset()
{
    backgroundColor = DefaultBackground;
    ambientColor = DefaultAmbient;
    lightDirection = DefaultLightDirection();
    lightColor = DefaultLightColor;
    lightFollowsCamera = false;
}

} // namespace Engine

#include "engine/render/Camera.h"

#include "engine/core/NumberText.h"
#include "engine/core/Scene.h"
#include "engine/core/Throw.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/core/ComponentRegistry.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace Engine {

namespace {

ComponentRegistry<Camera>& Cameras()
{
    // Never destroyed, so scenes alive at exit can still unregister.
    static auto* cameras = new ComponentRegistry<Camera>();
    return *cameras;
}

// The screen's size, at least one pixel each way so that nothing divides by zero.
glm::vec2 ScreenSize() { return {std::max(Screen::Width(), 1), std::max(Screen::Height(), 1)}; }

} // namespace

Camera* Camera::Main()
{
    Camera* tagged = nullptr;
    Camera* first = nullptr;
    Cameras().ForEachIn(Scene::Current(), [&](Camera& camera) {
        if (first == nullptr || camera.Sequence() < first->Sequence()) {
            first = &camera;
        }
        if (camera.GetSceneObject().Tag() == MainCameraTag &&
            (tagged == nullptr || camera.Sequence() < tagged->Sequence())) {
            tagged = &camera;
        }
    });
    return tagged != nullptr ? tagged : first;
}

void Camera::SetFieldOfView(float degrees)
{
    if (!(degrees > 0.0f && degrees < 180.0f)) {
        Throw(std::invalid_argument("Camera: field of view " + FormatNumber(degrees) + " is outside (0, 180)"));
    }
    fieldOfView = degrees;
}

void Camera::SetClipPlanes(float nearDistance, float farDistance)
{
    if (!(nearDistance > 0.0f && farDistance > nearDistance && std::isfinite(farDistance))) {
        Throw(std::invalid_argument("Camera: clip planes " + FormatNumber(nearDistance) + ", " +
                                    FormatNumber(farDistance) + " do not satisfy 0 < near < far"));
    }
    nearClipPlane = nearDistance;
    farClipPlane = farDistance;
}

float Camera::Aspect() const
{
    if (Screen::Width() <= 0 || Screen::Height() <= 0) {
        return 1.0f;
    }
    return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
}

glm::mat4 Camera::ViewMatrix() const
{
    const Transform& transform = GetTransform();
    const glm::vec3 eye = transform.Position();
    return glm::lookAtLH(eye, eye + transform.Forward(), transform.Up());
}

glm::mat4 Camera::ProjectionMatrix() const
{
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearClipPlane, farClipPlane);
}

Ray Camera::ScreenPointToRay(glm::vec2 pixels) const
{
    // Normalised device coordinates, -1..1 across the screen.
    const glm::vec2 ndc = pixels / ScreenSize() * 2.0f - 1.0f;
    const float tanHalfFov = std::tan(glm::radians(fieldOfView) * 0.5f);
    // The direction in camera space that projects onto ndc, with depth 1.
    const glm::vec3 local(ndc.x * tanHalfFov * Aspect(), ndc.y * tanHalfFov, 1.0f);
    const Transform& transform = GetTransform();
    const glm::quat rotation = transform.Rotation();
    return Ray(transform.Position() + rotation * (local * nearClipPlane), rotation * local);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const
{
    const glm::vec4 view = ViewMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = ProjectionMatrix() * view;
    const glm::vec2 size = ScreenSize();
    if (clip.w == 0.0f) {
        return {size * 0.5f, view.z};
    }
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return {(ndc + 1.0f) * 0.5f * size, view.z};
}

void Camera::OnEnable() { Cameras().Add(*this); }

void Camera::OnDisable() { Cameras().Remove(*this); }

} // namespace Engine

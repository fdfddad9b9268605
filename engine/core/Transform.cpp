#include "engine/core/Transform.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Throw.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace Engine {

namespace {

float WrapDegrees(float degrees)
{
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) {
        wrapped += 360.0f;
    }
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

} // namespace

glm::quat QuaternionFromEuler(const glm::vec3& degrees)
{
    const glm::quat yaw = glm::angleAxis(glm::radians(degrees.y), glm::vec3(0, 1, 0));
    const glm::quat pitch = glm::angleAxis(glm::radians(degrees.x), glm::vec3(1, 0, 0));
    const glm::quat roll = glm::angleAxis(glm::radians(degrees.z), glm::vec3(0, 0, 1));
    return glm::normalize(yaw * pitch * roll);
}

glm::vec3 EulerFromQuaternion(const glm::quat& rotation)
{
    // The rotation matrix is Ry * Rx * Rz; m[column][row] in glm.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    const float sinPitch = std::clamp(-m[2][1], -1.0f, 1.0f);
    float pitch = std::asin(sinPitch);
    float yaw = 0.0f;
    float roll = 0.0f;
    if (std::abs(sinPitch) < 0.9999999f) {
        yaw = std::atan2(m[2][0], m[2][2]);
        roll = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: yaw and roll share one axis; put it all in yaw.
        yaw = std::atan2(-m[0][2], m[0][0]);
    }
    return {WrapDegrees(glm::degrees(pitch)), WrapDegrees(glm::degrees(yaw)), WrapDegrees(glm::degrees(roll))};
}

void Transform::SetLocalPosition(const glm::vec3& position)
{
    localPosition = position;
    MarkWorldChanged();
}

void Transform::SetLocalRotation(const glm::quat& rotation)
{
    localRotation = glm::normalize(rotation);
    MarkWorldChanged();
}

void Transform::SetLocalScale(const glm::vec3& scale)
{
    localScale = scale;
    MarkWorldChanged();
}

glm::vec3 Transform::LocalEulerAngles() const { return EulerFromQuaternion(localRotation); }

void Transform::SetLocalEulerAngles(const glm::vec3& degrees)
{
    localRotation = QuaternionFromEuler(degrees);
    MarkWorldChanged();
}

void Transform::MarkWorldChanged()
{
    if (matrixStale && rotationStale) {
        return;
    }
    matrixStale = true;
    rotationStale = true;
    for (Transform* child : children) {
        child->MarkWorldChanged();
    }
}

glm::vec3 Transform::Position() const
{
    return parent != nullptr ? parent->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(const glm::vec3& position)
{
    localPosition = parent != nullptr ? parent->InverseTransformPoint(position) : position;
    MarkWorldChanged();
}

glm::quat Transform::Rotation() const
{
    if (rotationStale) {
        worldRotation = parent != nullptr ? glm::normalize(parent->Rotation() * localRotation) : localRotation;
        rotationStale = false;
    }
    return worldRotation;
}

void Transform::SetRotation(const glm::quat& rotation)
{
    const glm::quat world = glm::normalize(rotation);
    localRotation = parent != nullptr ? glm::normalize(glm::inverse(parent->Rotation()) * world) : world;
    MarkWorldChanged();
}

glm::vec3 Transform::EulerAngles() const { return EulerFromQuaternion(Rotation()); }

glm::vec3 Transform::LossyScale() const
{
    return parent != nullptr ? parent->LossyScale() * localScale : localScale;
}

const glm::mat4& Transform::LocalToWorldMatrix() const
{
    if (matrixStale) {
        const glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition) * glm::mat4_cast(localRotation) *
                                glm::scale(glm::mat4(1.0f), localScale);
        localToWorld = parent != nullptr ? parent->LocalToWorldMatrix() * local : local;
        matrixStale = false;
    }
    return localToWorld;
}

glm::mat4 Transform::WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }

glm::vec3 Transform::TransformPoint(const glm::vec3& localPoint) const
{
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(localPoint, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& worldPoint) const
{
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(worldPoint, 1.0f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& localDirection) const
{
    return Rotation() * localDirection;
}

void Transform::Rotate(const glm::vec3& eulerDegrees)
{
    localRotation = glm::normalize(localRotation * QuaternionFromEuler(eulerDegrees));
    MarkWorldChanged();
}

void Transform::RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees)
{
    if (glm::length(axis) == 0.0f) {
        return;
    }
    const glm::quat turn = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    const glm::vec3 position = Position();
    const glm::quat rotation = Rotation();
    SetPosition(point + turn * (position - point));
    SetRotation(turn * rotation);
}

void Transform::SetParent(Transform* newParent, bool keepWorld)
{
    if (newParent == parent) {
        return;
    }
    if (IsDestroyed()) {
        Throw(std::invalid_argument("SetParent: " + GetSceneObject().Name() + " is destroyed"));
    }
    if (newParent != nullptr) {
        if (newParent == this || newParent->IsChildOf(*this)) {
            Throw(std::invalid_argument("SetParent: " + GetSceneObject().Name() +
                                        " cannot become a child of itself or of its descendant"));
        }
        if (&newParent->GetScene() != &GetScene()) {
            Throw(std::invalid_argument("SetParent: parent belongs to another scene"));
        }
        if (newParent->IsDestroyed()) {
            Throw(std::invalid_argument("SetParent: parent is destroyed"));
        }
    }
    const glm::vec3 worldPosition = Position();
    const glm::quat worldRotation = Rotation();
    const glm::vec3 worldScale = LossyScale();
    const bool wasActive = GetSceneObject().IsActiveInHierarchy();

    DetachFromParent();
    parent = newParent;
    if (parent != nullptr) {
        parent->children.push_back(this);
    }
    MarkWorldChanged();
    GetSceneObject().RefreshActiveInHierarchy();
    if (keepWorld) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const glm::vec3 parentScale = parent != nullptr ? parent->LossyScale() : glm::vec3(1.0f);
        localScale = worldScale / parentScale;
        MarkWorldChanged();
    }
    GetSceneObject().OnHierarchyActivityMayHaveChanged(wasActive);
}

Transform& Transform::GetChild(std::size_t index) const
{
    if (index >= children.size()) {
        Throw(std::out_of_range("GetChild: index " + std::to_string(index) + " of " + GetSceneObject().Name() +
                                " with " + std::to_string(children.size()) + " children"));
    }
    return *children[index];
}

Transform* Transform::Find(std::string_view childName) const
{
    for (Transform* child : children) {
        if (child->GetSceneObject().Name() == childName) {
            return child;
        }
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const
{
    for (const Transform* node = parent; node != nullptr; node = node->parent) {
        if (node == &ancestor) {
            return true;
        }
    }
    return false;
}

void Transform::DetachFromParent()
{
    if (parent == nullptr) {
        return;
    }
    auto& siblings = parent->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent = nullptr;
    MarkWorldChanged();
    GetSceneObject().RefreshActiveInHierarchy();
}

} // namespace Engine

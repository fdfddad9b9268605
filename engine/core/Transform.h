#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstddef>
#include <string_view>
#include <vector>

namespace Engine {

// Position, rotation and scale of a scene object, and its place in the
// hierarchy. Every scene object has exactly one, as its first component.
//
// The world is left-handed: +X right, +Y up, +Z away from the viewer.
// Rotations follow the usual formulas: a +90 degree turn about +Y takes
// (1, 0, 0) to (0, 0, -1). Euler angles are in degrees and are applied
// about Z first, then X, then Y (so yaw is about the parent's up axis).
class Transform final : public Component {
public:
    Transform() = default;

    // Local placement, relative to the parent (to the world for a root).
    glm::vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(const glm::vec3& position);
    glm::quat LocalRotation() const { return localRotation; }
    void SetLocalRotation(const glm::quat& rotation);
    glm::vec3 LocalScale() const { return localScale; }
    void SetLocalScale(const glm::vec3& scale);

    // Euler angles read back in [0, 360).
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    // World placement.
    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& position);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& rotation);
    glm::vec3 EulerAngles() const;
    glm::vec3 LossyScale() const;

    // Kept from the last time it was asked for until this transform or one
    // of its ancestors changes (see MarkWorldChanged).
    const glm::mat4& LocalToWorldMatrix() const;
    glm::mat4 WorldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& localPoint) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& worldPoint) const;
    glm::vec3 TransformDirection(const glm::vec3& localDirection) const;

    // The object's own axes in the world.
    glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }
    glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }

    // Turns by Euler angles about the object's own axes.
    void Rotate(const glm::vec3& eulerDegrees);
    // Turns about the line through a world point along a world axis.
    void RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees);

    // Hierarchy. SetParent(nullptr) makes the object a root. With keepWorld
    // the world placement is kept and the local one recomputed. A parent
    // from another scene, the object itself or one of its descendants is
    // refused with std::invalid_argument.
    Transform* Parent() const { return parent; }
    void SetParent(Transform* newParent, bool keepWorld = true);
    std::size_t ChildCount() const { return children.size(); }
    // Throws std::out_of_range for an index past the last child.
    Transform& GetChild(std::size_t index) const;
    // The first direct child with that name, or nullptr.
    Transform* Find(std::string_view childName) const;
    bool IsChildOf(const Transform& ancestor) const;

private:
    friend class SceneObject;
    friend class Scene;

    void DetachFromParent();
    // The world placement of this transform and of its descendants must be
    // computed again when next asked for. A transform whose two cached
    // values are both stale has stale descendants too (computing one needs
    // its parent's first), so the walk stops there.
    void MarkWorldChanged();

    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};
    Transform* parent = nullptr;
    std::vector<Transform*> children;
    // The world matrix and rotation as last computed, each valid while its
    // flag is clear.
    mutable glm::mat4 localToWorld{1.0f};
    mutable glm::quat worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable bool matrixStale = true;
    mutable bool rotationStale = true;
};

// Euler helpers shared by transforms and tweens (degrees, order Z, X, Y).
glm::quat QuaternionFromEuler(const glm::vec3& degrees);
glm::vec3 EulerFromQuaternion(const glm::quat& rotation); // each in [0, 360)

} // namespace Engine

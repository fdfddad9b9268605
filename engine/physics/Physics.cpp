#include "engine/physics/Physics.h"

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/core/ComponentRegistry.h"

namespace Engine {

namespace {

ComponentRegistry<BoxCollider>& Colliders()
{
    // Never destroyed: scenes that outlive static destruction (globals of a
    // test, say) still unregister their colliders safely at exit.
    static auto* colliders = new ComponentRegistry<BoxCollider>();
    return *colliders;
}

} // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit)
{
    const Scene* scene = Scene::Current();
    if (scene == nullptr || !ray.IsValid()) {
        return false;
    }
    BoxCollider* nearest = nullptr;
    float nearestDistance = 0.0f;
    Colliders().ForEachIn(scene, [&](BoxCollider& collider) {
        const std::optional<float> distance = collider.Intersect(ray);
        if (!distance) {
            return;
        }
        if (nearest == nullptr || *distance < nearestDistance ||
            (*distance == nearestDistance && collider.Sequence() < nearest->Sequence())) {
            nearest = &collider;
            nearestDistance = *distance;
        }
    });
    if (nearest == nullptr) {
        return false;
    }
    hit.collider = nearest;
    hit.transform = &nearest->GetTransform();
    hit.distance = nearestDistance;
    hit.point = ray.GetPoint(nearestDistance);
    return true;
}

bool Physics::Raycast(const Ray& ray)
{
    RaycastHit ignored;
    return Raycast(ray, ignored);
}

void Physics::Register(BoxCollider& collider) { Colliders().Add(collider); }

void Physics::Unregister(const BoxCollider& collider) { Colliders().Remove(collider); }

} // namespace Engine

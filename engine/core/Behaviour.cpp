#include "engine/core/Behaviour.h"

#include "engine/core/Scene.h"

namespace Engine {

bool Behaviour::IsActiveAndEnabled() const { return enabled && Component::IsActiveAndEnabled(); }

void Behaviour::Update() { hasOwnUpdate = false; }

void Behaviour::SetEnabled(bool value)
{
    if (enabled == value) {
        return;
    }
    enabled = value;
    Scene& scene = GetScene();
    if (!scene.IsLoaded() || IsDestroyed() || !GetSceneObject().IsActiveInHierarchy()) {
        return;
    }
    if (value) {
        scene.NotifyEnabled(*this);
    } else {
        scene.NotifyDisabled(*this);
    }
}

void Behaviour::SetExecutionOrder(int order)
{
    if (executionOrder == order) {
        return;
    }
    executionOrder = order;
    if (IsAttached() && !IsDestroyed()) {
        GetScene().behavioursNeedSort = true;
    }
}

} // namespace Engine

#include "engine/core/SceneObject.h"

#include "engine/core/Scene.h"
#include "engine/core/Throw.h"

namespace Engine {

namespace {
std::uint64_t nextComponentSequence = 1;
}

SceneObject::SceneObject(Scene& owningScene, std::string objectName) : scene(&owningScene), name(std::move(objectName)) {}

SceneObject::~SceneObject() = default;

void SceneObject::RefreshActiveInHierarchy()
{
    const Transform* parent = transform != nullptr ? transform->Parent() : nullptr;
    const bool active = activeSelf && (parent == nullptr || parent->GetSceneObject().activeInHierarchy);
    if (active == activeInHierarchy) {
        return; // the descendants' answers stand too
    }
    activeInHierarchy = active;
    if (transform == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < transform->ChildCount(); ++i) {
        transform->GetChild(i).GetSceneObject().RefreshActiveInHierarchy();
    }
}

void SceneObject::SetActive(bool active)
{
    if (activeSelf == active || IsDestroyed()) {
        return;
    }
    const bool wasActive = IsActiveInHierarchy();
    activeSelf = active;
    RefreshActiveInHierarchy();
    OnHierarchyActivityMayHaveChanged(wasActive);
}

void SceneObject::OnHierarchyActivityMayHaveChanged(bool wasActiveInHierarchy)
{
    if (!scene->IsLoaded() || IsDestroyed()) {
        return;
    }
    const bool isActive = IsActiveInHierarchy();
    if (isActive && !wasActiveInHierarchy) {
        scene->OnActivated(*this);
    } else if (!isActive && wasActiveInHierarchy) {
        scene->OnDeactivated(*this);
    }
}

void SceneObject::Attach(Component* made)
{
    std::shared_ptr<Component> component(made);
    component->owner = this;
    component->sequence = nextComponentSequence++;
    if (auto* asTransform = dynamic_cast<Transform*>(component.get())) {
        if (transform != nullptr) {
            Throw(std::logic_error("a scene object has exactly one Transform"));
        }
        transform = asTransform;
    }
    Component& attached = *component;
    components.push_back(std::move(component));
    matchesByType.clear();
    scene->OnComponentAttached(*this, attached);
}

const SceneObject::TypeMatches* SceneObject::KnownMatches(const void* type) const
{
    for (const TypeMatches& known : matchesByType) {
        if (known.type == type) {
            return &known;
        }
    }
    return nullptr;
}

const SceneObject::TypeMatches& SceneObject::Remember(const TypeMatches& found) const
{
    matchesByType.push_back(found);
    return matchesByType.back();
}

void SceneObject::MarkSubtreeDestroyed()
{
    MarkDestroyed();
    for (std::size_t i = 0; i < transform->ChildCount(); ++i) {
        transform->GetChild(i).GetSceneObject().MarkSubtreeDestroyed();
    }
}

} // namespace Engine

#include "engine/core/Scene.h"

#include "engine/core/LoggedCall.h"
#include "engine/core/Throw.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

namespace {
Scene* currentScene = nullptr;

std::vector<Transform*> ChildrenOf(const Transform& transform)
{
    std::vector<Transform*> snapshot;
    snapshot.reserve(transform.ChildCount());
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        snapshot.push_back(&transform.GetChild(i));
    }
    return snapshot;
}
} // namespace

template <class Step>
void Scene::Invoke(Step&& step)
{
    LoggedCall(step, "unknown exception");
}

Scene::Scene() = default;

Scene::~Scene()
{
    // Components see OnDisable and OnDestroy as if their objects were destroyed.
    for (SceneObject* object : Objects()) {
        if (!object->IsDestroyed() && object->GetTransform().Parent() == nullptr) {
            DestroyNow(*object);
        }
    }
    if (currentScene == this) {
        currentScene = nullptr;
    }
    starting.clear();
    updating.clear();
    objects.clear();
}

Scene* Scene::Current() { return currentScene; }

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent)
{
    auto object = std::make_shared<SceneObject>(*this, std::move(name));
    SceneObject& created = *object;
    objects.push_back(std::move(object));
    created.AddComponent<Transform>();
    if (parent != nullptr) {
        created.GetTransform().SetParent(&parent->GetTransform(), false);
    }
    return created;
}

void Scene::Load()
{
    if (loaded) {
        Throw(std::logic_error("Scene::Load: the scene is already loaded"));
    }
    loaded = true;
    currentScene = this;
    for (SceneObject* object : Objects()) {
        if (!object->IsDestroyed() && object->IsActiveInHierarchy()) {
            WakeComponents(*object);
        }
    }
}

void Scene::SortBehaviours()
{
    if (!behavioursNeedSort) {
        return;
    }
    const auto inUpdateOrder = [](const Behaviour* a, const Behaviour* b) {
        if (a->executionOrder != b->executionOrder) {
            return a->executionOrder < b->executionOrder;
        }
        return a->Sequence() < b->Sequence();
    };
    std::sort(starting.begin(), starting.end(), inUpdateOrder);
    std::sort(updating.begin(), updating.end(), inUpdateOrder);
    behavioursNeedSort = false;
}

void Scene::RunStartSteps()
{
    SortBehaviours();
    // Indexed, up to the behaviours waiting now: those woken by a Start
    // wait for the next frame's start phase.
    const std::size_t waiting = starting.size();
    bool anyStarted = false;
    for (std::size_t i = 0; i < waiting; ++i) {
        Behaviour* behaviour = starting[i];
        if (!behaviour->started && behaviour->IsActiveAndEnabled()) {
            behaviour->started = true;
            anyStarted = true;
            Invoke([behaviour] { behaviour->Start(); });
        }
    }
    // The started ones update from this frame on, in their place. Those
    // that cannot start now leave the list until they are enabled again.
    std::size_t kept = 0;
    for (Behaviour* behaviour : starting) {
        if (behaviour->started) {
            updating.push_back(behaviour);
            behaviour->waitingToStart = false;
        } else if (!behaviour->IsActiveAndEnabled()) {
            behaviour->waitingToStart = false;
        } else {
            starting[kept++] = behaviour;
        }
    }
    starting.resize(kept);
    if (anyStarted) {
        behavioursNeedSort = true;
        SortBehaviours();
    }
}

void Scene::RunUpdates()
{
    // Indexed: the list only grows in the start phase and only shrinks
    // here, after the loop, and when destroyed objects are freed.
    bool anyWithoutUpdate = false;
    for (std::size_t i = 0; i < updating.size(); ++i) {
        Behaviour* behaviour = updating[i];
        if (behaviour->IsActiveAndEnabled()) {
            Invoke([behaviour] { behaviour->Update(); });
            anyWithoutUpdate = anyWithoutUpdate || !behaviour->hasOwnUpdate;
        }
    }
    if (anyWithoutUpdate) {
        std::erase_if(updating, [](const Behaviour* behaviour) { return !behaviour->hasOwnUpdate; });
    }
}

void Scene::AdvanceTime(float deltaSeconds)
{
    std::vector<SceneObject*> due;
    for (auto& pending : pendingDestroys) {
        pending.remaining -= deltaSeconds;
        if (pending.remaining <= 0.0f && !pending.target.expired() && !pending.object->IsDestroyed()) {
            due.push_back(pending.object);
        }
    }
    std::erase_if(pendingDestroys, [](const PendingDestroy& pending) {
        return pending.remaining <= 0.0f || pending.target.expired() || pending.object->IsDestroyed();
    });
    for (SceneObject* object : due) {
        DestroyNow(*object);
    }
}

void Scene::FlushDestroyed()
{
    if (!hasDestroyed) {
        return;
    }
    hasDestroyed = false;
    const auto destroyed = [](const Behaviour* behaviour) { return behaviour->IsDestroyed(); };
    std::erase_if(starting, destroyed);
    std::erase_if(updating, destroyed);
    std::erase_if(objects, [](const std::shared_ptr<SceneObject>& object) { return object->IsDestroyed(); });
}

void Scene::Destroy(SceneObject& object, float delaySeconds)
{
    if (&object.GetScene() != this) {
        Throw(std::invalid_argument("Scene::Destroy: the object belongs to another scene"));
    }
    if (object.IsDestroyed()) {
        return;
    }
    if (delaySeconds > 0.0f) {
        pendingDestroys.push_back({object.weak_from_this(), &object, delaySeconds});
        return;
    }
    DestroyNow(object);
}

std::vector<SceneObject*> Scene::FindObjectsWithTag(std::string_view tag) const
{
    std::vector<SceneObject*> found;
    for (const auto& object : objects) {
        if (!object->IsDestroyed() && object->Tag() == tag && object->IsActiveInHierarchy()) {
            found.push_back(object.get());
        }
    }
    return found;
}

SceneObject* Scene::FindRoot(std::string_view name) const
{
    for (const auto& object : objects) {
        if (!object->IsDestroyed() && object->GetTransform().Parent() == nullptr && object->Name() == name) {
            return object.get();
        }
    }
    return nullptr;
}

std::vector<SceneObject*> Scene::Objects() const
{
    std::vector<SceneObject*> live;
    live.reserve(objects.size());
    for (const auto& object : objects) {
        if (!object->IsDestroyed()) {
            live.push_back(object.get());
        }
    }
    return live;
}

void Scene::OnComponentAttached(SceneObject& object, Component& component)
{
    if (!loaded || object.IsDestroyed() || !object.IsActiveInHierarchy()) {
        return;
    }
    component.awoken = true;
    auto* behaviour = dynamic_cast<Behaviour*>(&component);
    if (behaviour != nullptr) {
        Register(*behaviour);
    }
    Invoke([&component] { component.Awake(); });
    if (behaviour != nullptr && behaviour->enabled && !behaviour->enableNotified && object.IsActiveInHierarchy()) {
        NotifyEnabled(*behaviour);
    }
}

void Scene::OnActivated(SceneObject& object)
{
    WakeComponents(object);
    for (Transform* child : ChildrenOf(object.GetTransform())) {
        if (!object.IsActiveInHierarchy()) {
            return; // a step deactivated it again
        }
        SceneObject& childObject = child->GetSceneObject();
        if (!childObject.IsDestroyed() && childObject.IsActiveInHierarchy()) {
            OnActivated(childObject);
        }
    }
}

void Scene::OnDeactivated(SceneObject& object)
{
    for (std::size_t i = 0; i < object.components.size(); ++i) {
        if (object.IsActiveInHierarchy()) {
            return; // a step activated it again
        }
        auto* behaviour = dynamic_cast<Behaviour*>(object.components[i].get());
        if (behaviour != nullptr && behaviour->enableNotified) {
            NotifyDisabled(*behaviour);
        }
    }
    for (Transform* child : ChildrenOf(object.GetTransform())) {
        OnDeactivated(child->GetSceneObject());
    }
}

void Scene::WakeComponents(SceneObject& object)
{
    // Indexed: a step may add components to this object, which then wake too.
    for (std::size_t i = 0; i < object.components.size(); ++i) {
        if (object.IsDestroyed() || !object.IsActiveInHierarchy()) {
            return;
        }
        Component* component = object.components[i].get();
        auto* behaviour = dynamic_cast<Behaviour*>(component);
        if (!component->awoken) {
            component->awoken = true;
            if (behaviour != nullptr) {
                Register(*behaviour);
            }
            Invoke([component] { component->Awake(); });
        }
        if (behaviour != nullptr && behaviour->enabled && !behaviour->enableNotified && !behaviour->IsDestroyed() &&
            object.IsActiveInHierarchy()) {
            NotifyEnabled(*behaviour);
        }
    }
}

void Scene::NotifyEnabled(Behaviour& behaviour)
{
    behaviour.enableNotified = true;
    WaitToStart(behaviour);
    Invoke([&behaviour] { behaviour.OnEnable(); });
}

void Scene::NotifyDisabled(Behaviour& behaviour)
{
    behaviour.enableNotified = false;
    Invoke([&behaviour] { behaviour.OnDisable(); });
}

void Scene::Register(Behaviour& behaviour) { WaitToStart(behaviour); }

void Scene::WaitToStart(Behaviour& behaviour)
{
    if (behaviour.started || behaviour.waitingToStart) {
        return;
    }
    behaviour.waitingToStart = true;
    starting.push_back(&behaviour);
    behavioursNeedSort = true;
}

void Scene::DestroyNow(SceneObject& object)
{
    if (object.IsDestroyed()) {
        return;
    }
    object.MarkSubtreeDestroyed();
    hasDestroyed = true;

    auto runDestroySteps = [this](SceneObject& node, auto& self) -> void {
        for (std::size_t i = 0; i < node.components.size(); ++i) {
            Component* component = node.components[i].get();
            auto* behaviour = dynamic_cast<Behaviour*>(component);
            if (behaviour != nullptr && behaviour->enableNotified) {
                NotifyDisabled(*behaviour);
            }
            if (component->awoken) {
                component->awoken = false; // OnDestroy runs once
                Invoke([component] { component->OnDestroy(); });
            }
        }
        for (Transform* child : ChildrenOf(node.GetTransform())) {
            self(child->GetSceneObject(), self);
        }
    };
    runDestroySteps(object, runDestroySteps);
    object.GetTransform().DetachFromParent();
}

} // namespace Engine

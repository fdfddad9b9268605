#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Owns the scene objects and runs their components' lifecycle.
//
// Order of the lifecycle steps:
//  1. Objects are created (CreateObject) and filled with components while
//     the scene is being built; nothing runs yet.
//  2. Load(): for every object active in the hierarchy, in creation order,
//     and for each of its components in component order: Awake, then
//     OnEnable if the component is an enabled behaviour.
//  3. Each frame: RunStartSteps() calls Start, once, on every active and
//     enabled behaviour that has not started; RunUpdates() calls Update on
//     every started, active and enabled behaviour, by execution order then
//     by order of addition; AdvanceTime(dt) runs delayed destructions that
//     are due; FlushDestroyed() frees destroyed objects. The scene keeps
//     lists of the behaviours that may start and of those that update, so
//     a frame costs nothing for the many behaviours that only wait for
//     events or are switched off (a behaviour without an Update of its own
//     leaves the update list after its first frame). A behaviour enabled
//     during a start phase may wait for the next one to start.
//  4. After Load, activating an object runs, for it and then each of its
//     active descendants (parents first), Awake on components that never
//     woke and OnEnable on enabled behaviours. Deactivation runs OnDisable.
//  5. Destroy(obj): the object and its descendants read as destroyed at
//     once; OnDisable (if enabled) and OnDestroy (if awoken) run, parents
//     first; the object leaves its parent; its memory is freed by the next
//     FlushDestroyed(), so raw pointers taken during a frame stay valid
//     until the frame ends, and Ref<T> reads "destroyed" from the start.
//
// An exception thrown by a lifecycle step is logged as an exception entry
// and the scene goes on with the next step (Engine::LoggedCall; the web
// build has no exceptions: an error there stops the page).
class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The most recently loaded scene that still exists, or nullptr.
    static Scene* Current();

    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);

    void Load();
    bool IsLoaded() const { return loaded; }

    void RunStartSteps();
    void RunUpdates();
    void AdvanceTime(float deltaSeconds);
    void FlushDestroyed();

    // Destroys now, or once delaySeconds of frame time have passed.
    void Destroy(SceneObject& object, float delaySeconds = 0.0f);

    // The first component of type T on an object active in the hierarchy,
    // searched in creation order; nullptr if none.
    template <class T>
    T* FindObjectOfType() const
    {
        for (const auto& object : objects) {
            if (object->IsDestroyed() || !object->IsActiveInHierarchy()) {
                continue;
            }
            if (T* match = object->GetComponent<T>()) {
                return match;
            }
        }
        return nullptr;
    }

    // Every object active in the hierarchy with that tag, in creation order.
    std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag) const;
    // The first root object with that name (active or not), or nullptr.
    SceneObject* FindRoot(std::string_view name) const;

    // Every live object, in creation order.
    std::vector<SceneObject*> Objects() const;

private:
    friend class SceneObject;
    friend class Behaviour;

    struct PendingDestroy {
        std::weak_ptr<Object> target;
        SceneObject* object;
        float remaining;
    };

    void OnComponentAttached(SceneObject& object, Component& component);
    void OnActivated(SceneObject& object);
    void OnDeactivated(SceneObject& object);
    void WakeComponents(SceneObject& object);
    void NotifyEnabled(Behaviour& behaviour);
    void NotifyDisabled(Behaviour& behaviour);
    void Register(Behaviour& behaviour);
    // Puts a behaviour that has not started on the list of those waiting.
    void WaitToStart(Behaviour& behaviour);
    void DestroyNow(SceneObject& object);
    template <class Step>
    void Invoke(Step&& step);

    // Sorts both lists by update order if an order may have changed.
    void SortBehaviours();

    std::vector<std::shared_ptr<SceneObject>> objects;
    // Behaviours that may start at the next start phase (woken or enabled
    // since the last one, and not started), and started behaviours that
    // have an Update of their own, each in update order once sorted.
    std::vector<Behaviour*> starting;
    std::vector<Behaviour*> updating;
    bool behavioursNeedSort = false;
    std::vector<PendingDestroy> pendingDestroys;
    bool loaded = false;
    bool hasDestroyed = false;
};

} // namespace Engine

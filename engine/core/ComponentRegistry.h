#pragma once

#include "engine/core/ComponentList.h"
#include "engine/core/Scene.h"

#include <type_traits>

namespace Engine {

// The components of one kind that are currently active and enabled, across
// every scene of the process, so that queries (ray casts, the main camera)
// need not walk the scene. Components add themselves in OnEnable and remove
// themselves in OnDisable, which the scene pairs on disabling, deactivation
// and destruction (scene destruction included).
//
// Entries are checked references: an entry whose component is gone reads as
// dead, is never followed, and is dropped on the next walk. Order carries no
// meaning; queries that need a deterministic choice break ties by
// Component::Sequence().
template <class T>
class ComponentRegistry {
    static_assert(std::is_base_of_v<Component, T>, "registries hold components");

public:
    void Add(T& component) { list.Add(component); }

    // Removes every entry for this component (and any dead entry).
    void Remove(const T& component) { list.Remove(component); }

    // Calls visit(T&) for each live component of the given scene. Allocates
    // nothing; visit must not add or remove entries.
    template <class Visit>
    void ForEachIn(const Scene* scene, Visit&& visit)
    {
        list.ForEachIn(scene, [&visit](Component& component) { visit(static_cast<T&>(component)); });
    }

private:
    ComponentList list;
};

} // namespace Engine

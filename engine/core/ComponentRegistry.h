#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

#include <cstddef>
#include <utility>
#include <vector>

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
public:
    void Add(T& component) { entries.emplace_back(&component); }

    // Removes every entry for this component (and any dead entry).
    void Remove(const T& component)
    {
        std::erase_if(entries, [&component](const Ref<T>& entry) { return entry == &component || !entry.IsAlive(); });
    }

    // Calls visit(T&) for each live component of the given scene. Allocates
    // nothing; visit must not add or remove entries.
    template <class Visit>
    void ForEachIn(const Scene* scene, Visit&& visit)
    {
        std::size_t i = 0;
        while (i < entries.size()) {
            T* component = entries[i].Get();
            if (component == nullptr) {
                entries[i] = std::move(entries.back());
                entries.pop_back();
                continue;
            }
            if (&component->GetScene() == scene) {
                visit(*component);
            }
            ++i;
        }
    }

private:
    std::vector<Ref<T>> entries;
};

} // namespace Engine

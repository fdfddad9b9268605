#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace Engine {

class Scene;

// Checked references to components of any kind, in no meaningful order: the
// storage behind every ComponentRegistry, so that the registries of all
// component types share one copy of its code.
class ComponentList {
public:
    void Add(Component& component);

    // Removes every entry for this component (and any dead entry).
    void Remove(const Component& component);

    // Calls visit(Component&) for each live component of the given scene,
    // dropping dead entries on the way. Allocates nothing; visit must not add
    // or remove entries.
    template <class Visit>
    void ForEachIn(const Scene* scene, Visit&& visit)
    {
        std::size_t i = 0;
        while (i < entries.size()) {
            Component* component = entries[i].Get();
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
    std::vector<Ref<Component>> entries;
};

} // namespace Engine

#include "engine/core/ComponentList.h"

namespace Engine {

void ComponentList::Add(Component& component) { entries.emplace_back(&component); }

void ComponentList::Remove(const Component& component)
{
    std::erase_if(entries,
                  [&component](const Ref<Component>& entry) { return entry == &component || !entry.IsAlive(); });
}

} // namespace Engine

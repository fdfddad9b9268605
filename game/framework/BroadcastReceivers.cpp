#include "game/framework/BroadcastReceivers.h"

#include <algorithm>

namespace Orvane {

namespace {

// Whether entry stands for go. A reference to a live object matches by
// identity. A reference that reads as destroyed matches only a destroyed go at
// the same address: that is go itself (unregistering from its destruction
// step) or a freed object whose memory go reuses, an entry that can never be
// delivered to again anyway. A live go is never mistaken for a dead entry.
bool RefersTo(const Engine::Ref<Engine::SceneObject>& entry, const Engine::SceneObject& go)
{
    if (!(entry == &go)) {
        return false;
    }
    return entry.IsAlive() || go.IsDestroyed();
}

} // namespace

void BroadcastReceivers::Register(Receivers& of, Engine::SceneObject& go)
{
    of.created = true;
    ReceiverList& list = of.list;
    const bool known = std::any_of(list.begin(), list.end(), [&go](const auto& entry) { return RefersTo(entry, go); });
    if (!known) {
        list.emplace_back(&go);
    }
}

void BroadcastReceivers::Unregister(Receivers& of, Engine::SceneObject& go)
{
    std::erase_if(of.list, [&go](const auto& entry) { return RefersTo(entry, go); });
}

} // namespace Orvane

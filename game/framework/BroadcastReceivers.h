#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/framework/IEventHandler.h"

#include <concepts>
#include <vector>

namespace Orvane {

// The receivers of one handler interface.
struct BroadcastReceiverList {
    std::vector<Engine::Ref<Engine::SceneObject>> list;
    bool created = false; // by a registration
};

// The process-wide registry of the event bus: for each handler interface, the
// scene objects that receive its broadcasts, in order of first registration.
//
// The registry refers to scene objects and owns none. Entries are checked
// references: an object that is destroyed, or whose scene is gone, stays in
// its list and reads as destroyed, so delivery skips it and nothing dangles.
// Lists are created by the first registration of their interface and never
// removed; nothing clears the registry.
class BroadcastReceivers {
public:
    using ReceiverList = std::vector<Engine::Ref<Engine::SceneObject>>;
    using Receivers = BroadcastReceiverList;

    BroadcastReceivers() = delete;

    // Appends go to the list of T unless it is already there (registering
    // again is harmless).
    template <std::derived_from<IEventHandler> T>
    static void RegisterBroadcastReceiver(Engine::SceneObject& go)
    {
        Register(receivers<T>, go);
    }

    // Removes go from the list of T, keeping the others in order; nothing if
    // it is not there. The list stays, possibly empty.
    template <std::derived_from<IEventHandler> T>
    static void UnregisterBroadcastReceiver(Engine::SceneObject& go)
    {
        Unregister(receivers<T>, go);
    }

    // The list of T, or nullptr when nothing was ever registered for T. The
    // list lives as long as the process; it may change when receivers
    // register or unregister.
    template <std::derived_from<IEventHandler> T>
    static const ReceiverList* GetHandlersForEvent()
    {
        return receivers<T>.created ? &receivers<T>.list : nullptr;
    }

private:
    static void Register(Receivers& of, Engine::SceneObject& go);
    static void Unregister(Receivers& of, Engine::SceneObject& go);

    // One per handler interface, each a variable of its own: finding the
    // list of T takes no look-up, and a list stays where it is.
    template <class T>
    static inline Receivers receivers;
};

} // namespace Orvane

#pragma once

#include "engine/core/Component.h"
#include "engine/core/LoggedCall.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/framework/BaseEventData.h"
#include "game/framework/BroadcastReceivers.h"
#include "game/framework/IEventHandler.h"

#include <concepts>
#include <cstddef>
#include <vector>

namespace Orvane {

// Sends events: the one way a component notifies others.
//
// Execute<T>(eventData, call) delivers one event of handler interface T,
// synchronously, to every receiver registered for T:
//  - objects in registration order; an object that is destroyed or not
//    active in the hierarchy when its turn comes is skipped;
//  - on each object, its own components (not its children's) that implement
//    T and are active and enabled, in component order, whether or not they
//    registered themselves. They are all collected before the first is
//    called, so a handler that disables a later one does not stop it; a
//    component destroyed by an earlier handler is not called;
//  - call(handler, eventData) for each. An exception from a handler is logged
//    as an exception entry and delivery goes on with the next
//    (Engine::LoggedCall: in the native builds; the web build has none).
// Broadcasts nest: a handler may broadcast, and that delivery completes
// before this one goes on. The receivers are those registered when the
// broadcast starts; registering or unregistering during it affects later
// broadcasts only. With no list for T nothing happens and nothing is logged.
class BroadcastExecuteEvents {
public:
    BroadcastExecuteEvents() = delete;

    template <std::derived_from<IEventHandler> T, std::invocable<T&, BaseEventData*> Call>
    static void Execute(BaseEventData* eventData, Call&& call)
    {
        const BroadcastReceivers::ReceiverList* receivers = BroadcastReceivers::GetHandlersForEvent<T>();
        if (receivers == nullptr) {
            return;
        }
        // A snapshot: handlers may register or unregister receivers of T.
        const BroadcastReceivers::ReceiverList objects = *receivers;
        for (const auto& entry : objects) {
            Engine::SceneObject* object = entry.Get();
            if (object == nullptr || !object->IsActiveInHierarchy()) {
                continue;
            }
            for (const Handler<T>& handler : CollectHandlers<T>(*object)) {
                if (handler.component.IsAlive()) {
                    Invoke(*handler.target, eventData, call);
                }
            }
        }
    }

private:
    template <class T>
    struct Handler {
        Engine::Ref<Engine::Component> component;
        T* target;
    };

    template <class T>
    static std::vector<Handler<T>> CollectHandlers(const Engine::SceneObject& object)
    {
        std::vector<Handler<T>> handlers;
        for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
            Engine::Component& component = object.ComponentAt(i);
            if (T* target = dynamic_cast<T*>(&component); target != nullptr && component.IsActiveAndEnabled()) {
                handlers.push_back({&component, target});
            }
        }
        return handlers;
    }

    template <class T, class Call>
    static void Invoke(T& handler, BaseEventData* eventData, Call& call)
    {
        Engine::LoggedCall([&] { call(handler, eventData); }, "unknown exception from an event handler");
    }
};

} // namespace Orvane

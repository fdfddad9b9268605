#pragma once

#include "game/framework/BaseEventData.h"
#include "game/framework/BroadcastExecuteEvents.h"
#include "game/framework/IEventHandler.h"

#include <concepts>

namespace Orvane {

// Sends one event without event data: calls (handler.*operation)(arguments)
// on every receiver of the interface that declares operation, as
// BroadcastExecuteEvents::Execute delivers. The interface is taken from the
// operation, so a call reads as the event it sends:
//
//   Broadcast(&IChangeStateHandler::OnChangeState, nextState);
//   Broadcast(&ICubeCompleteHandler::OnCubeComplete);
//
// The arguments are passed to each receiver as they are; every handler
// operation takes its parameters by value.
template <std::derived_from<IEventHandler> T, class... Parameters, class... Arguments>
    requires(sizeof...(Parameters) == sizeof...(Arguments) &&
             (std::convertible_to<const Arguments&, Parameters> && ...))
void Broadcast(void (T::*operation)(Parameters...), const Arguments&... arguments)
{
    BroadcastExecuteEvents::Execute<T>(nullptr,
                                       [&](T& handler, BaseEventData*) { (handler.*operation)(arguments...); });
}

} // namespace Orvane

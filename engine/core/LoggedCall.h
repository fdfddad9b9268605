#pragma once

#include "engine/core/Log.h"

#include <exception>
#include <string_view>

namespace Engine {

// Calls `action` and, where the build has exceptions, logs whatever it
// throws instead of letting it out (`unknown` for a throw that is not a
// std::exception); returns whether it returned normally. This is the shield
// around each lifecycle step, frame step, tween callback, UI listener and
// event handler, so that one failing behaviour cannot stop the frame. The
// web page is built without exceptions: there nothing is thrown, an error
// has already stopped the page (Engine::Throw), and this is a plain call.
template <class Action>
bool LoggedCall(Action&& action, std::string_view unknown)
{
#if __cpp_exceptions
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        Logger::Default().LogException(error);
    } catch (...) {
        Logger::Default().LogException(unknown);
    }
    return false;
#else
    (void)unknown;
    action();
    return true;
#endif
}

} // namespace Engine

#pragma once

#include <utility>

namespace Engine {

// Logs `what` as an exception entry, whether logging is on or not, and
// aborts the program. What Throw does where there are no exceptions.
[[noreturn]] void AbortWith(const char* what);

// Reports a programming error: an argument our own code should never pass,
// a step taken out of order. Where the build has exceptions (the native
// builds) it throws `error`, for the scene, the tweens, the UI listeners and
// the bus to catch and log around whatever failed. The web page is built
// without them: there it logs the error's message and aborts, and the page
// shows the player that the game stopped. Failures that outside input or
// the running system can cause (a query from the page, a downloaded font, a
// GL context) are returned as values instead, never thrown.
template <class Error>
[[noreturn]] void Throw(Error&& error)
{
#if __cpp_exceptions
    throw std::forward<Error>(error);
#else
    AbortWith(error.what());
#endif
}

} // namespace Engine

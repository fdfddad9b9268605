#pragma once

namespace Engine {

// The engine's start-up splash. On the web it is the page's loading screen,
// and the web platform reports it finished once that screen is gone; every
// other platform shows none, so it reads as finished from the start.
class Splash {
public:
    static bool IsFinished() { return finished; }
    // Set by the platform; a test sets it to play a splash that has not
    // finished yet (and back to true afterwards).
    static void SetFinished(bool value) { finished = value; }

private:
    static inline bool finished = true;
};

} // namespace Engine

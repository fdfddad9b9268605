#pragma once

namespace Engine {

// While it lives, whatever the process writes to stderr goes nowhere: for
// calls into libraries that report on stderr themselves (OpenAL Soft and
// ALSA list every sound device they fail to open), where the caller says
// what matters in one line of its own. Restores stderr when it ends.
class QuietStderr {
public:
    QuietStderr();
    ~QuietStderr();
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved = -1;
};

} // namespace Engine

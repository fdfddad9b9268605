#include "engine/platform/FrameTimeLog.h"

#include "engine/core/Throw.h"

#include <iomanip>
#include <stdexcept>

namespace Engine {

FrameTimeLog::FrameTimeLog(const std::string& path) : file(path)
{
    if (!file) {
        Throw(std::runtime_error("cannot write the frame times to '" + path + "'"));
    }
    file << "# work ms, ms since the frame before, samples\n" << std::fixed << std::setprecision(3);
}

void FrameTimeLog::Record(double workSeconds, double intervalSeconds, int samples)
{
    // Flushed at once: a measuring script may end the program at any time.
    file << workSeconds * 1000.0 << ' ' << intervalSeconds * 1000.0 << ' ' << samples << std::endl;
}

} // namespace Engine

#pragma once

#include <fstream>
#include <string>

namespace Engine {

// The window's frame times in a text file, for measuring scripts: one line
// per drawn frame with the milliseconds of work it took (from its start
// until the picture was handed to the display, not the wait for the next
// frame), the milliseconds since the start of the frame before (what sets
// the frame rate) and the samples it was drawn with, e.g.
// "9.412 16.667 0". Lines starting with '#' are comments.
class FrameTimeLog {
public:
    // Throws std::runtime_error when the file cannot be written.
    explicit FrameTimeLog(const std::string& path);

    void Record(double workSeconds, double intervalSeconds, int samples);

private:
    std::ofstream file;
};

} // namespace Engine

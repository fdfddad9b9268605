#pragma once

#include <cstdint>

namespace Engine {

// The frame clock, process-wide like the frame loop that drives it.
class Time {
public:
    // A frame never counts for more than this, so a game that was in the
    // background does not jump ahead when it returns.
    static constexpr float MaxDeltaTime = 1.0f / 3.0f;

    // Seconds since the previous frame, clamped to [0, MaxDeltaTime]; a
    // measured time that is NaN, infinite or negative counts as 0.
    static float DeltaTime() { return deltaTime; }
    // Sum of the clamped frame times since Reset.
    static double TimeSinceStart() { return timeSinceStart; }
    static std::uint64_t FrameCount() { return frameCount; }

    // Called by the frame loop once per frame with the measured time.
    static void BeginFrame(float measuredDeltaSeconds);

    // Frames per second the platform should aim for; 0 means no preference.
    static int TargetFrameRate() { return targetFrameRate; }
    static void SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }

    static void Reset();

private:
    static inline float deltaTime = 0.0f;
    static inline double timeSinceStart = 0.0;
    static inline std::uint64_t frameCount = 0;
    static inline int targetFrameRate = 0;
};

} // namespace Engine

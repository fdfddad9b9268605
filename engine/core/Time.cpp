#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void Time::BeginFrame(float measuredDeltaSeconds)
{
    // A clock that misbehaves (NaN, infinite, running backwards) stands
    // still for the frame; std::clamp alone would let NaN through.
    const bool usable = std::isfinite(measuredDeltaSeconds) && measuredDeltaSeconds > 0.0f;
    deltaTime = usable ? std::min(measuredDeltaSeconds, MaxDeltaTime) : 0.0f;
    timeSinceStart += deltaTime;
    ++frameCount;
}

void Time::Reset()
{
    deltaTime = 0.0f;
    timeSinceStart = 0.0;
    frameCount = 0;
    targetFrameRate = 0;
}

} // namespace Engine

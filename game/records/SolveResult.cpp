#include "game/records/SolveResult.h"

#include <algorithm>
#include <cmath>

namespace Glimmet {

std::optional<SolveResult> SolveResult::FromClock(float seconds, std::int32_t moves)
{
    if (!(seconds >= 0.0f) || moves < 0) {
        return std::nullopt;
    }
    const double centiseconds = std::min(std::round(static_cast<double>(seconds) * 100.0), double{MaxCentiseconds});
    return SolveResult{static_cast<std::int32_t>(centiseconds), std::min(moves, MaxMoves)};
}

} // namespace Glimmet

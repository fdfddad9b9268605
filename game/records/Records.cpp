/*
 * Converts the clock's seconds through SolveResult before any record is touched, so both kinds of
 * solve share its range check.
 */
#include "game/records/Records.h"

namespace Glimmet {

AddedResult Records::AddResult(CubeType size, float seconds, std::int32_t moves)
{
    const std::optional<SolveResult> result = SolveResult::FromClock(seconds, moves);
    // Tested before Size is called, since its at() throws for an index out of range.
    if (!IsValidSize(size) || !result.has_value()) {
        return {};
    }
    return Size(size).Add(*result);
}

bool Records::AddDailyResult(std::string_view date, float seconds)
{
    const std::optional<SolveResult> result = SolveResult::FromClock(seconds, 0);
    return result.has_value() && daily.Add(date, result->centiseconds);
}

} // namespace Glimmet

#pragma once

#include "game/cube/model/CubeTypes.h"
#include "game/records/DailyBests.h"
#include "game/records/SizeRecord.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Glimmet {

// Every record the game keeps: one SizeRecord per cube size and the daily
// cube's bests. Data only; RecordsStore loads and saves it.
class Records {
public:
    static constexpr std::size_t SizeCount = static_cast<std::size_t>(CubeType::NumberOfTypes);

    static bool IsValidSize(CubeType size)
    {
        return static_cast<std::int32_t>(size) >= 0 && static_cast<std::size_t>(size) < SizeCount;
    }

    // Takes a finished solve (the clock's seconds and the move counter) of
    // a size; newBestTime says whether the completion panel shows a new
    // best (a first solve is one). Nothing is recorded, and all is false,
    // for a size that is not one of the three or a time or count out of
    // range (SolveResult::FromClock).
    AddedResult AddResult(CubeType size, float seconds, std::int32_t moves);
    // Takes a solve of the daily cube on date ("YYYY-MM-DD", UTC; see
    // DailyBests::DateOf); true when it is that date's best.
    bool AddDailyResult(std::string_view date, float seconds);

    // size must be valid (IsValidSize).
    const SizeRecord& Size(CubeType size) const { return sizes.at(static_cast<std::size_t>(size)); }
    SizeRecord& Size(CubeType size) { return sizes.at(static_cast<std::size_t>(size)); }
    const DailyBests& Daily() const { return daily; }
    DailyBests& Daily() { return daily; }

    bool operator==(const Records&) const = default;

private:
    std::array<SizeRecord, SizeCount> sizes;
    DailyBests daily;
};

} // namespace Glimmet

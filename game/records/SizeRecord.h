#pragma once

#include "game/records/SolveResult.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>

namespace Glimmet {

// What Add says about the result it took.
struct AddedResult {
    bool recorded = false;       // false: the result was refused (out of range)
    bool newBestTime = false;    // faster than every earlier solve, or the first
    bool newFewestMoves = false; // fewer turns than every earlier solve, or the first
};

// The records of one cube size: how many solves, the best time and the
// fewest moves of all of them, and the last RecentCount results, from which
// the averages are taken.
class SizeRecord {
public:
    static constexpr std::size_t RecentCount = 12;
    static constexpr std::int32_t MaxSolves = 999'999'999;

    SizeRecord() = default;

    // The record as stored: nullopt unless the parts agree (no figures
    // without solves; with solves a best and a fewest no worse than any
    // recent result; no more recent results than solves or RecentCount;
    // every number in range).
    static std::optional<SizeRecord> FromParts(std::int32_t solves, std::optional<std::int32_t> bestCentiseconds,
                                               std::optional<std::int32_t> fewestMoves,
                                               std::deque<SolveResult> recent);

    AddedResult Add(SolveResult result);

    std::int32_t Solves() const { return solves; }
    std::optional<std::int32_t> BestCentiseconds() const { return best; }
    std::optional<std::int32_t> FewestMoves() const { return fewest; }
    // Oldest first.
    const std::deque<SolveResult>& Recent() const { return recent; }

    // The speed-cubing average of the last count results: the single best
    // and the single worst time left out (one of each when several tie),
    // the mean of the rest in centiseconds, rounded to the nearest (a half
    // up). nullopt while there are fewer than count results, and for a
    // count outside 3..RecentCount.
    std::optional<std::int32_t> AverageCentiseconds(std::size_t count) const;

    bool operator==(const SizeRecord&) const = default;

private:
    std::int32_t solves = 0;
    std::optional<std::int32_t> best;
    std::optional<std::int32_t> fewest;
    std::deque<SolveResult> recent;
};

} // namespace Glimmet

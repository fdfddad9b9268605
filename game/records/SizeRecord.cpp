#include "game/records/SizeRecord.h"

#include <algorithm>

namespace Glimmet {

std::optional<SizeRecord> SizeRecord::FromParts(std::int32_t solves, std::optional<std::int32_t> bestCentiseconds,
                                                std::optional<std::int32_t> fewestMoves,
                                                std::deque<SolveResult> recent)
{
    if (solves < 0 || solves > MaxSolves || recent.size() > RecentCount ||
        recent.size() > static_cast<std::size_t>(solves)) {
        return std::nullopt;
    }
    if (solves == 0) {
        if (bestCentiseconds.has_value() || fewestMoves.has_value()) {
            return std::nullopt;
        }
    } else {
        if (!bestCentiseconds.has_value() || !fewestMoves.has_value()) {
            return std::nullopt;
        }
        if (!SolveResult{*bestCentiseconds, *fewestMoves}.IsValid()) {
            return std::nullopt;
        }
    }
    for (const SolveResult& result : recent) {
        if (!result.IsValid() || result.centiseconds < *bestCentiseconds || result.moves < *fewestMoves) {
            return std::nullopt;
        }
    }
    SizeRecord record;
    record.solves = solves;
    record.best = bestCentiseconds;
    record.fewest = fewestMoves;
    record.recent = std::move(recent);
    return record;
}

AddedResult SizeRecord::Add(SolveResult result)
{
    if (!result.IsValid()) {
        return {};
    }
    AddedResult added;
    added.recorded = true;
    added.newBestTime = !best.has_value() || result.centiseconds < *best;
    added.newFewestMoves = !fewest.has_value() || result.moves < *fewest;
    if (added.newBestTime) {
        best = result.centiseconds;
    }
    if (added.newFewestMoves) {
        fewest = result.moves;
    }
    solves = std::min(solves + 1, MaxSolves);
    recent.push_back(result);
    if (recent.size() > RecentCount) {
        recent.pop_front();
    }
    return added;
}

std::optional<std::int32_t> SizeRecord::AverageCentiseconds(std::size_t count) const
{
    if (count < 3 || count > RecentCount || recent.size() < count) {
        return std::nullopt;
    }
    std::int64_t sum = 0;
    std::int32_t fastest = SolveResult::MaxCentiseconds;
    std::int32_t slowest = 0;
    for (auto result = recent.end() - static_cast<std::ptrdiff_t>(count); result != recent.end(); ++result) {
        sum += result->centiseconds;
        fastest = std::min(fastest, result->centiseconds);
        slowest = std::max(slowest, result->centiseconds);
    }
    const std::int64_t kept = static_cast<std::int64_t>(count) - 2;
    const std::int64_t middle = sum - fastest - slowest;
    return static_cast<std::int32_t>((2 * middle + kept) / (2 * kept));
}

} // namespace Glimmet

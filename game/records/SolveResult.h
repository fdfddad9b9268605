#pragma once

#include <cstdint>
#include <optional>

namespace Glimmet {

// One solve as the records keep it: its time in whole centiseconds (so
// that a time is written and read back exactly) and its layer turns.
struct SolveResult {
    // 99:59:59.99, the most the game's clock shows.
    static constexpr std::int32_t MaxCentiseconds = 35'999'999;
    static constexpr std::int32_t MaxMoves = 999'999'999;

    std::int32_t centiseconds = 0;
    std::int32_t moves = 0;

    bool operator==(const SolveResult&) const = default;

    // A finished solve's clock and counter as a result: the time rounded to
    // the nearest centisecond, each held to its range above. nullopt for a
    // time that is negative or not a number, or negative moves.
    static std::optional<SolveResult> FromClock(float seconds, std::int32_t moves);

    bool IsValid() const
    {
        return centiseconds >= 0 && centiseconds <= MaxCentiseconds && moves >= 0 && moves <= MaxMoves;
    }
};

} // namespace Glimmet

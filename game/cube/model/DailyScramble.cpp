#include "game/cube/model/DailyScramble.h"

#include "game/cube/model/ScrambleRule.h"
#include "game/cube/model/SplitMix64.h"

#include <cstdint>

namespace Glimmet {

namespace {

// The seed's room for the size: day * SIZE_ROOM + cubeSize keeps every pair
// of day and size apart.
constexpr std::uint64_t SIZE_ROOM = 16;

} // namespace

int DailyScramble::Turns(int cubeSize)
{
    switch (cubeSize) {
    case 2:
        return 11;
    case 3:
        return 20;
    case 4:
        return 40;
    default:
        return 0;
    }
}

std::optional<Scramble> DailyScramble::For(std::chrono::year_month_day date, int cubeSize)
{
    if (!date.ok() || !ScrambleRule::HasCube(cubeSize)) {
        return std::nullopt;
    }
    const std::int64_t day = std::chrono::sys_days(date).time_since_epoch().count();
    SplitMix64 draws(static_cast<std::uint64_t>(day) * SIZE_ROOM + static_cast<std::uint64_t>(cubeSize));
    const auto drawAxis = [&draws] { return draws.Below(ScrambleRule::NUMBER_OF_AXES); };
    const auto drawPosition = [&draws](int positions) { return draws.Below(positions); };
    Scramble scramble;
    do {
        scramble = ScrambleRule::Draw(cubeSize, Turns(cubeSize), drawAxis, drawPosition);
    } while (scramble.LeavesSolved());
    return scramble;
}

std::chrono::year_month_day DailyScramble::DateOf(std::chrono::system_clock::time_point moment)
{
    return std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(moment));
}

std::chrono::year_month_day DailyScramble::TodayUtc() { return DateOf(std::chrono::system_clock::now()); }

} // namespace Glimmet

#pragma once

#include "game/cube/model/Scramble.h"

#include <chrono>
#include <optional>

namespace Glimmet {

// The daily cube: one scramble per UTC calendar day and cube size, the same
// for every player on every platform. It is a function of the date alone,
// through integer arithmetic only (docs/architecture.md gives it exactly):
//
//   day   = days from 1970-01-01 to the date (negative before it)
//   seed  = day * 16 + cubeSize, modulo 2^64
//   draws = SplitMix64(seed); Below(k) = Next() % k
//   turn  = axis Below(6), then position Below(cubeSize - 1), drawn again
//           (both) while ScrambleRule::Allows refuses it after the turn
//           before
//   DAILY_TURNS[cubeSize] such turns; when they leave the cube solved,
//   that many again from the same draws, until they do not.
class DailyScramble {
public:
    DailyScramble() = delete;

    // The number of turns of a day's scramble by size: 2x2x2 11, 3x3x3 20,
    // 4x4x4 40 (about as many as it takes to reach any position of the
    // 2x2x2 and 3x3x3; twice the 3x3x3's for the 4x4x4). 0 for any other size.
    static int Turns(int cubeSize);

    // The scramble of a day for a size; none for a date that is not on the
    // calendar (date.ok() is false) or a size the game does not have.
    static std::optional<Scramble> For(std::chrono::year_month_day date, int cubeSize);

    // The UTC calendar date of a moment of the system clock (Unix time):
    // the day it falls in, also before 1970.
    static std::chrono::year_month_day DateOf(std::chrono::system_clock::time_point moment);

    // Today's date in UTC, from the system clock (not the local time zone).
    static std::chrono::year_month_day TodayUtc();
};

} // namespace Glimmet

// The daily cube: a function of the UTC date and the size alone, the same
// in every build (these tests run natively and in the web build under node).
#include "game/cube/model/DailyScramble.h"

#include "game/cube/model/ScrambleCode.h"
#include "game/cube/model/ScrambleRule.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <set>
#include <string>

namespace Glimmet {
namespace {

using namespace std::chrono;

std::string Text(year_month_day date)
{
    return std::to_string(int(date.year())) + "-" + std::to_string(unsigned(date.month())) + "-" +
           std::to_string(unsigned(date.day()));
}

std::string CodeFor(year_month_day date, int n)
{
    const auto scramble = DailyScramble::For(date, n);
    return scramble ? ScrambleCode::Encode(*scramble) : "none";
}

// Worked out once and kept: a change to the function, the rule or the code
// changes every day's cube for every player, and shows here first.
TEST(DailyScramble, KnownDaysGiveKnownCubes)
{
    const struct {
        year_month_day date;
        int n;
        const char* code;
    } golden[] = {
        {1970y / January / 1d, 2, "120B-HJNM-MNCX"},
        {1970y / January / 1d, 3, "130M-EW84-364N-8Y97-CAJ9-2"},
        {1970y / January / 1d, 4, "1418-HC52-N8HE-H8JH-48H6-N1GD-E4H1-JNPE-JCJJ-C6E0-8HJ2-V"},
        {1969y / December / 31d, 2, "120B-HRXA-8C8G"},
        {1969y / December / 31d, 3, "130M-PRJ4-68XQ-NEVT-D2W5-7"},
        {1969y / December / 31d, 4, "1418-DHJ8-4NMN-2PE4-C0EP-ME19-5ADD-N0HE-4G86-1P6E-5NM4-1"},
        {2000y / February / 29d, 2, "120B-NQ4E-N808"},
        {2000y / February / 29d, 3, "130M-CPBH-2GS2-4H2P-MDG8-7"},
        {2000y / February / 29d, 4, "1418-MM0P-1E2C-H98G-449N-1DM2-5C61-MED4-E99H-H5E2-86ND-K"},
        {2026y / December / 25d, 2, "120B-PJG9-520Y"},
        {2026y / December / 25d, 3, "130M-4XW0-9906-29D4-4SG4-C"},
        {2026y / December / 25d, 4, "1418-D16G-0GH2-DP05-M2PA-M9G1-JA02-M58M-6498-MJ5G-108P-B"},
        {2026y / December / 26d, 2, "120B-N82N-AS8Z"},
        {2026y / December / 26d, 3, "130M-G0AG-PWDT-MED2-45SJ-C"},
        {2026y / December / 26d, 4, "1418-MCME-J9EP-HPEP-GDNJ-81CC-4ECM-56E0-0HHM-H2N0-E65G-D"},
        {2100y / March / 1d, 2, "120B-N116-7DCD"},
        {2100y / March / 1d, 3, "130M-M1GR-4WWT-AEK5-PD9G-8"},
        {2100y / March / 1d, 4, "1418-N8J0-H8NM-MPH4-859N-P4D8-D2A9-MH5D-HM5A-0PAH-4N9C-V"},
    };
    for (const auto& g : golden) {
        EXPECT_EQ(CodeFor(g.date, g.n), g.code) << Text(g.date) << " n " << g.n;
    }
}

TEST(DailyScramble, EveryDayHasItsOwnPlayableScrambleOfTheFixedLength)
{
    const int turns[] = {0, 0, 11, 20, 40};
    for (int n = 2; n <= 4; ++n) {
        std::set<std::string> seen;
        // Two years and more: leap days, month and year ends.
        for (sys_days day = sys_days(2027y / December / 1d); day < sys_days(2030y / March / 1d); day += days(1)) {
            const auto scramble = DailyScramble::For(year_month_day(day), n);
            ASSERT_TRUE(scramble.has_value()) << Text(year_month_day(day));
            EXPECT_EQ(scramble->cubeSize, n);
            EXPECT_EQ(static_cast<int>(scramble->turns.size()), turns[n]);
            EXPECT_EQ(DailyScramble::Turns(n), turns[n]);
            EXPECT_EQ(ScrambleRule::Check(*scramble), std::nullopt) << Text(year_month_day(day));
            EXPECT_TRUE(seen.insert(ScrambleCode::Encode(*scramble)).second)
                << Text(year_month_day(day)) << " repeats an earlier day";
        }
    }
}

TEST(DailyScramble, TheSameDayGivesTheSameScramble)
{
    for (int n = 2; n <= 4; ++n) {
        EXPECT_EQ(DailyScramble::For(2026y / December / 25d, n), DailyScramble::For(2026y / December / 25d, n));
        // 2026 is no leap year.
        EXPECT_EQ(DailyScramble::For(2026y / February / 29d, n), std::nullopt);
    }
    EXPECT_EQ(DailyScramble::For(2026y / December / 25d, 5), std::nullopt);
    EXPECT_EQ(DailyScramble::For(2026y / December / 25d, 1), std::nullopt);
}

// The day a moment falls in, by UTC: a second before midnight is still the
// day before, also before 1970 (where a division would round towards it).
TEST(DailyScramble, TheDateOfAMomentIsItsUtcDay)
{
    const struct {
        long long unixSeconds;
        year_month_day date;
    } cases[] = {
        {0, 1970y / January / 1d},
        {86399, 1970y / January / 1d},
        {86400, 1970y / January / 2d},
        {-1, 1969y / December / 31d},
        {-86400, 1969y / December / 31d},
        {-86401, 1969y / December / 30d},
        {951782400, 2000y / February / 29d},
        {1798243199, 2026y / December / 25d},
        {1798243200, 2026y / December / 26d},
        {4107542400, 2100y / March / 1d},
    };
    for (const auto& c : cases) {
        const system_clock::time_point moment{seconds(c.unixSeconds)};
        EXPECT_EQ(DailyScramble::DateOf(moment), c.date) << c.unixSeconds;
    }
}

// Today by the C library's UTC calendar, with the local zone set fourteen
// hours ahead of it, so that a local date would show.
TEST(DailyScramble, TodayIsTheUtcDate)
{
#ifndef __EMSCRIPTEN__
    setenv("TZ", "<+14>-14", 1);
    tzset();
#endif
    for (int attempt = 0; attempt < 3; ++attempt) {
        const std::time_t before = std::time(nullptr);
        const year_month_day today = DailyScramble::TodayUtc();
        const std::time_t after = std::time(nullptr);
        std::tm utc{};
        gmtime_r(&before, &utc);
        const year_month_day expected{year(utc.tm_year + 1900), month(unsigned(utc.tm_mon + 1)),
                                      day(unsigned(utc.tm_mday))};
        if (before / 86400 != after / 86400) {
            continue; // midnight passed between the readings
        }
        EXPECT_EQ(today, expected);
        return;
    }
    FAIL() << "midnight three times in a row";
}

} // namespace
} // namespace Glimmet

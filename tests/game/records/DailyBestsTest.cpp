// The daily cube's bests: dates as UTC "YYYY-MM-DD", one best a date, the
// last sixty dates kept.
#include "game/records/DailyBests.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

using Glimmet::DailyBests;
using namespace std::chrono;

TEST(DailyBestsTest, TakesOnlyRealDatesWrittenYearMonthDay)
{
    struct Case {
        const char* date;
        bool valid;
    };
    // Both the calendar and the spelling count. 29 February is real in 2024 but not in 2026, and
    // 1999-12-31 is a real date that lies before the accepted years. The forms with a one-digit
    // month, a trailing space or a plus sign would get past a lenient number parser, so the exact
    // width and digits matter.
    const Case cases[] = {
        {"2026-12-25", true}, {"2024-02-29", true},  {"2000-01-01", true},  {"2026-02-29", false},
        {"2026-04-31", false}, {"2026-13-01", false}, {"2026-00-10", false}, {"2026-1-01", false},
        {"26-12-25", false},   {"2026/12/25", false}, {"1999-12-31", false}, {"2026-12-25 ", false},
        {"2026-+1-25", false}, {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        EXPECT_EQ(DailyBests::IsValidDate(c.date), c.valid);
        // A fresh object for each case, so a valid date is always a first result and Add returns
        // true for it. A refused date must leave nothing behind.
        DailyBests bests;
        EXPECT_EQ(bests.Add(c.date, 1000), c.valid);
        EXPECT_EQ(bests.All().size(), c.valid ? 1u : 0u);
    }
}

TEST(DailyBestsTest, TheDateOfAMomentIsItsUtcDate)
{
    // A sys_days value is midnight UTC. The date therefore holds up to 23:59:59 after it, and one
    // second before it still belongs to the 24th.
    const sys_days christmas = 2026y / December / 25;
    EXPECT_EQ(DailyBests::DateOf(christmas), "2026-12-25");
    EXPECT_EQ(DailyBests::DateOf(christmas + 23h + 59min + 59s), "2026-12-25");
    EXPECT_EQ(DailyBests::DateOf(christmas + 24h), "2026-12-26");
    EXPECT_EQ(DailyBests::DateOf(christmas - 1s), "2026-12-24");
    EXPECT_EQ(DailyBests::DateOf(sys_days{2031y / January / 1}), "2031-01-01");
}

TEST(DailyBestsTest, KeepsTheBestOfEachDate)
{
    DailyBests bests;
    EXPECT_TRUE(bests.Add("2026-12-25", 5000)); // the first of a date is its best
    EXPECT_FALSE(bests.Add("2026-12-25", 5000));
    EXPECT_FALSE(bests.Add("2026-12-25", 6000));
    EXPECT_TRUE(bests.Add("2026-12-25", 4999));
    EXPECT_TRUE(bests.Add("2026-12-26", 7000));
    EXPECT_EQ(bests.Best("2026-12-25"), 4999);
    EXPECT_EQ(bests.Best("2026-12-26"), 7000);
    EXPECT_EQ(bests.Best("2026-12-27"), std::nullopt);
}

TEST(DailyBestsTest, KeepsTheLastSixtyDates)
{
    DailyBests bests;
    const sys_days first = 2026y / October / 1;
    // The <= makes 61 dates, from 1 October to 30 November, one more than are kept. The last Add
    // still returns true and pushes out the oldest date.
    for (int day = 0; day <= static_cast<int>(DailyBests::KeptDates); ++day) {
        EXPECT_TRUE(bests.Add(DailyBests::DateOf(first + days{day}), 1000 + day));
    }
    ASSERT_EQ(bests.All().size(), DailyBests::KeptDates);
    EXPECT_EQ(bests.Best("2026-10-01"), std::nullopt);
    // Entries run from the oldest date to the newest. With a fixed-width year, month and day, text
    // order and date order are the same.
    EXPECT_EQ(bests.All().begin()->first, "2026-10-02");
    EXPECT_EQ(bests.All().rbegin()->first, DailyBests::DateOf(first + days{60}));
    // A date older than every kept one is not kept; a kept one still improves.
    EXPECT_FALSE(bests.Add("2026-09-30", 1));
    EXPECT_EQ(bests.Best("2026-09-30"), std::nullopt);
    // This date held 1001 from the loop, so 1 is an improvement. Replacing its value adds no date,
    // and nothing is pushed out.
    EXPECT_TRUE(bests.Add("2026-10-02", 1));
    EXPECT_EQ(bests.All().size(), DailyBests::KeptDates);
}

} // namespace

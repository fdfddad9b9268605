// The figures of one cube size from the results it was given: solves, best
// time, fewest moves, and the averages of the last 5 and 12 with the single
// best and worst left out.
#include "game/records/Records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace {

using Glimmet::AddedResult;
using Glimmet::CubeType;
using Glimmet::Records;
using Glimmet::SizeRecord;
using Glimmet::SolveResult;

std::vector<SolveResult> Times(std::initializer_list<std::int32_t> centiseconds)
{
    // Moves count up from 40, so the fewest is the first result's 40, and results with equal times
    // still differ. Without that, the checks on the first and last kept result could not tell
    // equal times apart.
    std::vector<SolveResult> results;
    std::int32_t moves = 40;
    for (const std::int32_t time : centiseconds) {
        results.push_back({time, moves++});
    }
    return results;
}

// 100, then 1000, 1010, ..., 1110: thirteen results.
std::vector<SolveResult> RollingThirteen()
{
    // The moves after the first result fall from 50 to 39, so the fewest comes from the newest
    // result while the best time comes from the oldest. The two figures are thus kept
    // independently of each other.
    std::vector<SolveResult> results{{100, 90}};
    for (std::int32_t i = 0; i < 12; ++i) {
        results.push_back({1000 + 10 * i, 50 - i});
    }
    return results;
}

TEST(SizeRecordTest, FiguresOfResultSequences)
{
    struct Case {
        const char* name;
        std::vector<SolveResult> results;
        std::optional<std::int32_t> best;
        std::optional<std::int32_t> fewest;
        std::optional<std::int32_t> averageOf5;
        std::optional<std::int32_t> averageOf12;
        std::size_t recent;
    };
    // For the average of five, the last five are 1000, 1000, 1000, 1005 and 2000. Without one 1000
    // and the 2000, 3005 / 3 = 1001.7, which gives the 1002 expected below.
    std::vector<SolveResult> twelve = Times({999, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1005, 2000});
    // After the results come the best time, the fewest moves, the averages of 5 and of 12, and the
    // number of results still kept. An average stays empty until enough results exist. For the
    // thirteen results the last five run from 1070 to 1110, and the middle three average 1090.
    const Case cases[] = {
        {"none", {}, std::nullopt, std::nullopt, std::nullopt, std::nullopt, 0},
        {"one", {{1234, 50}}, 1234, 50, std::nullopt, std::nullopt, 1},
        {"four: no average yet", Times({1000, 2000, 3000, 4000}), 1000, 40, std::nullopt, std::nullopt, 4},
        // 900 and 3000 left out: (1200 + 1000 + 1500) / 3 = 1233.3.
        {"exactly five", Times({1200, 1000, 1500, 900, 3000}), 900, 40, 1233, std::nullopt, 5},
        // One 1000 and one 2000 left out: (1000 + 1000 + 2000) / 3 = 1333.3.
        {"ties for best and worst", Times({1000, 2000, 1000, 2000, 1000}), 1000, 40, 1333, std::nullopt, 5},
        {"all equal", Times({1500, 1500, 1500, 1500, 1500}), 1500, 40, 1500, std::nullopt, 5},
        // The last five (1001, 1002, 1003, 1004, 9000): 9000 and 1001 out.
        {"six: the average of the last five",
         Times({100, 1001, 1002, 1003, 1004, 9000}), 100, 40, 1003, std::nullopt, 6},
        // 999 and 2000 out; the ten left make 10005: 1000.5, a half, rounds up.
        {"exactly twelve", twelve, 999, 40, 1002, 1001, 12},
        // The 100 has left the last twelve (1000 and 1110 out of those:
        // 1055) but stays the best; its 90 moves are not the fewest.
        {"thirteen: the oldest rolls out", RollingThirteen(), 100, 39, 1090, 1055, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SizeRecord record;
        for (const SolveResult& result : c.results) {
            record.Add(result);
        }
        // The solve count covers every result ever added, while the recent list stops at twelve:
        // after thirteen results they are 13 and 12.
        EXPECT_EQ(record.Solves(), static_cast<std::int32_t>(c.results.size()));
        EXPECT_EQ(record.BestCentiseconds(), c.best);
        EXPECT_EQ(record.FewestMoves(), c.fewest);
        EXPECT_EQ(record.AverageCentiseconds(5), c.averageOf5);
        EXPECT_EQ(record.AverageCentiseconds(12), c.averageOf12);
        ASSERT_EQ(record.Recent().size(), c.recent);
        // With no results there is no front or back to look at, so the empty case stops at the
        // size check.
        if (c.recent > 0) {
            EXPECT_EQ(record.Recent().back(), c.results.back());
            // The oldest kept result lies at the total minus the number kept. For thirteen results
            // that is 13 - 12 = 1, so the one at index 0 has rolled out.
            EXPECT_EQ(record.Recent().front(), c.results[c.results.size() - c.recent]);
        }
    }
}

TEST(SizeRecordTest, AveragesOnlyOverCountsThatLeaveAMiddle)
{
    SizeRecord record;
    for (const SolveResult& result : Times({1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000, 11000, 12000})) {
        record.Add(result);
    }
    // The last three are 10000, 11000 and 12000, and leaving out the best and the worst keeps just
    // 11000. A count of 2 would leave nothing to average, and a count above RecentCount asks for
    // more results than are kept. Both give no value instead of a division by zero or an average
    // over too few.
    EXPECT_EQ(record.AverageCentiseconds(3), 11000);
    EXPECT_EQ(record.AverageCentiseconds(2), std::nullopt);
    EXPECT_EQ(record.AverageCentiseconds(0), std::nullopt);
    EXPECT_EQ(record.AverageCentiseconds(SizeRecord::RecentCount + 1), std::nullopt);
}

TEST(RecordsTest, AddResultSaysWhenATimeIsANewBest)
{
    struct Step {
        float seconds;
        std::int32_t moves;
        bool newBestTime;
        bool newFewestMoves;
    };
    // The steps build on one another, so their order matters. The last is far slower than the best
    // but has 59 moves against 60, so the two flags have to be decided separately.
    const Step steps[] = {
        {30.0f, 60, true, true},   // the first solve is a best
        {31.5f, 70, false, false}, // slower
        {30.0f, 60, false, false}, // a tie is not a new best
        {29.99f, 65, true, false}, // a centisecond faster
        {45.0f, 59, false, true},
    };
    Records records;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.seconds);
        const AddedResult added = records.AddResult(CubeType::Cube3X3X3, step.seconds, step.moves);
        EXPECT_TRUE(added.recorded);
        EXPECT_EQ(added.newBestTime, step.newBestTime);
        EXPECT_EQ(added.newFewestMoves, step.newFewestMoves);
    }
    const SizeRecord& three = records.Size(CubeType::Cube3X3X3);
    EXPECT_EQ(three.Solves(), 5);
    EXPECT_EQ(three.BestCentiseconds(), 2999);
    EXPECT_EQ(three.FewestMoves(), 59);
    // Each size keeps its own records.
    EXPECT_EQ(records.Size(CubeType::Cube2X2X2).Solves(), 0);
    // 40 s is slower than the best of the other size but is the first of its own, so it counts as
    // a new best.
    EXPECT_TRUE(records.AddResult(CubeType::Cube2X2X2, 40.0f, 30).newBestTime);
}

TEST(RecordsTest, TakesTheClockToTheNearestCentisecondAndRefusesWhatIsOutOfRange)
{
    struct Case {
        CubeType size;
        float seconds;
        std::int32_t moves;
        std::optional<SolveResult> kept;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Times round to the nearest centisecond: 0.004 s is 0.4 and becomes 0, while 0.006 s is 0.6
    // and becomes 1. Values that are too large, infinity included, are held at the maximum and
    // still recorded. NaN, negative times or moves, and sizes outside the enum are refused, as no
    // sensible value could be kept for them.
    const Case cases[] = {
        {CubeType::Cube4X4X4, 23.45f, 120, SolveResult{2345, 120}},
        {CubeType::Cube4X4X4, 0.004f, 1, SolveResult{0, 1}},
        {CubeType::Cube4X4X4, 0.006f, 1, SolveResult{1, 1}},
        {CubeType::Cube4X4X4, 1.0e9f, SolveResult::MaxMoves + 1,
         SolveResult{SolveResult::MaxCentiseconds, SolveResult::MaxMoves}},
        {CubeType::Cube4X4X4, std::numeric_limits<float>::infinity(), 1,
         SolveResult{SolveResult::MaxCentiseconds, 1}},
        {CubeType::Cube4X4X4, nan, 10, std::nullopt},
        {CubeType::Cube4X4X4, -1.0f, 10, std::nullopt},
        {CubeType::Cube4X4X4, 10.0f, -1, std::nullopt},
        {CubeType::NumberOfTypes, 10.0f, 10, std::nullopt},
        {static_cast<CubeType>(-1), 10.0f, 10, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        // Fresh records for each case, so whatever is recorded is the first of its size and must
        // be reported as a new best, even at 0 centiseconds.
        Records records;
        const AddedResult added = records.AddResult(c.size, c.seconds, c.moves);
        EXPECT_EQ(added.recorded, c.kept.has_value());
        EXPECT_EQ(added.newBestTime, c.kept.has_value());
        if (c.kept.has_value()) {
            ASSERT_EQ(records.Size(c.size).Recent().size(), 1u);
            EXPECT_EQ(records.Size(c.size).Recent().front(), *c.kept);
        } else {
            // A refused result must leave no trace. The records are compared as a whole because
            // some of these sizes are invalid and have no record of their own to ask for.
            EXPECT_EQ(records, Records{});
        }
    }
}

} // namespace

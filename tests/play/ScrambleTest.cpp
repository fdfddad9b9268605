// The scramble on game-scene entry: ShuffleCount instant moves of positions 0
// to n - 2, no move undoing the one before, no events, only the selected cube.

#include "tests/play/PlaySupport.h"

#include "game/cube/model/ColorBuffer.h"
#include "game/cube/play/CubeBlocks.h"
#include "game/flow/DataManager.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace PlayTest;
using Glimmet::CubeType;
using TestSupport::CUBE_EVENTS;

// Axes pair up as 0/1, 2/3 and 4/5, so integer division by two gives both of a pair the same
// number. 4 and 5 both give 2 and differ, so they are opposite; 1 and 2 give 0 and 1, so they are
// not, and an axis is never its own opposite.
bool Opposite(int axis1, int axis2) { return axis1 / 2 == axis2 / 2 && axis1 != axis2; }

class ScrambleTest : public testing::TestWithParam<CubeType> {
protected:
    ScrambleTest()
    {
        // Seeding before any game is entered makes a test's scrambles the same on every run.
        // Adding the type's number gives each cube size its own sequence.
        Engine::Random::Seed(static_cast<std::uint32_t>(GetParam()) + 11u);
        driver.EnterTitle();
    }

    // Members initialise in declaration order: cube refers into driver and n reads cube, so driver
    // has to stay first.
    PlayDriver driver{{GetParam(), false}};
    Glimmet::Cube& cube = driver.SelectedCube();
    int n = cube.CubeSize();
};

TEST_P(ScrambleTest, ShuffleCountMovesOfTheLowerLayersWithNoImmediateUndo)
{
    // The count is set before each entry because the entry does the scrambling. Comparing the size
    // with count also shows that a new scramble replaces the old list: the second pass must give 2
    // moves, not 3.
    for (int count : {1, 2, 100, 200}) {
        driver.Objects().dataManager->SetShuffleCount(count);
        driver.EnterGame();
        const auto& moves = cube.ShuffleList();
        ASSERT_EQ(static_cast<int>(moves.size()), count);
        for (std::size_t i = 0; i < moves.size(); ++i) {
            // A move is two digits, axis then position, so "31" is axis 3 at position 1. The
            // assertion stops the test before a shorter string is indexed.
            ASSERT_EQ(moves[i].size(), 2u);
            const int axis = moves[i][0] - '0';
            const int position = moves[i][1] - '0';
            EXPECT_TRUE(axis >= 0 && axis < 6) << moves[i];
            // The layer at n - 1 is never drawn: a 4x4x4 uses positions 0 to 2, a 2x2x2 only 0.
            EXPECT_TRUE(position >= 0 && position <= n - 2) << moves[i];
            if (i > 0) {
                const int previousAxis = moves[i - 1][0] - '0';
                const int previousPosition = moves[i - 1][1] - '0';
                // An undo needs both the same layer and the opposite axis. "01" followed by "11"
                // fails here, while "01" followed by "10" turns another layer and passes.
                EXPECT_FALSE(position == previousPosition && Opposite(axis, previousAxis))
                    << moves[i - 1] << " undone by " << moves[i];
            }
        }
        EXPECT_TRUE(BlocksMatchBuffer(cube)) << count << " moves";
        driver.ExitGame();
    }
}

// Only the move that would undo the one before is drawn again (the test
// above): the same move twice in a row, a half turn, stays in the scramble.
TEST_P(ScrambleTest, AMoveMayRepeatThePreviousOneExactly)
{
    driver.Objects().dataManager->SetShuffleCount(200);
    driver.EnterGame();
    const auto& moves = cube.ShuffleList();
    ASSERT_EQ(moves.size(), 200u);
    int repeats = 0;
    // Starts at 1 because each move is compared with its predecessor; three equal moves in a row
    // count as two repeats.
    for (std::size_t i = 1; i < moves.size(); ++i) {
        repeats += moves[i] == moves[i - 1] ? 1 : 0;
    }
    EXPECT_GT(repeats, 0) << "with this seed some move repeats the one before";
}

// Replays the recorded list on a fresh buffer and compares the stickers, so a move that is listed
// but not made, or made in another order, shows up as a difference.
TEST_P(ScrambleTest, TheMovesAreTheListReplayedOnASolvedCube)
{
    driver.EnterGame();
    Glimmet::ColorBuffer expected(n);
    for (const std::string& move : cube.ShuffleList()) {
        expected.RotateColorBuffer(static_cast<Glimmet::RotationVector>(move[0] - '0'), move[1] - '0');
    }
    EXPECT_EQ(CubeReader::BufferColors(cube.GetColorBuffer()), CubeReader::BufferColors(expected));
    EXPECT_TRUE(BlocksMatchBuffer(cube));
}

TEST_P(ScrambleTest, HappensAtOnceWithNoEventsAndLeavesTheBlocksAtRest)
{
    driver.EnterGame();
    // The events are not cleared first, so this covers everything since the driver was built, the
    // title included.
    EXPECT_TRUE(driver.Events().Of(CUBE_EVENTS).empty());
    auto& blocks = *cube.GetSceneObject().GetComponent<Glimmet::CubeBlocks>();
    EXPECT_FALSE(blocks.InBlockRotationAnimation());
    // A finished turn must leave no block parented to the rotator; all of them belong under
    // blockRoot, 27 for a 3x3x3.
    EXPECT_EQ(blocks.rotatorObject->GetTransform().ChildCount(), 0u);
    EXPECT_EQ(blocks.blockRoot->GetTransform().ChildCount(), static_cast<std::size_t>(n * n * n));
    driver.Step(60);
    EXPECT_TRUE(driver.Events().Of(CUBE_EVENTS).empty()) << "not even a completion test";
}

TEST_P(ScrambleTest, OneMoveIsOneQuarterTurnThatUnsolvesTheCube)
{
    driver.Objects().dataManager->SetShuffleCount(1);
    driver.EnterGame();
    ASSERT_EQ(cube.ShuffleList().size(), 1u);
    // With n = 2 the range 0 to n - 2 holds a single position.
    if (n == 2) {
        EXPECT_EQ(cube.ShuffleList()[0][1], '0');
    }
    EXPECT_FALSE(cube.GetColorBuffer().CheckComplete());
    EXPECT_TRUE(BlocksMatchBuffer(cube));
}

// Four of the same quarter turn, or parallel layers turned and turned back,
// cancel out; on the 2x2x2 (six moves to draw from) one scramble of four in
// a few hundred does. No game may start solved.
TEST_P(ScrambleTest, NoGameStartsWithTheCubeSolved)
{
    driver.Objects().dataManager->SetShuffleCount(4);
    // At one cancelling scramble in a few hundred, 2000 entries should draw several on the
    // smallest cube, so the rule is really exercised.
    for (int game = 0; game < 2000; ++game) {
        driver.EnterGame();
        ASSERT_FALSE(cube.GetColorBuffer().CheckComplete()) << "game " << game << ": " << testing::PrintToString(cube.ShuffleList());
        // A scramble drawn again must still have the full length, neither cut short nor added to
        // the rejected one.
        ASSERT_EQ(cube.ShuffleList().size(), 4u);
        driver.ExitGame();
    }
    EXPECT_TRUE(BlocksMatchBuffer(cube));
}

TEST_P(ScrambleTest, OnlyTheShownCubeScrambles)
{
    driver.EnterGame();
    for (CubeType other : CUBE_TYPES) {
        const Glimmet::Cube& otherCube = driver.CubeOf(other);
        // One comparison covers both sides: the shown cube must have a list and be unsolved, the
        // others must have no list and be solved.
        EXPECT_EQ(otherCube.ShuffleList().empty(), other != GetParam());
        EXPECT_EQ(otherCube.GetColorBuffer().CheckComplete(), other != GetParam());
    }
}

TEST_P(ScrambleTest, LogsEveryAxisDrawnByNameAndTheGridAfterEveryMove)
{
    driver.Objects().dataManager->SetShuffleCount(30);
    // Drops what was logged while the driver was built, so that only lines from the scramble are
    // counted.
    driver.Log().Clear();
    driver.EnterGame();
    const auto texts = driver.Log().Texts(Engine::LogType::Message);
    int axisLines = 0;
    int gridLines = 0;
    for (const std::string& text : texts) {
        for (const char* name : {"Up", "Down", "Left", "Right", "Forward", "Back"}) {
            axisLines += text == name ? 1 : 0;
        }
        // Searching backwards from index 0 can match only at the very start, which makes this a
        // prefix test.
        gridLines += text.rfind("[", 0) == 0 ? 1 : 0;
    }
    EXPECT_GE(axisLines, 30) << "one per draw, redraws included";
    // No third kind of line may appear. With five redraws there would be 35 axis lines and 30
    // grids, 65 texts in all.
    EXPECT_EQ(axisLines + gridLines, static_cast<int>(texts.size()));
    EXPECT_EQ(gridLines, 30);
}

// A game-scene entry that comes while a turn still animates abandons that
// turn before scrambling, blocks and stickers alike: the scramble starts
// from the cube as it was before the turn, and no late end of the turn
// follows.
TEST_P(ScrambleTest, AScrambleDuringATurnAbandonsTheTurnFirst)
{
    struct TurnCase {
        const char* name;
        // Stored as a function because the cases are listed before the loop runs; each turn has to
        // start only after its own ExitGame.
        std::function<void()> start;
        int frames; // into the turn when the scramble comes
    };
    const std::vector<TurnCase> cases = {
        {"a layer turn just begun", [&] { driver.FinishDrag(Glimmet::Face::Front, 0, 0, Glimmet::DragDirection::Up); },
         2},
        {"a layer turn mostly done",
         [&] { driver.FinishDrag(Glimmet::Face::Right, 0, 1, Glimmet::DragDirection::Left); }, 14},
        {"a whole-cube quarter turn", [&] { driver.LongPress(Glimmet::Face::Left); }, 8},
        {"a whole-cube half turn mostly done", [&] { driver.LongPress(Glimmet::Face::Bottom); }, 30},
    };
    const auto& blocks = *cube.GetSceneObject().GetComponent<Glimmet::CubeBlocks>();
    driver.EnterGame();
    for (const TurnCase& c : cases) {
        driver.ExitGame(); // the cube solved, the game state stays
        c.start();
        driver.Step(c.frames);
        // Proves the turn is still running at the chosen frame; otherwise the entry below would
        // interrupt nothing and the case would pass for no reason.
        ASSERT_TRUE(blocks.InBlockRotationAnimation()) << c.name;
        driver.Events().Clear();
        driver.EnterGame();

        EXPECT_FALSE(blocks.InBlockRotationAnimation()) << c.name;
        EXPECT_EQ(blocks.rotatorObject->GetTransform().ChildCount(), 0u) << c.name;
        // The expected buffer never sees the abandoned turn, so any sticker that turn had already
        // moved makes the comparison fail.
        Glimmet::ColorBuffer expected(n);
        for (const std::string& move : cube.ShuffleList()) {
            expected.RotateColorBuffer(static_cast<Glimmet::RotationVector>(move[0] - '0'), move[1] - '0');
        }
        EXPECT_EQ(CubeReader::BufferColors(cube.GetColorBuffer()), CubeReader::BufferColors(expected)) << c.name;
        EXPECT_TRUE(BlocksMatchBuffer(cube)) << c.name;
        driver.Step(60);
        EXPECT_TRUE(driver.Events().Of(CUBE_EVENTS).empty()) << c.name;
        EXPECT_TRUE(BlocksMatchBuffer(cube)) << c.name << ", a second later";
    }
    EXPECT_EQ(driver.LoggedExceptions(), "");
}

INSTANTIATE_TEST_SUITE_P(AllSizes, ScrambleTest, testing::ValuesIn(CUBE_TYPES), CubeTypeName);

TEST(CubeCreation, EachCubeLogsItsSize)
{
    PlayDriver driver;
    const auto texts = driver.Log().Texts(Engine::LogType::Message);
    // Looks for a log line that is exactly the digit, in any order and among any other messages.
    for (const char* size : {"2", "3", "4"}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), size), texts.end()) << size;
    }
}

} // namespace

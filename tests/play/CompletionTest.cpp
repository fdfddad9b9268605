// Completion, reset and the hint panel: the solving turn announces the
// solved cube once, after its animation, also when the hint panel hid the
// cube while that turn ended; leaving the game resets the cube.

#include "engine/core/Throw.h"
#include "tests/play/PlaySupport.h"

#include "game/cube/model/ColorBuffer.h"
#include "game/cube/play/CubeBlocks.h"
#include "game/flow/DataManager.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace PlayTest;
using Glimmet::CubeType;
using Glimmet::RotationVector;
using Kind = TestSupport::EventKind;
using TestSupport::CUBE_EVENTS;

class CompletionTest : public testing::TestWithParam<CubeType> {
protected:
    CompletionTest()
    {
        Engine::Random::Seed(static_cast<std::uint32_t>(GetParam()) + 3u);
        driver.EnterTitle();
    }
    ~CompletionTest() override { EXPECT_EQ(driver.LoggedExceptions(), ""); }

    Glimmet::Cube& Selected() const { return driver.SelectedCube(); }
    Glimmet::CubeBlocks& Blocks() const { return *Selected().GetSceneObject().GetComponent<Glimmet::CubeBlocks>(); }

    // Enters the game with a scramble of one move and returns the drag that
    // undoes it.
    Drag EnterScrambledOnce()
    {
        driver.Objects().dataManager->SetShuffleCount(1);
        driver.EnterGame();
        const std::string move = Selected().ShuffleList().at(0);
        const int axis = move[0] - '0';
        const auto undo = FindDrag(Selected().CubeSize(), static_cast<RotationVector>(axis ^ 1), move[1] - '0');
        if (!undo) {
            Engine::Throw(std::logic_error("no drag undoes " + move));
        }
        driver.Events().Clear();
        return *undo;
    }
    void Do(const Drag& drag) { driver.FinishDrag(drag.face, drag.x, drag.y, drag.direction); }
    // A drag on the same sticker across the other way: a turn about a
    // perpendicular axis, which cannot undo the one scramble move.
    static Drag Across(const Drag& drag)
    {
        using Glimmet::DragDirection;
        Drag across = drag;
        across.direction = drag.direction == DragDirection::Up || drag.direction == DragDirection::Down
                               ? DragDirection::Left
                               : DragDirection::Up;
        return across;
    }

    PlayDriver driver{{GetParam(), false}};
};

TEST_P(CompletionTest, TheSolvingTurnAnnouncesCompletionOnceAfterItsAnimation)
{
    Do(EnterScrambledOnce());
    driver.Step(18);
    EXPECT_EQ(driver.Events().Count(Kind::CubeComplete), 0) << "not before the animation ends";
    driver.StepUntilRested();
    // Inside the delivery of the finish event: receivers registered after
    // the cube hear the completion first.
    EXPECT_EQ(driver.Events().Kinds(CUBE_EVENTS),
              (std::vector<Kind>{Kind::BlockRotationStart, Kind::CubeComplete, Kind::BlockRotationFinish}));
    driver.Step(60);
    EXPECT_EQ(driver.Events().Count(Kind::CubeComplete), 1);
    EXPECT_TRUE(BlocksMatchBuffer(Selected()));
}

TEST_P(CompletionTest, ATurnThatLeavesTheCubeUnsolvedAnnouncesNothing)
{
    Do(Across(EnterScrambledOnce()));
    driver.StepUntilRested();
    driver.Step(30);
    EXPECT_EQ(driver.Events().Kinds(CUBE_EVENTS),
              (std::vector<Kind>{Kind::BlockRotationStart, Kind::BlockRotationFinish}));
}

// The hint panel hides the cube root; a solving turn that ends meanwhile is
// announced when the cube is shown again, once.
TEST_P(CompletionTest, ASolvingTurnEndingWhileTheCubeIsHiddenIsAnnouncedWhenItIsShown)
{
    Do(EnterScrambledOnce());
    driver.Step(3);
    driver.OpenHintPanel();
    driver.StepUntilRested();
    driver.Step(10);
    EXPECT_EQ(driver.Events().Kinds(CUBE_EVENTS),
              (std::vector<Kind>{Kind::BlockRotationStart, Kind::BlockRotationFinish}))
        << "the finish event reaches only receivers outside the cube root";
    EXPECT_TRUE(Selected().GetColorBuffer().CheckComplete());

    driver.CloseHintPanel();
    EXPECT_EQ(driver.Events().Count(Kind::CubeComplete), 1);
    driver.OpenHintPanel();
    driver.CloseHintPanel();
    driver.Step(30);
    EXPECT_EQ(driver.Events().Count(Kind::CubeComplete), 1) << "announced once only";
    EXPECT_TRUE(BlocksMatchBuffer(Selected()));
}

TEST_P(CompletionTest, TheHintPanelOpenAndClosedDuringTheTurnLeavesOneAnnouncementAtItsEnd)
{
    Do(EnterScrambledOnce());
    driver.Step(3);
    driver.OpenHintPanel();
    driver.Step(3);
    driver.CloseHintPanel();
    EXPECT_EQ(driver.Events().Count(Kind::CubeComplete), 0) << "the turn still runs";
    driver.StepUntilRested();
    driver.Step(10);
    EXPECT_EQ(driver.Events().Kinds(CUBE_EVENTS),
              (std::vector<Kind>{Kind::BlockRotationStart, Kind::CubeComplete, Kind::BlockRotationFinish}));
}

TEST_P(CompletionTest, AnUnsolvingTurnEndingWhileHiddenIsNotAnnouncedWhenShown)
{
    Do(Across(EnterScrambledOnce()));
    driver.Step(3);
    driver.OpenHintPanel();
    driver.StepUntilRested();
    driver.CloseHintPanel();
    driver.Step(10);
    EXPECT_EQ(driver.Events().Count(Kind::CubeComplete), 0);
}

TEST_P(CompletionTest, LeavingTheGameResetsTheCubeAndTheNextGameScramblesFromThere)
{
    driver.EnterGame();
    driver.FinishDrag(Glimmet::Face::Front, 0, 0, Glimmet::DragDirection::Up);
    driver.StepUntilRested();
    driver.ExitGame();

    const int n = Selected().CubeSize();
    const float space = Selected().BlockSpace();
    const auto grid = [&](int k) { return space * static_cast<float>(k) - space * static_cast<float>(n - 1) * 0.5f; };
    Engine::Transform& root = Blocks().blockRoot->GetTransform();
    for (int x = 0; x < n; ++x) {
        for (int y = 0; y < n; ++y) {
            for (int z = 0; z < n; ++z) {
                const Engine::SceneObject* block = Blocks().GetBlockBuffer()(x, y, z);
                EXPECT_EQ(block->Name(), Glimmet::CubeBlocks::BlockName(x, y, z));
                EXPECT_EQ(block->GetTransform().Parent(), &root);
                EXPECT_EQ(block->GetTransform().LocalPosition(), glm::vec3(grid(x), grid(y), grid(z)));
                EXPECT_LT(glm::length(glm::vec3(block->GetTransform().LocalEulerAngles())), 1e-4f);
            }
        }
    }
    Glimmet::ColorBuffer solved(n);
    EXPECT_EQ(CubeReader::BufferColors(Selected().GetColorBuffer()), CubeReader::BufferColors(solved));

    driver.EnterGame();
    for (const std::string& move : Selected().ShuffleList()) {
        solved.RotateColorBuffer(static_cast<RotationVector>(move[0] - '0'), move[1] - '0');
    }
    EXPECT_EQ(CubeReader::BufferColors(Selected().GetColorBuffer()), CubeReader::BufferColors(solved));
    EXPECT_TRUE(BlocksMatchBuffer(Selected()));
}

// Leaving while a turn still animates (pause, confirm, in under 0.6 s of a
// half turn) abandons the turn: the reset holds and no late finish follows.
TEST_P(CompletionTest, LeavingDuringATurnStillResetsTheCube)
{
    driver.EnterGame();
    driver.LongPress(Glimmet::Face::Bottom);
    driver.Step(5);
    driver.Events().Clear();
    driver.ExitGame();
    EXPECT_FALSE(Blocks().InBlockRotationAnimation());
    EXPECT_EQ(Blocks().rotatorObject->GetTransform().ChildCount(), 0u);
    EXPECT_TRUE(Selected().GetColorBuffer().CheckComplete());
    EXPECT_TRUE(BlocksMatchBuffer(Selected()));
    driver.Step(60);
    EXPECT_TRUE(driver.Events().Of(CUBE_EVENTS).empty());

    driver.EnterGame();
    driver.FinishDrag(Glimmet::Face::Front, 0, 0, Glimmet::DragDirection::Right);
    driver.StepUntilRested();
    EXPECT_TRUE(BlocksMatchBuffer(Selected()));
}

INSTANTIATE_TEST_SUITE_P(AllSizes, CompletionTest, testing::ValuesIn(CUBE_TYPES), CubeTypeName);

} // namespace

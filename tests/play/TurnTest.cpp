// Player turns on the selected cube: finished drags, long presses and turns
// refused while another animates, each through the bus events of play.

#include "tests/game/cube/model/CubeGeometry.h"
#include "tests/play/PlaySupport.h"

#include "game/cube/model/ColorBuffer.h"
#include "game/cube/model/RotationVectorUtility.h"
#include "game/cube/play/CubeBlock.h"
#include "game/cube/play/CubeBlocks.h"
#include "game/flow/DataManager.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace PlayTest;
using Glimmet::CubeType;
using Glimmet::DragDirection;
using Glimmet::Face;
using Glimmet::RotationVector;
using Kind = TestSupport::EventKind;
using TestSupport::CUBE_EVENTS;

// 0.3 s at 60 frames a second, plus the frame in which the tween joins.
constexpr int QUARTER_TURN_FRAMES = 19;
constexpr int HALF_TURN_FRAMES = 37;

class TurnTest : public testing::TestWithParam<CubeType> {
protected:
    TurnTest()
    {
        Engine::Random::Seed(7);
        driver.EnterTitle();
    }
    ~TurnTest() override { EXPECT_EQ(driver.LoggedExceptions(), ""); }

    Glimmet::Cube& Selected() const { return driver.SelectedCube(); }
    Glimmet::CubeBlocks& Blocks() const { return *Selected().GetSceneObject().GetComponent<Glimmet::CubeBlocks>(); }
    std::vector<int> Buffer() const { return CubeReader::BufferColors(Selected().GetColorBuffer()); }
    // The home names of the blocks, by grid position.
    std::vector<std::string> Grid() const
    {
        std::vector<std::string> names;
        for (int x = 0; x < n; ++x) {
            for (int y = 0; y < n; ++y) {
                for (int z = 0; z < n; ++z) {
                    names.push_back(Blocks().GetBlockBuffer()(x, y, z)->Name());
                }
            }
        }
        return names;
    }
    // The shown sticker object nearest to a world point.
    const Engine::SceneObject& StickerAt(const glm::vec3& point) const
    {
        const Engine::SceneObject* nearest = nullptr;
        float best = 1e9f;
        Engine::Transform& root = Blocks().blockRoot->GetTransform();
        for (std::size_t i = 0; i < root.ChildCount(); ++i) {
            for (const auto& sticker : root.GetChild(i).GetSceneObject().GetComponent<Glimmet::CubeBlock>()->faces) {
                const float distance = glm::length(sticker->GetTransform().Position() - point);
                if (sticker->ActiveSelf() && distance < best) {
                    best = distance;
                    nearest = sticker.Get();
                }
            }
        }
        return *nearest;
    }

    PlayDriver driver{{GetParam(), false}};
    int n = Selected().CubeSize();
};

using ThreeByThreeTurnTest = TurnTest;

TEST_P(ThreeByThreeTurnTest, DragUpOnFront21TurnsLayer2AboutRightOver03Seconds)
{
    driver.FinishDrag(Face::Front, 2, 1, DragDirection::Up);
    ASSERT_EQ(driver.Events().Kinds(CUBE_EVENTS), std::vector<Kind>{Kind::BlockRotationStart});
    EXPECT_EQ(driver.Events().First(Kind::BlockRotationStart)->axis, RotationVector::Right);
    Glimmet::ColorBuffer expected(3);
    expected.RotateColorBuffer(RotationVector::Right, 2);
    EXPECT_EQ(Buffer(), CubeReader::BufferColors(expected)) << "the sticker buffer turns at once";
    EXPECT_EQ(Blocks().rotatorObject->GetTransform().ChildCount(), 9u);

    EXPECT_EQ(driver.StepUntilRested(), QUARTER_TURN_FRAMES);
    EXPECT_EQ(driver.Events().Kinds(CUBE_EVENTS),
              (std::vector<Kind>{Kind::BlockRotationStart, Kind::BlockRotationFinish}));
    EXPECT_TRUE(BlocksMatchBuffer(Selected()));
    for (int y = 0; y < 3; ++y) {
        EXPECT_EQ(Selected().GetColorBuffer()(static_cast<int>(Face::Top), 2, y), static_cast<int>(Face::Front))
            << "the right column of Front is on Top";
    }
    EXPECT_EQ(Blocks().GetBlockBuffer()(2, 2, 2)->Name(), "Block220") << "top-front went to top-back";
    EXPECT_EQ(Blocks().GetBlockBuffer()(0, 2, 2)->Name(), "Block022") << "the left layer stayed";
    EXPECT_EQ(Blocks().rotatorObject->GetTransform().ChildCount(), 0u);
}

// The angle follows quadratic ease-in-out over the 0.3 s: a quarter of the
// way in time an eighth of the way in angle, half way at half the time, and
// symmetric on the way out. Frames of 0.075 s land on those times; the first
// frame after the drag only lets the tween join.
TEST_P(ThreeByThreeTurnTest, TheTurnEasesInAndOutQuadratically)
{
    driver.FinishDrag(Face::Front, 2, 1, DragDirection::Up);
    ASSERT_GT(Blocks().rotatorObject->GetTransform().ChildCount(), 0u);
    const Engine::Transform& block = Blocks().rotatorObject->GetTransform().GetChild(0);
    const glm::quat start = block.Rotation();
    // The angle of the block's rotation since the drag, in degrees.
    const auto turned = [&] {
        const glm::quat q = block.Rotation() * glm::inverse(start);
        return glm::degrees(2.0f * std::atan2(glm::length(glm::vec3(q.x, q.y, q.z)), std::fabs(q.w)));
    };
    constexpr float FRAME = 0.075f;
    driver.StepWithFrameTime(FRAME, 1);
    EXPECT_NEAR(turned(), 0.0f, 0.01f) << "the frame the tween joins in";
    const float expected[] = {11.25f, 45.0f, 78.75f}; // at 0.075 s, 0.15 s, 0.225 s
    for (const float angle : expected) {
        driver.StepWithFrameTime(FRAME, 1);
        EXPECT_NEAR(turned(), angle, 0.01f);
    }
    driver.StepWithFrameTime(FRAME, 1);
    EXPECT_FALSE(driver.AnyTurnAnimating()) << "over at 0.3 s";
    EXPECT_NEAR(turned(), 90.0f, 0.01f);
}

TEST_P(ThreeByThreeTurnTest, ATapChangesNothing)
{
    driver.EnterGame();
    const auto buffer = Buffer();
    const auto grid = Grid();
    driver.FinishDrag(Face::Front, 1, 1, DragDirection::None);
    driver.Step(30);
    EXPECT_TRUE(driver.Events().Of(CUBE_EVENTS).empty());
    EXPECT_EQ(Buffer(), buffer);
    EXPECT_EQ(Grid(), grid);
}

INSTANTIATE_TEST_SUITE_P(Cube3, ThreeByThreeTurnTest, testing::Values(CubeType::Cube3X3X3), CubeTypeName);

// Every collider and direction: the turn takes the touched sticker the way of
// the drag, with the axis the tables give, and blocks and buffer stay alike.
TEST_P(TurnTest, EveryDragMovesTheTouchedStickerTheWayOfTheDrag)
{
    driver.EnterGame();
    for (Face face : CubeGeometry::FACES) {
        for (int x = 0; x < n; ++x) {
            for (int y = 0; y < n; ++y) {
                for (DragDirection direction : CubeGeometry::DIRECTIONS) {
                    Engine::Transform& collider = driver.FaceCollider(GetParam(), face, x, y);
                    const Engine::SceneObject& sticker = StickerAt(collider.Position());
                    const glm::vec3 before = sticker.GetTransform().Position();
                    driver.Events().Clear();
                    driver.FinishDrag(collider, direction);
                    driver.StepUntilRested();
                    const glm::vec3 moved = sticker.GetTransform().Position() - before;
                    const glm::vec3 drag(CubeGeometry::DragVector(face, direction));
                    EXPECT_GT(glm::dot(moved, drag), 0.1f * Selected().BlockSpace())
                        << collider.GetSceneObject().Name() << " dragged " << static_cast<int>(direction);
                    ASSERT_EQ(driver.Events().Count(Kind::BlockRotationStart), 1);
                    EXPECT_EQ(driver.Events().First(Kind::BlockRotationStart)->axis,
                              Glimmet::RotationVectorUtility::GetAxis(face, direction));
                }
            }
            ASSERT_TRUE(BlocksMatchBuffer(Selected()));
        }
    }
}

// A long press brings the pressed face to the top: a whole-cube turn with no
// start event, and a finish event after 0.3 s (0.6 s for the half turn).
TEST_P(TurnTest, ALongPressBringsThePressedFaceToTheTop)
{
    struct Case {
        Face face;
        RotationVector axis;
        int quarterTurns;
        int frames;
    };
    const Case cases[] = {{Face::Front, RotationVector::Right, 1, QUARTER_TURN_FRAMES},
                          {Face::Left, RotationVector::Back, 1, QUARTER_TURN_FRAMES},
                          {Face::Back, RotationVector::Left, 1, QUARTER_TURN_FRAMES},
                          {Face::Right, RotationVector::Forward, 1, QUARTER_TURN_FRAMES},
                          {Face::Bottom, RotationVector::Right, 2, HALF_TURN_FRAMES}};
    driver.EnterGame();
    for (const Case& c : cases) {
        const auto shownBefore = CubeReader::ShownColors(Selected());
        Glimmet::ColorBuffer expected = Selected().GetColorBuffer();
        for (int turn = 0; turn < c.quarterTurns; ++turn) {
            for (int position = 0; position < n; ++position) {
                expected.RotateColorBuffer(c.axis, position);
            }
        }
        driver.Events().Clear();
        driver.LongPress(c.face);
        EXPECT_EQ(driver.StepUntilRested() + 1, c.frames) << "face " << static_cast<int>(c.face);
        EXPECT_EQ(driver.Events().Kinds(CUBE_EVENTS), std::vector<Kind>{Kind::BlockRotationFinish});
        EXPECT_EQ(Buffer(), CubeReader::BufferColors(expected));
        ASSERT_TRUE(BlocksMatchBuffer(Selected()));
        // What the pressed face showed is now on Top, as a whole.
        const auto shownAfter = CubeReader::ShownColors(Selected());
        std::vector<int> before(shownBefore.begin() + static_cast<int>(c.face) * n * n,
                                shownBefore.begin() + (static_cast<int>(c.face) + 1) * n * n);
        std::vector<int> top(shownAfter.begin() + 4 * n * n, shownAfter.begin() + 5 * n * n);
        std::sort(before.begin(), before.end());
        std::sort(top.begin(), top.end());
        EXPECT_EQ(top, before);
    }
}

TEST_P(TurnTest, ALongPressOnTopDoesNothing)
{
    driver.EnterGame();
    const auto buffer = Buffer();
    const auto grid = Grid();
    driver.LongPress(Face::Top);
    driver.Step(60);
    EXPECT_TRUE(driver.Events().Of(CUBE_EVENTS).empty());
    EXPECT_EQ(Buffer(), buffer);
    EXPECT_EQ(Grid(), grid);
}

// A complete cube turned as a whole is reported complete again.
TEST_P(TurnTest, AWholeCubeTurnOfASolvedCubeAnnouncesCompletionAgain)
{
    driver.LongPress(Face::Left);
    driver.StepUntilRested();
    EXPECT_EQ(driver.Events().Kinds(CUBE_EVENTS), (std::vector<Kind>{Kind::CubeComplete, Kind::BlockRotationFinish}));
    const auto shown = CubeReader::ShownColors(Selected());
    for (int i = 0; i < n * n; ++i) {
        EXPECT_EQ(shown[static_cast<std::size_t>(4 * n * n + i)], static_cast<int>(Face::Left));
    }
}

// A turn asked for while another animates is refused as a whole: no sticker
// change, no block change, no event; only the first turn finishes.
TEST_P(TurnTest, TurnsRequestedWhileATurnAnimatesAreRefused)
{
    driver.EnterGame();
    for (bool firstIsWholeCube : {false, true}) {
        driver.Events().Clear();
        if (firstIsWholeCube) {
            driver.LongPress(Face::Front);
        } else {
            driver.FinishDrag(Face::Front, 0, 0, DragDirection::Right);
        }
        driver.Step(4);
        const auto buffer = Buffer();
        const auto grid = Grid();
        const std::size_t turning = Blocks().rotatorObject->GetTransform().ChildCount();
        driver.FinishDrag(Face::Right, n - 1, 0, DragDirection::Up);
        driver.LongPress(Face::Back);
        driver.FinishDrag(Face::Top, 0, 0, DragDirection::Left);
        EXPECT_EQ(Buffer(), buffer);
        EXPECT_EQ(Grid(), grid);
        EXPECT_EQ(Blocks().rotatorObject->GetTransform().ChildCount(), turning);
        driver.StepUntilRested();
        driver.Step(40);
        EXPECT_EQ(driver.Events().Count(Kind::BlockRotationStart), firstIsWholeCube ? 0 : 1);
        EXPECT_EQ(driver.Events().Count(Kind::BlockRotationFinish), 1);
        EXPECT_EQ(Buffer(), buffer) << "the sticker buffer had turned at the start already";
        EXPECT_TRUE(BlocksMatchBuffer(Selected()));
    }
}

INSTANTIATE_TEST_SUITE_P(AllSizes, TurnTest, testing::ValuesIn(CUBE_TYPES), CubeTypeName);

} // namespace

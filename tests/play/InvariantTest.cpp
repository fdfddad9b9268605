// Long random play on every size: after every turn the blocks show what the
// sticker buffer holds and stand where the block grid says; after 10,000
// turns every block is still exactly on its grid point and quarter-turn
// orientation.

#include "tests/game/cube/model/CubeGeometry.h"
#include "tests/play/PlaySupport.h"

#include "game/cube/model/RotationArgument.h"
#include "game/cube/model/RotationVectorUtility.h"
#include "game/cube/play/CubeBlocks.h"
#include "game/flow/DataManager.h"

#include "engine/core/Random.h"

#include <glm/gtc/quaternion.hpp>

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <random>
#include <set>
#include <string>
#include <tuple>

namespace {

using namespace PlayTest;
using CubeGeometry::Vec;
using Glimmet::CubeType;
using Glimmet::DragDirection;
using Glimmet::Face;
using Glimmet::RotationVector;

// The home formula of a grid coordinate.
float GridCoordinate(int k, float space, int n)
{
    // The indices are centred on zero: with space 1 and n = 3 they give -1, 0, 1, and with n = 2
    // they give -0.5, 0.5. The long test compares this result with exact equality, so an
    // algebraically equal rewrite could round differently and fail.
    return space * static_cast<float>(k) - space * static_cast<float>(n - 1) * 0.5f;
}

// Runs each test once per cube size on a driver of its own. The members initialise before the
// constructor body, so size and spacing are read from the selected cube before the title is
// entered.
class InvariantTest : public testing::TestWithParam<CubeType> {
protected:
    InvariantTest()
    {
        // The size is part of the seed, so each size gets its own repeatable scrambles.
        Engine::Random::Seed(static_cast<std::uint32_t>(GetParam()) + 101u);
        driver.EnterTitle();
    }
    // The driver is still alive here, so logged exceptions are also checked after a test that
    // stopped at a failed ASSERT.
    ~InvariantTest() override { EXPECT_EQ(driver.LoggedExceptions(), ""); }

    Glimmet::Cube& Selected() const { return driver.SelectedCube(); }
    Glimmet::CubeBlocks& Blocks() const { return *Selected().GetSceneObject().GetComponent<Glimmet::CubeBlocks>(); }

    // Every block stands at the grid point where the block grid has it.
    testing::AssertionResult GridMatchesPlacement() const
    {
        for (int x = 0; x < n; ++x) {
            for (int y = 0; y < n; ++y) {
                for (int z = 0; z < n; ++z) {
                    const glm::vec3 expected(GridCoordinate(x, space, n), GridCoordinate(y, space, n),
                                             GridCoordinate(z, space, n));
                    const Engine::Transform& block = Blocks().GetBlockBuffer()(x, y, z)->GetTransform();
                    // Local positions mean something only under the expected parent, so a block
                    // left under another object fails even if its numbers fit.
                    if (block.Parent() != &Blocks().blockRoot->GetTransform() ||
                        glm::length(block.LocalPosition() - expected) > 1e-4f) {
                        return testing::AssertionFailure() << "the block at [" << x << y << z << "] is "
                                                           << block.GetSceneObject().Name() << " standing elsewhere";
                    }
                }
            }
        }
        return testing::AssertionSuccess();
    }

    // Must stay declared before n and space, whose initialisers read the cube through it.
    PlayDriver driver{{GetParam(), false}};
    int n = Selected().CubeSize();
    float space = Selected().BlockSpace();
};

TEST_P(InvariantTest, BlocksAndStickerBufferDescribeTheSameCubeThroughoutRandomPlay)
{
    // This generator picks the actions and is separate from the engine's, which the fixture seeds.
    std::mt19937 random(42u + static_cast<unsigned>(GetParam()));
    const auto pick = [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
    driver.Objects().dataManager->SetShuffleCount(25);
    driver.EnterGame();
    ASSERT_TRUE(BlocksMatchBuffer(Selected()));
    for (int action = 0; action < 300; ++action) {
        // Out of 20 values, 0 to 12 drag a layer, 13 to 16 long-press a face, 17 and 18 leave and
        // re-enter, and 19 enters again without leaving.
        const int kind = pick(20);
        if (kind < 13) {
            const Face face = CubeGeometry::FACES[pick(6)];
            driver.FinishDrag(face, pick(n), pick(n), CubeGeometry::DIRECTIONS[pick(4)]);
            if (pick(5) == 0) {
                // A second drag while the first animates: refused.
                driver.Step(1 + pick(15));
                driver.FinishDrag(CubeGeometry::FACES[pick(6)], pick(n), pick(n), CubeGeometry::DIRECTIONS[pick(4)]);
            }
        } else if (kind < 17) {
            driver.LongPress(CubeGeometry::FACES[pick(6)]);
        } else if (kind < 19) {
            driver.ExitGame();
            driver.EnterGame();
        } else {
            driver.EnterGame(); // scrambles again from where the cube is
        }
        // A block in mid-turn is off its grid point, so both checks wait until the animation has
        // ended.
        driver.StepUntilRested();
        ASSERT_TRUE(BlocksMatchBuffer(Selected())) << "after action " << action;
        ASSERT_TRUE(GridMatchesPlacement()) << "after action " << action;
    }
}

// Where every block should be: its grid centre (doubled, centred) and its
// orientation as an integer matrix, turned by the quarter-turn rule.
class BlockModel {
public:
    explicit BlockModel(int n) : n(n)
    {
        for (int x = 0; x < n; ++x) {
            for (int y = 0; y < n; ++y) {
                for (int z = 0; z < n; ++z) {
                    // Keyed by the home name, which the block keeps wherever it moves. Doubling
                    // keeps centres whole for even sizes too: -1 and 1 for n = 2.
                    blocks[Glimmet::CubeBlocks::BlockName(x, y, z)] = {CubeGeometry::CentreOfBlock(n, Vec(x, y, z)),
                                                                       glm::mat3(1.0f)};
                }
            }
        }
    }
    void TurnLayer(RotationVector axis, int position)
    {
        // Membership is judged by where a block is now, not by its home.
        TurnWhere(axis, [&](Vec grid) { return CubeGeometry::InLayer(n, axis, position, grid); });
    }
    void TurnAll(RotationVector axis)
    {
        TurnWhere(axis, [](Vec) { return true; });
    }
    struct Placement {
        Vec centre;
        glm::mat3 orientation; // entries -1, 0, 1: exact in floats
    };
    std::map<std::string, Placement> blocks;

private:
    template <class InTurn>
    void TurnWhere(RotationVector axis, InTurn inTurn)
    {
        // The columns of a rotation matrix are the images of the three unit axes, so turning each
        // axis yields the whole matrix.
        const glm::mat3 turn(glm::vec3(CubeGeometry::Turn(axis, Vec(1, 0, 0))), glm::vec3(CubeGeometry::Turn(axis, Vec(0, 1, 0))),
                             glm::vec3(CubeGeometry::Turn(axis, Vec(0, 0, 1))));
        for (auto& [name, block] : blocks) {
            if (inTurn(CubeGeometry::GridOfCentre(n, block.centre))) {
                block.centre = CubeGeometry::Turn(axis, block.centre);
                // The new turn multiplies from the left because it is about the cube's fixed axes
                // and comes after all earlier turns; the other order would turn about the block's
                // own axes.
                block.orientation = turn * block.orientation;
            }
        }
    }
    int n;
};

TEST_P(InvariantTest, AfterTenThousandTurnsEveryBlockIsExactlyOnItsGrid)
{
    std::mt19937 random(7u);
    const auto pick = [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
    // The model starts with every block at home, so it must exist before the first scramble and
    // repeat every turn after it.
    BlockModel model(n);
    driver.Objects().dataManager->SetShuffleCount(200);
    int turns = 0;
    // A round adds 200 scramble turns, 3 drags and 2 for the whole-cube turn, so the loop ends
    // after 49 rounds at 10,045.
    while (turns < 10000) {
        // 200 instant turns, scrambling on from where the cube stands...
        driver.EnterGame();
        for (const std::string& move : Selected().ShuffleList()) {
            // A move is two digits, axis then layer: "20" is axis 2, layer 0.
            model.TurnLayer(static_cast<RotationVector>(move[0] - '0'), move[1] - '0');
        }
        turns += static_cast<int>(Selected().ShuffleList().size());
        // ...then animated player turns and a whole-cube turn.
        for (int drag = 0; drag < 3; ++drag) {
            // Kept in locals because the driver and the model must get the same drag.
            const Face face = CubeGeometry::FACES[pick(6)];
            const DragDirection direction = CubeGeometry::DIRECTIONS[pick(4)];
            const int x = pick(n);
            const int y = pick(n);
            driver.FinishDrag(face, x, y, direction);
            driver.StepUntilRested();
            // The game's own helpers name the axis and layer, so this checks how turns are carried
            // out, not how a drag is read. The last two arguments are the mirrored coordinates:
            // for n = 3, x = 0 becomes 2.
            model.TurnLayer(Glimmet::RotationVectorUtility::GetAxis(face, direction),
                            Glimmet::RotationArgument::SelectParameter(face, direction, x, y, n - 1 - x, n - 1 - y));
            ++turns;
        }
        driver.LongPress(Face::Bottom);
        driver.StepUntilRested();
        // The long press on the bottom face is a half turn, modelled as two quarter turns.
        model.TurnAll(RotationVector::Right);
        model.TurnAll(RotationVector::Right);
        turns += 2;
        driver.Log().Clear();
    }

    std::set<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t>> quaternions;
    Engine::Transform& root = Blocks().blockRoot->GetTransform();
    ASSERT_EQ(root.ChildCount(), model.blocks.size());
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        const Engine::Transform& block = root.GetChild(i);
        const BlockModel::Placement& expected = model.blocks.at(block.GetSceneObject().Name());
        const Vec grid = CubeGeometry::GridOfCentre(n, expected.centre);
        // No tolerance here: any drift accumulated over the turns fails.
        EXPECT_EQ(block.LocalPosition(), glm::vec3(GridCoordinate(grid.x, space, n), GridCoordinate(grid.y, space, n),
                                                   GridCoordinate(grid.z, space, n)))
            << block.GetSceneObject().Name();
        const glm::mat3 rotation = glm::mat3_cast(block.LocalRotation());
        for (int column = 0; column < 3; ++column) {
            for (int row = 0; row < 3; ++row) {
                // A quaternion and its negation give the same matrix, so this cannot tell them
                // apart; the bit patterns collected below can.
                EXPECT_NEAR(rotation[column][row], expected.orientation[column][row], 1e-6f)
                    << block.GetSceneObject().Name();
            }
        }
        const glm::quat q = block.LocalRotation();
        std::uint32_t bits[4];
        std::memcpy(bits, &q, sizeof bits);
        quaternions.insert({bits[0], bits[1], bits[2], bits[3]});
    }
    // A cube has 24 quarter-turn orientations. Fewer may occur, but more would mean that one
    // orientation is stored with differing bits.
    EXPECT_LE(quaternions.size(), 24u) << "one exact quaternion per quarter-turn orientation";
    EXPECT_TRUE(BlocksMatchBuffer(Selected()));
}

INSTANTIATE_TEST_SUITE_P(AllSizes, InvariantTest, testing::ValuesIn(CUBE_TYPES), CubeTypeName);

} // namespace

// The block grid against the quarter-turn rule, and the layer
// boxes of RotateBlockRange.
#include "game/cube/model/BlockBuffer.h"
#include "game/cube/model/RotateBlockRange.h"

#include "BlockScene.h"
#include "CubeGeometry.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace Glimmet {
namespace {

using namespace CubeGeometry;

// Silences the grid log that every turn writes.
struct QuietLog {
    QuietLog() { Engine::Logger::Default().SetEnabled(false); }
    ~QuietLog() { Engine::Logger::Default().SetEnabled(wasOn); }
    bool wasOn = Engine::Logger::Default().Enabled();
};

// The whole grid, as the block objects it holds.
std::vector<Engine::SceneObject*> Snapshot(const BlockBuffer& buffer)
{
    const int n = buffer.CubeSize();
    std::vector<Engine::SceneObject*> all;
    for (int x = 0; x < n; ++x) {
        for (int y = 0; y < n; ++y) {
            for (int z = 0; z < n; ++z) {
                all.push_back(buffer(x, y, z));
            }
        }
    }
    return all;
}

// The grid the geometric model expects.
std::vector<Engine::SceneObject*> Expected(const BlockScene& scene, const BlockCube& model)
{
    const int n = scene.n;
    std::vector<Engine::SceneObject*> all;
    for (int x = 0; x < n; ++x) {
        for (int y = 0; y < n; ++y) {
            for (int z = 0; z < n; ++z) {
                const Vec home = model.HomeAt({x, y, z});
                all.push_back(scene.Home(home.x, home.y, home.z));
            }
        }
    }
    return all;
}

RotationVector Opposite(RotationVector axis) { return static_cast<RotationVector>(static_cast<int>(axis) ^ 1); }

TEST(BlockBuffer, IsEmptyUntilStoreBlocksFillsItByName)
{
    const QuietLog quiet;
    for (int n : SIZES) {
        BlockScene scene(n);
        BlockBuffer buffer(n);
        EXPECT_EQ(buffer(0, 0, 0), nullptr);
        buffer.StoreBlocks(scene.root);
        for (int x = 0; x < n; ++x) {
            for (int y = 0; y < n; ++y) {
                for (int z = 0; z < n; ++z) {
                    ASSERT_EQ(buffer(x, y, z), scene.Home(x, y, z));
                    EXPECT_EQ(buffer(x, y, z)->Name(),
                              "Block" + std::to_string(x) + std::to_string(y) + std::to_string(z));
                }
            }
        }
    }
}

TEST(BlockBuffer, FollowsTheQuarterTurnRuleOverRandomTurns)
{
    const QuietLog quiet;
    for (int n : SIZES) {
        for (unsigned seed : {1u, 2u}) {
            SCOPED_TRACE("n " + std::to_string(n) + " seed " + std::to_string(seed));
            BlockScene scene(n);
            BlockBuffer buffer(n);
            RotateBlockRange ranges(n);
            buffer.StoreBlocks(scene.root);
            BlockCube model(n);
            std::mt19937 random(seed);
            for (int turn = 0; turn < 200; ++turn) {
                const RotationVector axis = AXES[random() % 6];
                if (random() % 8 == 0) { // a whole-cube turn now and then
                    buffer.ApplyRotation(ranges.GetRangeAll(), axis);
                    model.TurnAll(axis);
                } else {
                    const int position = static_cast<int>(random() % static_cast<unsigned>(n));
                    buffer.ApplyRotation(ranges.GetRange(axis, position), axis);
                    model.TurnLayer(axis, position);
                }
                ASSERT_EQ(Snapshot(buffer), Expected(scene, model)) << "turn " << turn;
            }
        }
    }
}

TEST(BlockBuffer, FourTurnsOrATurnAndItsOppositeRestore)
{
    const QuietLog quiet;
    for (int n : SIZES) {
        BlockScene scene(n);
        BlockBuffer buffer(n);
        RotateBlockRange ranges(n);
        buffer.StoreBlocks(scene.root);
        buffer.ApplyRotation(ranges.GetRange(RotationVector::Left, 0), RotationVector::Left);
        buffer.ApplyRotation(ranges.GetRange(RotationVector::Back, 1), RotationVector::Back);
        const auto before = Snapshot(buffer);
        for (RotationVector axis : AXES) {
            for (int position = 0; position < n; ++position) {
                for (int turn = 0; turn < 4; ++turn) {
                    buffer.ApplyRotation(ranges.GetRange(axis, position), axis);
                    EXPECT_EQ(Snapshot(buffer) == before, turn == 3);
                }
                buffer.ApplyRotation(ranges.GetRange(axis, position), axis);
                buffer.ApplyRotation(ranges.GetRange(Opposite(axis), position), Opposite(axis));
                EXPECT_EQ(Snapshot(buffer), before) << "axis " << int(axis) << " at " << position;
            }
        }
    }
}

TEST(BlockBuffer, UpOnTheMiddleLayerOfA3x3x3)
{
    const QuietLog quiet;
    BlockScene scene(3);
    BlockBuffer buffer(3);
    RotateBlockRange ranges(3);
    buffer.StoreBlocks(scene.root);
    buffer.ApplyRotation(ranges.GetRange(RotationVector::Up, 1), RotationVector::Up);
    EXPECT_EQ(buffer(0, 1, 2), scene.Home(0, 1, 0));
    EXPECT_EQ(buffer(1, 1, 1), scene.Home(1, 1, 1));
    EXPECT_EQ(buffer(0, 0, 0), scene.Home(0, 0, 0));
}

TEST(BlockBuffer, AnUnknownAxisChangesNothing)
{
    const QuietLog quiet;
    BlockScene scene(2);
    BlockBuffer buffer(2);
    RotateBlockRange ranges(2);
    buffer.StoreBlocks(scene.root);
    const auto before = Snapshot(buffer);
    buffer.ApplyRotation(ranges.GetRangeAll(), static_cast<RotationVector>(6));
    EXPECT_EQ(Snapshot(buffer), before);
}

#if __cpp_exceptions // checks what is thrown (nothing is, in the web build)
TEST(BlockBuffer, AMissingChildIsASceneErrorThatLeavesTheGridAlone)
{
    const QuietLog quiet;
    BlockScene scene(2);
    BlockBuffer buffer(2);
    buffer.StoreBlocks(scene.root);

    BlockScene broken(2);
    // Block101 exists but is no direct child of the root.
    broken.Home(1, 0, 1)->GetTransform().SetParent(&broken.Home(0, 0, 0)->GetTransform());
    try {
        buffer.StoreBlocks(broken.root);
        ADD_FAILURE() << "no exception";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("Block101"), std::string::npos) << error.what();
    }
    EXPECT_EQ(buffer(1, 0, 1), scene.Home(1, 0, 1));
    EXPECT_EQ(buffer(0, 0, 0), scene.Home(0, 0, 0));
}
#endif

TEST(BlockBuffer, ADestroyedBlockReadsAsNoBlock)
{
    const QuietLog quiet;
    BlockScene scene(2);
    BlockBuffer buffer(2);
    RotateBlockRange ranges(2);
    buffer.StoreBlocks(scene.root);
    scene.scene.Destroy(*scene.Home(0, 0, 0));
    scene.scene.FlushDestroyed();
    EXPECT_EQ(buffer(0, 0, 0), nullptr);
    buffer.ApplyRotation(ranges.GetRange(RotationVector::Up, 0), RotationVector::Up);
    EXPECT_EQ(buffer(0, 0, 1), nullptr);
    EXPECT_EQ(buffer(0, 0, 0), scene.Home(1, 0, 0));
}

TEST(BlockBuffer, SizesOutsideOneToTenAreRefused)
{
    EXPECT_THROW(BlockBuffer(0), std::invalid_argument);
    EXPECT_THROW(BlockBuffer(11), std::invalid_argument);
    EXPECT_THROW(RotateBlockRange(0), std::invalid_argument);
}

TEST(RotateBlockRange, LayerBoxes)
{
    const QuietLog quiet;
    struct Case {
        int n;
        int axis;
        int position;
        Range3D expected;
    };
    const Case cases[] = {
        {3, int(RotationVector::Forward), 0, {0, 3, 0, 3, 2, 3}}, // the back layer
        {3, int(RotationVector::Back), 2, {0, 3, 0, 3, 0, 1}},    // the front layer
        {3, int(RotationVector::Up), 0, {0, 3, 0, 1, 0, 3}},
        {4, int(RotationVector::Down), 2, {0, 4, 2, 3, 0, 4}},
        {2, int(RotationVector::Left), 1, {1, 2, 0, 2, 0, 2}}, // the right layer
        {4, int(RotationVector::Right), 0, {0, 1, 0, 4, 0, 4}},
        {3, 6, 1, {0, 3, 0, 3, 0, 3}},  // unknown axis: the whole cube
        {4, -1, 0, {0, 4, 0, 4, 0, 4}},
    };
    for (const Case& c : cases) {
        RotateBlockRange ranges(c.n);
        EXPECT_EQ(ranges.GetRange(static_cast<RotationVector>(c.axis), c.position), c.expected)
            << "n " << c.n << " axis " << c.axis << " at " << c.position;
    }
    RotateBlockRange ranges(3);
    EXPECT_EQ(ranges.GetRangeAll(), (Range3D{0, 3, 0, 3, 0, 3}));
}

TEST(RotateBlockRange, EveryRequestOverwritesTheOneBox)
{
    const QuietLog quiet;
    RotateBlockRange ranges(3);
    const Range3D& first = ranges.GetRange(RotationVector::Up, 0);
    const Range3D& second = ranges.GetRange(RotationVector::Left, 2);
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(first, (Range3D{2, 3, 0, 3, 0, 3}));
    EXPECT_EQ(&ranges.GetRangeAll(), &first);
    EXPECT_EQ(Range3D{}, (Range3D{0, 0, 0, 0, 0, 0}));
}

} // namespace
} // namespace Glimmet

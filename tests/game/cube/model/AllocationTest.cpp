// Turns of the sticker buffer and the block grid allocate nothing after
// construction while the logger is off, and the dumps build no text then.
// A program of its own: it replaces the global operator new to count calls.
#include "game/cube/model/BlockBuffer.h"
#include "game/cube/model/ColorBuffer.h"
#include "game/cube/model/MoveSequence.h"
#include "game/cube/model/RotateBlockRange.h"

#include "BlockScene.h"
#include "CubeGeometry.h"

#include "engine/core/Log.h"

#include "tests/support/CountingNew.h"

#include <gtest/gtest.h>

#include <cstdlib>


namespace Glimmet {
namespace {

using namespace CubeGeometry;

template <class Work>
long AllocationsDuring(Work&& work)
{
    const long before = TestSupport::AllocationCount();
    work();
    return TestSupport::AllocationCount() - before;
}

// Every layer turn and every whole-cube turn of all three models, with
// their completion test and dumps.
struct Models {
    explicit Models(int n) : scene(n), colors(n), blocks(n), ranges(n) { blocks.StoreBlocks(scene.root); }

    void TurnEverything()
    {
        const int n = colors.CubeSize();
        for (RotationVector axis : AXES) {
            for (int position = 0; position < n; ++position) {
                colors.RotateColorBuffer(axis, position);
                blocks.ApplyRotation(ranges.GetRange(axis, position), axis);
            }
            blocks.ApplyRotation(ranges.GetRangeAll(), axis);
        }
        complete = colors.CheckComplete();
        colors.DumpBuffer();
        blocks.Dump();
        ranges.Dump();
    }

    BlockScene scene;
    ColorBuffer colors;
    BlockBuffer blocks;
    RotateBlockRange ranges;
    bool complete = false;
};

TEST(Allocation, TurnsAllocateNothingWhileTheLoggerIsOff)
{
    const bool wasOn = Engine::Logger::Default().Enabled();
    Engine::Logger::Default().SetEnabled(false);
    for (int n : SIZES) {
        Models models(n);
        EXPECT_EQ(AllocationsDuring([&] { models.TurnEverything(); }), 0) << "n " << n;
    }
    Engine::Logger::Default().SetEnabled(wasOn);
}

// A parsed sequence turns the buffer without allocating.
TEST(Allocation, ApplyingAMoveSequenceAllocatesNothing)
{
    ColorBuffer colors(4);
    const MoveSequence sequence = MoveSequence::Parse("Rw U2 x Rw U2 Rw U2 Rw' U2 Lw U2 Rw' 2R2 Uw2 y' F B' D2");
    EXPECT_EQ(AllocationsDuring([&] { sequence.Apply(colors); }), 0);
}

// The counter does see allocations: with the logger on, the grid log of a
// turn builds its text.
TEST(Allocation, TheCounterSeesTheLogTextsWhenTheLoggerIsOn)
{
    Engine::LogCapture capture;
    Engine::Logger::Default().SetEnabled(true);
    Models models(2);
    EXPECT_GT(AllocationsDuring([&] { models.TurnEverything(); }), 0);
    EXPECT_FALSE(capture.Entries().empty());
}

} // namespace
} // namespace Glimmet

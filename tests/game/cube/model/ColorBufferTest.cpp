// The sticker buffer, against the geometric model of the test.
#include "game/cube/model/ColorBuffer.h"

#include "CubeGeometry.h"

#include "tests/support/CubePieces.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace Glimmet {
namespace {

using namespace CubeGeometry;
// Label gives every sticker its own label, as StickerCube(n, true) does.
using TestSupport::Label;
using TestSupport::Snapshot;

RotationVector Opposite(RotationVector axis) { return static_cast<RotationVector>(static_cast<int>(axis) ^ 1); }

TEST(ColorBuffer, ResetShowsEachFacesOwnNumber)
{
    for (int n : SIZES) {
        ColorBuffer buffer(n);
        buffer.RotateColorBuffer(RotationVector::Right, 0);
        buffer.Reset();
        EXPECT_TRUE(buffer.CheckComplete());
        for (int face = 0; face < 6; ++face) {
            ASSERT_EQ(buffer.GetFace(face).size(), static_cast<std::size_t>(n * n));
            for (int color : buffer.GetFace(face)) {
                EXPECT_EQ(color, face);
            }
        }
    }
}

TEST(ColorBuffer, IndexerAndGetFaceShareTheLiveStickers)
{
    ColorBuffer buffer(3);
    buffer(int(Face::Top), 2, 1) = 5;
    EXPECT_EQ(buffer.GetFace(int(Face::Top))[buffer.BI(2, 1)], 5);
    EXPECT_EQ(buffer.BI(2, 1), 5);
    buffer.GetFace(int(Face::Left))[buffer.BI(0, 2)] = 3;
    EXPECT_EQ(buffer(int(Face::Left), 0, 2), 3);
}

TEST(ColorBuffer, FollowsTheGeometricCubeOverRandomTurns)
{
    for (int n : SIZES) {
        for (unsigned seed : {1u, 2u, 3u}) {
            SCOPED_TRACE("n " + std::to_string(n) + " seed " + std::to_string(seed));
            ColorBuffer buffer(n);
            Label(buffer);
            StickerCube model(n, true);
            ASSERT_EQ(Snapshot(buffer), model.Colors());
            std::mt19937 random(seed);
            for (int turn = 0; turn < 200; ++turn) {
                const RotationVector axis = AXES[random() % 6];
                const int position = static_cast<int>(random() % static_cast<unsigned>(n));
                buffer.RotateColorBuffer(axis, position);
                model.TurnLayer(axis, position);
                ASSERT_EQ(Snapshot(buffer), model.Colors()) << "turn " << turn << " axis " << int(axis) << " at "
                                                            << position;
            }
        }
    }
}

TEST(ColorBuffer, FourTurnsOrATurnAndItsOppositeRestore)
{
    for (int n : SIZES) {
        ColorBuffer buffer(n);
        Label(buffer);
        std::mt19937 random(7);
        for (int turn = 0; turn < 20; ++turn) {
            buffer.RotateColorBuffer(AXES[random() % 6], static_cast<int>(random() % static_cast<unsigned>(n)));
        }
        const std::vector<int> before = Snapshot(buffer);
        for (RotationVector axis : AXES) {
            for (int position = 0; position < n; ++position) {
                buffer.RotateColorBuffer(axis, position);
                EXPECT_NE(Snapshot(buffer), before);
                for (int turn = 1; turn < 4; ++turn) {
                    buffer.RotateColorBuffer(axis, position);
                }
                EXPECT_EQ(Snapshot(buffer), before) << "four turns, axis " << int(axis) << " at " << position;
                buffer.RotateColorBuffer(axis, position);
                buffer.RotateColorBuffer(Opposite(axis), position);
                EXPECT_EQ(Snapshot(buffer), before) << "and back, axis " << int(axis) << " at " << position;
            }
        }
    }
}

TEST(ColorBuffer, WholeCubeTurnsKeepItCompleteAndMoveTheColours)
{
    for (int n : SIZES) {
        for (RotationVector axis : AXES) {
            ColorBuffer buffer(n);
            StickerCube model(n);
            for (int position = 0; position < n; ++position) {
                buffer.RotateColorBuffer(axis, position);
                model.TurnLayer(axis, position);
            }
            EXPECT_EQ(Snapshot(buffer), model.Colors());
            EXPECT_TRUE(buffer.CheckComplete());
            int facesWithAnotherColour = 0;
            for (int face = 0; face < 6; ++face) {
                facesWithAnotherColour += buffer(face, 0, 0) != face ? 1 : 0;
            }
            EXPECT_EQ(facesWithAnotherColour, 4);
        }
    }
}

TEST(ColorBuffer, UpAtTheBottomOfA3x3x3)
{
    ColorBuffer buffer(3);
    buffer.RotateColorBuffer(RotationVector::Up, 0);
    const struct {
        Face face;
        FaceColor bottomRow;
    } cases[] = {{Face::Front, FaceColor::Red},
                 {Face::Right, FaceColor::Yellow},
                 {Face::Back, FaceColor::Orange},
                 {Face::Left, FaceColor::White}};
    for (const auto& c : cases) {
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(buffer(int(c.face), x, 0), int(c.bottomRow));
            EXPECT_EQ(buffer(int(c.face), x, 1), int(c.face));
        }
    }
    EXPECT_FALSE(buffer.CheckComplete());
}

// Which stickers of a face move: ring only for a middle slice, the end face
// too for an outer layer (every layer of a 2x2x2).
TEST(ColorBuffer, OnlyOuterLayersTurnAFace)
{
    struct Case {
        int n;
        RotationVector axis;
        int position;
        Face endFace; // the face lying on that layer, if outer
        bool turnsFace;
    };
    const Case cases[] = {
        {3, RotationVector::Right, 1, Face::Right, false}, {3, RotationVector::Right, 1, Face::Left, false},
        {3, RotationVector::Right, 2, Face::Right, true},  {3, RotationVector::Right, 0, Face::Left, true},
        {4, RotationVector::Up, 2, Face::Top, false},      {4, RotationVector::Up, 3, Face::Top, true},
        {2, RotationVector::Up, 0, Face::Bottom, true},    {2, RotationVector::Up, 1, Face::Top, true},
        {2, RotationVector::Left, 0, Face::Left, true},    {2, RotationVector::Left, 1, Face::Right, true},
        {2, RotationVector::Back, 0, Face::Back, true},    {2, RotationVector::Back, 1, Face::Front, true},
    };
    for (const Case& c : cases) {
        ColorBuffer buffer(c.n);
        Label(buffer);
        const auto face = buffer.GetFace(int(c.endFace));
        const std::vector<int> before(face.begin(), face.end());
        buffer.RotateColorBuffer(c.axis, c.position);
        const std::vector<int> after(face.begin(), face.end());
        EXPECT_EQ(after != before, c.turnsFace) << "n " << c.n << " axis " << int(c.axis) << " at " << c.position;
    }
}

// Forward at 0 turns the back layer: the Back face clockwise seen from
// behind (its lower-left sticker goes to the upper left); at n-1 the front
// layer: the Front face counterclockwise seen from the front (lower left to
// lower right).
TEST(ColorBuffer, ForwardTurnsBackClockwiseAndFrontCounterclockwise)
{
    for (int n : SIZES) {
        ColorBuffer buffer(n);
        Label(buffer);
        const int backLowerLeft = buffer(int(Face::Back), 0, 0);
        buffer.RotateColorBuffer(RotationVector::Forward, 0);
        EXPECT_EQ(buffer(int(Face::Back), 0, n - 1), backLowerLeft);

        Label(buffer);
        const int frontLowerLeft = buffer(int(Face::Front), 0, 0);
        buffer.RotateColorBuffer(RotationVector::Forward, n - 1);
        EXPECT_EQ(buffer(int(Face::Front), n - 1, 0), frontLowerLeft);
    }
}

TEST(ColorBuffer, AnUnknownAxisChangesNothingAndABadPositionThrows)
{
    ColorBuffer buffer(3);
    Label(buffer);
    const std::vector<int> before = Snapshot(buffer);
    buffer.RotateColorBuffer(static_cast<RotationVector>(6), 1);
    buffer.RotateColorBuffer(static_cast<RotationVector>(-1), 1);
    EXPECT_EQ(Snapshot(buffer), before);
    EXPECT_THROW(buffer.RotateColorBuffer(RotationVector::Up, 3), std::out_of_range);
    EXPECT_THROW(buffer.RotateColorBuffer(RotationVector::Up, -1), std::out_of_range);
    EXPECT_EQ(Snapshot(buffer), before);
    EXPECT_THROW(ColorBuffer(0), std::invalid_argument);
}

TEST(ColorBuffer, CompleteMeansOneColourPerFaceWhateverColour)
{
    for (int n : SIZES) {
        ColorBuffer buffer(n);
        for (int x = 0; x < n; ++x) {
            for (int y = 0; y < n; ++y) {
                buffer(int(Face::Front), x, y) = int(FaceColor::Red);
                buffer(int(Face::Right), x, y) = int(FaceColor::Red);
            }
        }
        EXPECT_TRUE(buffer.CheckComplete());
        for (int face = 0; face < 6; ++face) {
            for (int x = 0; x < n; ++x) {
                for (int y = 0; y < n; ++y) {
                    int& sticker = buffer(face, x, y);
                    const int was = sticker;
                    sticker = (was + 1) % 6;
                    EXPECT_FALSE(buffer.CheckComplete()) << "face " << face << " (" << x << ", " << y << ")";
                    sticker = was;
                }
            }
        }
        EXPECT_TRUE(buffer.CheckComplete());
    }
}

} // namespace
} // namespace Glimmet

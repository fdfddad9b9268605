// The move notation on the sticker buffer: which layers each letter turns and
// in which sense, seen as in the standard notation.
#include "game/cube/model/MoveSequence.h"

#include "tests/support/CubePieces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace Glimmet {
namespace {

using namespace TestSupport;

void Apply(ColorBuffer& buffer, std::string_view notation) { MoveSequence::Parse(notation).Apply(buffer); }

// Each move on a labelled cube: one piece followed from where it was to where
// it lands ("FUL>LUB": the Front sticker of corner UFL ends on the Left side
// of corner UBL, its Top sticker on Top, its Left sticker on Back), inner
// selects a block of a 4x4x4 edge pair, and how many stickers move in all.
struct Track {
    const char* notation;
    int n;
    const char* travel;
    int inner;
    int movedStickers;
};

constexpr Track TRACKS[] = {
    // Face turns are clockwise seen from their face: U takes Front to Left,
    // R Front to Top, F Top to Right, D Front to Right, L Top to Front,
    // B Top to Left.
    {"U", 3, "FUL>LUB", -1, 20},
    {"U'", 3, "LUB>FUL", -1, 20},
    {"U2", 3, "FU>BU", -1, 20},
    {"R", 3, "FR>UR", -1, 20},
    {"R'", 3, "UFR>FDR", -1, 20},
    {"F", 3, "UF>RF", -1, 20},
    {"F'", 3, "UFR>LFU", -1, 20},
    {"D", 3, "FD>RD", -1, 20},
    {"L", 3, "UL>FL", -1, 20},
    {"B", 3, "UB>LB", -1, 20},
    {"B'", 3, "UB>RB", -1, 20},
    // Whole-cube turns follow R, U and F; both centres on the axis stay.
    {"x", 3, "F>U", -1, 52},
    {"y", 3, "F>L", -1, 52},
    {"z", 3, "U>R", -1, 52},
    {"x'", 2, "FDR>DBR", -1, 24},
    // On the 4x4x4: R alone, the inner slice beside it, both, three.
    {"R", 4, "FR>UR", 1, 32},
    {"2R", 4, "FU>UB", 2, 16},
    {"2R'", 4, "UB>FU", 2, 16},
    {"Rw", 4, "FU>UB", 2, 48},
    {"r", 4, "FR>UR", 2, 48},
    {"3Rw", 4, "FU>UB", 1, 64},
    {"Uw2", 4, "FL>BR", 2, 48},
    {"Lw'", 4, "FU>UB", 1, 48},
    {"2L", 4, "FU>DF", 1, 16},
    {"y", 4, "UFR>ULF", -1, 96},
    // A 2x2x2 has no inner layer: Rw is the whole cube.
    {"Rw", 2, "F>U", 0, 24},
};

TEST(MoveSequence, EachMoveTurnsItsLayersInTheStandardSense)
{
    for (const Track& track : TRACKS) {
        SCOPED_TRACE(std::string(track.notation) + " on n " + std::to_string(track.n));
        const std::string travel = track.travel;
        const auto arrow = travel.find('>');
        const auto from = StickersOf(track.n, travel.substr(0, arrow), track.inner);
        const auto to = StickersOf(track.n, travel.substr(arrow + 1), track.inner);
        ASSERT_EQ(from.size(), to.size());
        ColorBuffer buffer(track.n);
        Label(buffer);
        Apply(buffer, track.notation);
        for (std::size_t i = 0; i < from.size(); ++i) {
            EXPECT_EQ(At(buffer, to[i]), LabelOf(track.n, from[i])) << "sticker " << i << " of " << travel;
        }
        EXPECT_EQ(MovedStickers(buffer), track.movedStickers);
    }
}

// A face turn turns its own face clockwise seen from outside: the lower-left
// sticker goes to the upper left.
TEST(MoveSequence, FaceTurnsAreClockwiseSeenFromTheFace)
{
    const struct {
        const char* notation;
        Face face;
    } cases[] = {{"U", Face::Top},  {"D", Face::Bottom}, {"L", Face::Left},
                 {"R", Face::Right}, {"F", Face::Front},  {"B", Face::Back}};
    for (int n : {2, 3, 4}) {
        for (const auto& c : cases) {
            ColorBuffer buffer(n);
            Label(buffer);
            Apply(buffer, c.notation);
            EXPECT_EQ(buffer(int(c.face), 0, n - 1), LabelOf(n, {c.face, 0, 0})) << c.notation << " n " << n;
        }
    }
}

// Known orders on a real 3x3x3: a quarter turn 4, R U R' U' 6,
// R U R' U R U2 R' 6, R U 105. On every size a sequence followed by its
// inverse is nothing, and a quarter or half turn repeats as on the 3x3x3.
TEST(MoveSequence, RepeatsAndInversesRestoreTheCube)
{
    const struct {
        const char* notation;
        int order;
        bool onlyThree; // the order holds on the 3x3x3
    } cases[] = {
        {"R", 4, false},
        {"Rw'", 4, false},
        {"2R", 4, false},
        {"x", 4, false},
        {"F2", 2, false},
        {"R U R' U'", 6, true},
        {"R U R' U R U2 R'", 6, true},
        {"R U", 105, true},
        {"Rw U2 x Rw U2", 0, false},
        {"3Rw 2F' y' Dw2 B L' z", 0, false},
    };
    for (int n : {2, 3, 4}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.notation) + " on n " + std::to_string(n));
            const MoveSequence sequence = MoveSequence::Parse(c.notation);
            ColorBuffer buffer(n);
            Label(buffer);
            ColorBuffer solved = buffer;
            const auto moves = sequence.Moves();
            if (!std::all_of(moves.begin(), moves.end(), [n](const Move& move) { return move.innermostLayer <= n; })) {
                continue; // more layers than this size has
            }
            sequence.Apply(buffer);
            EXPECT_NE(Snapshot(buffer), Snapshot(solved));
            sequence.Inverse().Apply(buffer);
            EXPECT_EQ(Snapshot(buffer), Snapshot(solved)) << "with its inverse";
            if (c.order > 0 && (n == 3 || !c.onlyThree)) {
                for (int repeat = 0; repeat < c.order; ++repeat) {
                    sequence.Apply(buffer);
                    if (repeat + 1 < c.order) {
                        EXPECT_NE(Snapshot(buffer), Snapshot(solved)) << "after " << repeat + 1;
                    }
                }
                EXPECT_EQ(Snapshot(buffer), Snapshot(solved)) << "after " << c.order;
            }
        }
    }
}

TEST(MoveSequence, ReadsBackAsWrittenAndCountsTheModifiers)
{
    const MoveSequence sequence = MoveSequence::Parse("  r U2\u2019\tR2' 3Rw' 2R x y2 z'\n D ");
    EXPECT_EQ(sequence.Text(), "Rw U2 R2 3Rw' 2R x y2 z' D");
    EXPECT_EQ(MoveSequence::Parse(sequence.Text()).Text(), sequence.Text());
    EXPECT_EQ(MoveSequence::Parse("R U' F2").Inverse().Text(), "F2 U R'");
    EXPECT_TRUE(MoveSequence::Parse(" \t").Moves().empty());
}

#if __cpp_exceptions // checks what is thrown (nothing is, in the web build)
TEST(MoveSequence, RefusesAMalformedTokenByName)
{
    const char* const bad[][2] = {
        {"R U Q", "Q"}, {"R3", "R3"}, {"R''", "R''"}, {"0R", "0R"}, {"2x", "2x"}, {"rw", "rw"},
        {"Rw2x", "Rw2x"}, {"U'2", "U'2"}, {"(R U)", "(R"}, {"R,U", "R,U"}, {"7", "7"}, {"w", "w"},
    };
    for (const auto& c : bad) {
        try {
            MoveSequence::Parse(c[0]);
            ADD_FAILURE() << c[0] << " was accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(std::string("\"") + c[1] + "\""), std::string::npos)
                << error.what();
        }
    }
}
#endif

#if __cpp_exceptions // checks what is thrown (nothing is, in the web build)
TEST(MoveSequence, RefusesMovesTooDeepForTheCubeBeforeTurningAnything)
{
    ColorBuffer buffer(4);
    Label(buffer);
    const std::vector<int> before = Snapshot(buffer);
    const MoveSequence sequence = MoveSequence::Parse("R U 5R F");
    try {
        sequence.Apply(buffer);
        ADD_FAILURE() << "5R was applied to a 4x4x4";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("\"5R\""), std::string::npos) << error.what();
    }
    EXPECT_EQ(Snapshot(buffer), before);
    ColorBuffer small(2);
    EXPECT_THROW(MoveSequence::Parse("U 3Rw").Apply(small), std::out_of_range);
    EXPECT_TRUE(small.CheckComplete());
}
#endif

} // namespace
} // namespace Glimmet

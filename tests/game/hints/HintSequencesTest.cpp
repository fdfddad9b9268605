// Every move sequence the hint book prints, applied on the cube model to the
// cube it is meant for, does what its page says.
#include "engine/core/Throw.h"
#include "game/hints/HintBook.h"

#include "HeldCube.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace Glimmet {
namespace {

using namespace HintTests;

std::string_view Printed(int page, int index)
{
    return HintBook::Step(page).sequences[static_cast<std::size_t>(index)].moves;
}

std::string_view PrintedFor(CubeType cube, int index)
{
    for (const CubeNote& note : HintBook::Contents().otherCubes) {
        if (note.cube == cube) {
            return note.sequences[static_cast<std::size_t>(index)].moves;
        }
    }
    Engine::Throw(std::logic_error("no note for that cube"));
}

std::vector<std::string> Words(std::string_view text)
{
    std::istringstream stream{std::string(text)};
    std::vector<std::string> words;
    for (std::string word; stream >> word;) {
        words.push_back(word);
    }
    return words;
}

// The pieces of the first layer and of the middle layer of a 3x3x3.
constexpr const char* FIRST_LAYER = "D DF DL DB DR DFL DFR DBL DBR";
constexpr const char* MIDDLE_LAYER = "F L B R FL FR BL BR";

// A printed sequence on a labelled cube: the pieces it moves ("FU>FR": the
// Front sticker of edge UF ends on Front of FR, its Top sticker on Right)
// and those it leaves exactly as they were ("first" and "middle" for the
// layers; "all" for every sticker).
struct Claim {
    int page;  // 1..7
    int index; // which sequence of the page
    int n;
    int repeat;
    const char* travels;
    const char* keeps;
};

constexpr Claim CLAIMS[] = {
    // The cross: the edge at the top front goes down, white down; the other
    // arms stay.
    {1, 0, 3, 1, "UF>DF", "DL DB DR"},
    {1, 1, 3, 1, "FU>DF", "DL DB DR"},
    // A white corner at the top front right goes in white down: once when
    // white faces right, three times when on top, five when facing you; one
    // turn lifts the corner out of the bottom. The rest of the layer stays.
    {2, 0, 3, 1, "RFU>DFR", "DF DL DB DR DFL DBL DBR"},
    {2, 0, 3, 3, "UFR>DRF", "DF DL DB DR DFL DBL DBR"},
    {2, 0, 3, 5, "UFR>FDR", "DF DL DB DR DFL DBL DBR"},
    {2, 0, 3, 1, "FDR>UFR", ""},
    // The middle edges: front colour stays on the front.
    {3, 0, 3, 1, "FU>FR", "first FL BL BR"},
    {3, 1, 3, 1, "FU>FL", "first FR BL BR"},
    {4, 0, 3, 1, "", "first middle"},
    // Front and left swap, yellow staying up; back and right stay.
    {5, 0, 3, 1, "UF>UL UL>UF", "first middle UR UB U"},
    // Three corners move round, the one at the front right stays.
    {6, 0, 3, 1, "LUF>UBR RBU>UBL BUL>UFL", "first middle UF UR UB UL UFR U"},
    // Two turns twist the corner, its right sticker up; six restore all.
    {7, 0, 3, 2, "RUF>UFR", "UF UR UB UL UFL UBL UBR U"},
    {7, 0, 3, 4, "FUR>URF", "UF UR UB UL UFL UBL UBR U"},
    {7, 0, 3, 6, "", "all"},
    // The same on a 2x2x2, for its corners.
    {2, 0, 2, 1, "RFU>DFR", "DFL DBL DBR"},
    {2, 0, 2, 3, "UFR>DRF", "DFL DBL DBR"},
    {2, 0, 2, 5, "UFR>FDR", "DFL DBL DBR"},
    {6, 0, 2, 1, "LUF>UBR RBU>UBL BUL>UFL", "DFL DFR DBL DBR UFR"},
    {7, 0, 2, 2, "RUF>UFR", "UFL UBL UBR"},
    {7, 0, 2, 6, "", "all"},
};

std::vector<std::string> Kept(const char* keeps)
{
    std::vector<std::string> pieces;
    for (const std::string& word : Words(keeps)) {
        const auto layer = word == "first" ? Words(FIRST_LAYER) : word == "middle" ? Words(MIDDLE_LAYER)
                                                                                    : std::vector<std::string>{word};
        pieces.insert(pieces.end(), layer.begin(), layer.end());
    }
    return pieces;
}

TEST(HintSequences, MoveAndKeepThePiecesTheirPagesSay)
{
    for (const Claim& claim : CLAIMS) {
        const std::string_view moves = Printed(claim.page, claim.index);
        SCOPED_TRACE("page " + std::to_string(claim.page) + " \"" + std::string(moves) + "\" x" +
                     std::to_string(claim.repeat) + " on n " + std::to_string(claim.n));
        ColorBuffer buffer(claim.n);
        Label(buffer);
        Apply(buffer, moves, claim.repeat);
        for (const std::string& travel : Words(claim.travels)) {
            const auto arrow = travel.find('>');
            const auto from = StickersOf(claim.n, travel.substr(0, arrow));
            const auto to = StickersOf(claim.n, travel.substr(arrow + 1));
            for (std::size_t i = 0; i < from.size(); ++i) {
                EXPECT_EQ(At(buffer, to[i]), LabelOf(claim.n, from[i])) << travel << ", sticker " << i;
            }
        }
        if (std::string_view(claim.keeps) == "all") {
            EXPECT_EQ(MovedStickers(buffer), 0);
            continue;
        }
        for (const std::string& piece : Kept(claim.keeps)) {
            for (const StickerAt& sticker : StickersOf(claim.n, piece)) {
                EXPECT_EQ(At(buffer, sticker), LabelOf(claim.n, sticker)) << piece << " moved";
            }
        }
    }
}

// No sequence is printed on a step page without a claim above.
TEST(HintSequences, EverySequenceOfTheStepsIsClaimed)
{
    std::set<std::pair<int, int>> claimed;
    for (const Claim& claim : CLAIMS) {
        claimed.insert({claim.page, claim.index});
    }
    for (int page = 1; page <= HintBook::NumberOfSteps; ++page) {
        for (int index = 0; index < static_cast<int>(HintBook::Step(page).sequences.size()); ++index) {
            EXPECT_TRUE(claimed.count({page, index})) << "page " << page << " sequence " << index;
        }
    }
}

// Turns the whole cube about the vertical (y) until the condition holds;
// false when no side does.
template <class Condition>
bool TurnWholeCubeUntil(ColorBuffer& buffer, Condition holds)
{
    for (int turns = 0; turns < 4; ++turns) {
        if (holds()) {
            return true;
        }
        Apply(buffer, "y");
    }
    return false;
}

// Which top edges of a 3x3x3 show yellow on top.
std::set<std::string> YellowUp(const ColorBuffer& buffer)
{
    std::set<std::string> up;
    for (const char* edge : TOP_EDGES) {
        if (At(buffer, StickersOf(3, edge)[0]) == int(FaceColor::Yellow)) {
            up.insert(edge);
        }
    }
    return up;
}

// A solved held cube with some top edges turned over.
ColorBuffer WithFlipped(std::vector<std::string> edges)
{
    ColorBuffer buffer = HeldCube(3);
    std::vector<PieceMove> flips;
    for (const std::string& edge : edges) {
        flips.push_back({edge, {edge[1], edge[0]}});
    }
    Rearrange(buffer, flips);
    return buffer;
}

TEST(HintSequences, YellowCrossGoesFromDotToLToLineToCross)
{
    const struct {
        const char* shape;
        std::vector<std::string> flipped;
        std::set<std::string> after;
    } cases[] = {
        {"dot", {"UF", "UR", "UB", "UL"}, {"UF", "UR"}}, // an L, at the front right
        {"L at the back and left", {"UF", "UR"}, {"UL", "UR"}}, // the line, left to right
        {"line from left to right", {"UF", "UB"}, {"UF", "UR", "UB", "UL"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        ColorBuffer buffer = WithFlipped(c.flipped);
        Apply(buffer, Printed(4, 0));
        EXPECT_EQ(YellowUp(buffer), c.after);
        EXPECT_TRUE(LowerLayersSolved(buffer));
    }
}

bool TopEdgesSolved(const ColorBuffer& buffer)
{
    return std::all_of(std::begin(TOP_EDGES), std::end(TOP_EDGES),
                       [&](const char* edge) { return Solved(buffer, edge); });
}

// Page 5 as a player follows it: turn the top until two edges match; two
// side by side go to the back and right, two opposite take one go from any
// side; look again. True when all four match within three goes. (On a
// 4x4x4 the edges are pairs; one block of each is read.)
bool FollowPageFive(ColorBuffer& buffer)
{
    for (int go = 0; go <= 3; ++go) {
        int turns = 0;
        std::vector<int> right;
        for (; turns < 4; ++turns) {
            right.clear();
            for (int i = 0; i < 4; ++i) {
                if (Solved(buffer, TOP_EDGES[i])) {
                    right.push_back(i);
                }
            }
            if (right.size() >= 2) {
                break;
            }
            Apply(buffer, "U");
        }
        if (turns == 4 || right.size() == 3) {
            return false; // no turn makes two match, or an arrangement no cube has
        }
        if (right.size() == 4) {
            return true;
        }
        if (go == 3) {
            return false;
        }
        if ((right[1] - right[0]) % 2 == 1 &&
            !TurnWholeCubeUntil(buffer, [&] { return Solved(buffer, "UB") && Solved(buffer, "UR"); })) {
            return false;
        }
        Apply(buffer, Printed(5, 0));
    }
    return false;
}

// Every arrangement of the four top edges (yellow up, corners as they come)
// comes right by following page 5, keeping the lower layers and the yellow
// on top.
TEST(HintSequences, YellowEdgesFollowingPageFiveAlwaysEndRight)
{
    std::vector<int> order = {0, 1, 2, 3};
    do {
        ColorBuffer buffer = HeldCube(3);
        std::vector<PieceMove> moves;
        for (int i = 0; i < 4; ++i) {
            moves.push_back({TOP_EDGES[i], TOP_EDGES[order[static_cast<std::size_t>(i)]]});
        }
        Rearrange(buffer, moves);
        SCOPED_TRACE("arrangement " + std::to_string(order[0]) + std::to_string(order[1]) +
                     std::to_string(order[2]) + std::to_string(order[3]));
        EXPECT_TRUE(FollowPageFive(buffer));
        EXPECT_TRUE(LowerLayersSolved(buffer));
        EXPECT_EQ(YellowUp(buffer).size(), 4u);
    } while (std::next_permutation(order.begin(), order.end()));
}

bool IsEven(const std::vector<int>& order)
{
    int inversions = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        for (std::size_t j = i + 1; j < order.size(); ++j) {
            inversions += order[i] > order[j] ? 1 : 0;
        }
    }
    return inversions % 2 == 0;
}

int CornersInPlace(const ColorBuffer& buffer)
{
    int inPlace = 0;
    for (const char* corner : TOP_CORNERS) {
        inPlace += InPlace(buffer, corner) ? 1 : 0;
    }
    return inPlace;
}

// A held cube of size n with the top corners moved round (each keeping its
// yellow on top).
ColorBuffer WithCorners(int n, const std::vector<int>& order)
{
    ColorBuffer buffer = HeldCube(n);
    std::vector<PieceMove> moves;
    for (int i = 0; i < 4; ++i) {
        moves.push_back({TOP_CORNERS[i], TOP_CORNERS[order[static_cast<std::size_t>(i)]]});
    }
    Rearrange(buffer, moves);
    return buffer;
}

// Page 6 as a player follows it: hold a corner in place at the front right
// and do the sequence; with none in place, do it from any side; look again.
// True when all four are in place within `goes` goes.
bool FollowPageSix(ColorBuffer& buffer, int goes)
{
    for (int go = 0; go < goes; ++go) {
        if (CornersInPlace(buffer) == 4) {
            return true;
        }
        if (CornersInPlace(buffer) > 0 && !TurnWholeCubeUntil(buffer, [&] { return InPlace(buffer, "UFR"); })) {
            return false;
        }
        Apply(buffer, Printed(6, 0));
    }
    return CornersInPlace(buffer) == 4;
}

// Page 6 on a 3x3x3 (edges solved, so the corners are an even arrangement):
// three goes at most (none in place, then once or twice), keeping the lower
// layers and the top edges.
TEST(HintSequences, PlacingCornersFollowingPageSixAlwaysEndsWithAllInPlace)
{
    std::vector<int> order = {0, 1, 2, 3};
    do {
        if (!IsEven(order)) {
            continue;
        }
        ColorBuffer buffer = WithCorners(3, order);
        EXPECT_TRUE(FollowPageSix(buffer, 3));
        EXPECT_TRUE(LowerLayersSolved(buffer));
        EXPECT_TRUE(TopEdgesSolved(buffer));
    } while (std::next_permutation(order.begin(), order.end()));
}

// The 4x4x4 sentence on page 0: with edges solved and the corners in an
// arrangement a 3x3x3 never has, page 6 never places them; after the swap,
// pages 5 and 6 do, and the lower layers and top centres stay.
TEST(HintSequences, TheFourByFourSwapLetsPagesFiveAndSixFinish)
{
    std::vector<int> order = {0, 1, 2, 3};
    do {
        if (IsEven(order)) {
            continue;
        }
        ColorBuffer buffer = WithCorners(4, order);
        ColorBuffer stuck = buffer;
        EXPECT_FALSE(FollowPageSix(stuck, 12));
        Apply(buffer, PrintedFor(CubeType::Cube4X4X4, 1));
        EXPECT_TRUE(FollowPageFive(buffer));
        EXPECT_TRUE(FollowPageSix(buffer, 3));
        EXPECT_TRUE(LowerLayersSolved(buffer));
        for (int inner : {1, 2}) {
            for (const char* edge : TOP_EDGES) {
                EXPECT_TRUE(Solved(buffer, edge, inner)) << edge << inner;
            }
            for (int x : {1, 2}) {
                EXPECT_EQ(buffer(int(Face::Top), x, inner), int(FaceColor::Yellow));
            }
        }
    } while (std::next_permutation(order.begin(), order.end()));
}

// The 2x2x2 sentence on page 0: the top turns freely, so any arrangement
// comes; turn until exactly one is in place, or if none gives one, until
// none is and do it once, then look again.
TEST(HintSequences, PlacingCornersOfA2x2x2FollowingTheContentsPage)
{
    std::vector<int> order = {0, 1, 2, 3};
    do {
        ColorBuffer buffer = WithCorners(2, order);
        SCOPED_TRACE("arrangement " + std::to_string(order[0]) + std::to_string(order[1]) +
                     std::to_string(order[2]) + std::to_string(order[3]));
        bool done = false;
        for (int look = 0; look < 3 && !done; ++look) {
            int exactlyOne = -1;
            int four = -1;
            int none = -1;
            for (int turns = 0; turns < 4; ++turns) {
                const int inPlace = CornersInPlace(buffer);
                if (inPlace == 4 && four < 0) {
                    four = turns;
                } else if (inPlace == 1 && exactlyOne < 0) {
                    exactlyOne = turns;
                } else if (inPlace == 0 && none < 0) {
                    none = turns;
                }
                Apply(buffer, "U");
            }
            if (four >= 0) {
                Apply(buffer, "U", four);
                done = true;
            } else if (exactlyOne >= 0) {
                Apply(buffer, "U", exactlyOne);
                ASSERT_TRUE(TurnWholeCubeUntil(buffer, [&] { return InPlace(buffer, "UFR"); }));
                for (int goes = 0; goes < 2 && CornersInPlace(buffer) < 4; ++goes) {
                    Apply(buffer, PrintedFor(CubeType::Cube2X2X2, 1));
                }
                done = CornersInPlace(buffer) == 4;
                EXPECT_TRUE(done) << "once or twice did not place them";
            } else {
                ASSERT_GE(none, 0) << "no turn leaves none in place";
                Apply(buffer, "U", none);
                Apply(buffer, PrintedFor(CubeType::Cube2X2X2, 1));
            }
            EXPECT_TRUE(LowerLayersSolved(buffer));
        }
        EXPECT_TRUE(done);
    } while (std::next_permutation(order.begin(), order.end()));
}

// Page 7 from every legal way the top corners can be turned, on a 3x3x3 and
// a 2x2x2: at the front right, repeat until yellow is up (2 or 4 times),
// then U to the next; after the last, turning the top finishes the cube.
TEST(HintSequences, TurningCornersFollowingPageSevenSolvesTheCube)
{
    for (int n : {2, 3}) {
        for (int twists = 0; twists < 27; ++twists) {
            const int twist[3] = {twists % 3, twists / 3 % 3, twists / 9};
            const int last = (6 - twist[0] - twist[1] - twist[2]) % 3;
            SCOPED_TRACE("n " + std::to_string(n) + " twists " + std::to_string(twist[0]) +
                         std::to_string(twist[1]) + std::to_string(twist[2]) + std::to_string(last));
            ColorBuffer buffer = HeldCube(n);
            // Each corner's stickers clockwise seen from outside, from its top one.
            const char* const clockwise[] = {"URF", "UBR", "ULB", "UFL"};
            std::vector<PieceMove> turns;
            for (int i = 0; i < 4; ++i) {
                const std::string name = clockwise[i];
                const int t = i < 3 ? twist[i] : last;
                const auto shift = static_cast<std::size_t>(t);
                turns.push_back({name, name.substr(shift) + name.substr(0, shift)});
            }
            Rearrange(buffer, turns);
            for (int corner = 0; corner < 4; ++corner) {
                int repeats = 0;
                while (At(buffer, StickersOf(n, "UFR")[0]) != int(FaceColor::Yellow) && repeats < 6) {
                    Apply(buffer, HintBook::Step(7).sequences[0].moves);
                    ++repeats;
                }
                EXPECT_TRUE(repeats == 0 || repeats == 2 || repeats == 4) << repeats << " at corner " << corner;
                Apply(buffer, "U");
            }
            bool solved = false;
            for (int turn = 0; turn < 4 && !solved; ++turn) {
                solved = buffer.CheckComplete();
                Apply(buffer, "U");
            }
            EXPECT_TRUE(solved);
        }
    }
}

// The 4x4x4 flip, on the case the page names: one yellow edge pair down,
// at the front. It comes up; the others stay up; the layers below the top
// and the colours of every centre stay.
TEST(HintSequences, TheFourByFourFlipTurnsTheFrontEdgePairOver)
{
    ColorBuffer buffer = HeldCube(4);
    for (int inner : {1, 2}) {
        const auto edge = StickersOf(4, "UF", inner);
        std::swap(At(buffer, edge[0]), At(buffer, edge[1]));
    }
    const ColorBuffer before = buffer;
    Apply(buffer, PrintedFor(CubeType::Cube4X4X4, 0));
    for (const char* edge : TOP_EDGES) {
        for (int inner : {1, 2}) {
            EXPECT_EQ(At(buffer, StickersOf(4, edge, inner)[0]), int(FaceColor::Yellow)) << edge << inner;
        }
    }
    for (int face = 0; face < 6; ++face) {
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4; ++x) {
                const StickerAt sticker{static_cast<Face>(face), x, y};
                const glm::ivec3 block = BlockOfSticker(4, sticker);
                const int outerCoordinates = (block.x % 3 == 0) + (block.y % 3 == 0) + (block.z % 3 == 0);
                if (block.y < 3 || outerCoordinates == 1) {
                    EXPECT_EQ(At(buffer, sticker), At(before, sticker)) << "face " << face << " at " << x << ", " << y;
                }
            }
        }
    }
}

// The 4x4x4 swap exchanges the front and back edge pairs of the top, and
// nothing else shows a change.
TEST(HintSequences, TheFourByFourSwapExchangesFrontAndBackEdgePairs)
{
    ColorBuffer expected = HeldCube(4);
    for (int inner : {1, 2}) {
        const auto front = StickersOf(4, "UF", inner);
        const auto back = StickersOf(4, "UB", 3 - inner);
        for (std::size_t i = 0; i < 2; ++i) {
            std::swap(At(expected, front[i]), At(expected, back[i]));
        }
    }
    ColorBuffer buffer = HeldCube(4);
    Apply(buffer, PrintedFor(CubeType::Cube4X4X4, 1));
    EXPECT_EQ(Snapshot(buffer), Snapshot(expected));
}

} // namespace
} // namespace Glimmet

#include "game/hints/HintBook.h"

#include "engine/core/Throw.h"

#include <stdexcept>
#include <string>

namespace Glimmet {

namespace {

using F = Face;

// Page 1: the first-layer cross.
constexpr std::string_view CROSS_LINES[] = {
    "Make a white cross on the bottom; each arm matches the centre beside it.",
    "Turn the top until a white edge is at the front and its other colour matches the front centre.",
    "White on top: F2. White facing you: U' R' F R. An edge lower down: lift it to the top first.",
};
constexpr HintSequence CROSS_SEQUENCES[] = {
    {"White on top", "F2"},
    {"White facing you", "U' R' F R"},
};
constexpr DiagramFace CROSS_FACES[] = {
    {F::Top, "....Y..W."},
    {F::Front, ".B..B...."},
};
constexpr DiagramArrow CROSS_ARROWS[] = {
    {F::Front, 1, 2, F::Front, 1, 0},
};

// Page 2: the first-layer corners.
constexpr std::string_view CORNER_LINES[] = {
    "Turn the top until a white corner sits above its place, at the front right.",
    "Repeat R U R' U' until it is in: once if white faces right, 3 times if up, 5 if facing you.",
    "A white corner wrong in the bottom: R U R' U' once lifts it to the top.",
};
constexpr HintSequence CORNER_SEQUENCES[] = {
    {"Repeat until it is in", "R U R' U'"},
};
constexpr DiagramFace CORNER_FACES[] = {
    {F::Top, "....Y...B"},
    {F::Front, "..W.B..B."},
};
constexpr DiagramArrow CORNER_ARROWS[] = {
    {F::Front, 2, 2, F::Front, 2, 0},
};

// Page 3: the middle-layer edges.
constexpr std::string_view MIDDLE_LINES[] = {
    "Find a top edge without yellow. Turn the top until its front colour matches the front centre.",
    "Its top colour matches the right centre: U R U' R' U' F' U F. The left one: U' L' U L U F U' F'.",
    "An edge wrong in the middle: put any top edge in its place to bring it out.",
};
constexpr HintSequence MIDDLE_SEQUENCES[] = {
    {"Edge to the right", "U R U' R' U' F' U F"},
    {"Edge to the left", "U' L' U L U F U' F'"},
};
constexpr DiagramFace MIDDLE_FACES[] = {
    {F::Top, "....Y..R."},
    {F::Front, ".B..B.BBB"},
};
constexpr DiagramArrow MIDDLE_ARROWS[] = {
    {F::Front, 1, 2, F::Front, 2, 1},
};

// Page 4: the last-layer cross.
constexpr std::string_view YELLOW_CROSS_LINES[] = {
    "Look at the yellow on top, the edges only: a dot, an L, a line or the cross.",
    "Do F R U R' U' F': a dot becomes an L, an L a line, a line the cross.",
    "Hold the L at the back and left, and the line from left to right.",
};
constexpr HintSequence YELLOW_CROSS_SEQUENCES[] = {
    {"Dot, L, line", "F R U R' U' F'"},
};
constexpr DiagramFace YELLOW_CROSS_FACES[] = {
    {F::Top, ".Y.YY...."},
};

// Page 5: the last-layer edges.
constexpr std::string_view YELLOW_EDGE_LINES[] = {
    "Turn the top until at least two edges match the centres below them.",
    "Two side by side: hold them at the back and right, do R U R' U R U2 R' U.",
    "Two opposite: do it once from any side, then look again.",
};
constexpr HintSequence YELLOW_EDGE_SEQUENCES[] = {
    {"Swap front and left", "R U R' U R U2 R' U"},
};
constexpr DiagramFace YELLOW_EDGE_FACES[] = {
    {F::Top, ".Y.YYY.Y."},
    {F::Front, ".O.BBBBBB"},
};
constexpr DiagramArrow YELLOW_EDGE_ARROWS[] = {
    {F::Top, 1, 0, F::Top, 0, 1},
    {F::Top, 0, 1, F::Top, 1, 0},
};

// Page 6: placing the last-layer corners.
constexpr std::string_view PLACE_CORNER_LINES[] = {
    "Find a top corner in its place: its colours match the three centres round it, turned or not.",
    "Hold it at the front right, do U R U' L' U R' U' L once or twice, until all four are in place.",
    "No corner in place: do it once from any side, then look again.",
};
constexpr HintSequence PLACE_CORNER_SEQUENCES[] = {
    {"Move three corners round", "U R U' L' U R' U' L"},
};
constexpr DiagramFace PLACE_CORNER_FACES[] = {
    {F::Top, ".Y.YYY.YY"},
    {F::Front, ".BBBBBBBB"},
};
constexpr DiagramArrow PLACE_CORNER_ARROWS[] = {
    {F::Top, 0, 0, F::Top, 2, 2},
    {F::Top, 2, 2, F::Top, 0, 2},
    {F::Top, 0, 2, F::Top, 0, 0},
};

// Page 7: turning the last-layer corners.
constexpr std::string_view TURN_CORNER_LINES[] = {
    "Wrong corner at the top front right: repeat R' D' R D until its yellow is up (2 or 4 times).",
    "The bottom looks broken: go on. Turn only the top (U) to bring the next wrong corner there.",
    "Repeat for each. When all are yellow, turn the top to finish.",
};
constexpr HintSequence TURN_CORNER_SEQUENCES[] = {
    {"Repeat until yellow is on top", "R' D' R D"},
};
constexpr DiagramFace TURN_CORNER_FACES[] = {
    {F::Top, ".Y.YYY.Y."},
    {F::Front, "..Y.B...."},
};
constexpr DiagramArrow TURN_CORNER_ARROWS[] = {
    {F::Front, 2, 2, F::Top, 2, 0},
};

constexpr HintStep STEPS[] = {
    {"White cross", CROSS_LINES, CROSS_SEQUENCES, {CROSS_FACES, CROSS_ARROWS}},
    {"White corners", CORNER_LINES, CORNER_SEQUENCES, {CORNER_FACES, CORNER_ARROWS}},
    {"Middle edges", MIDDLE_LINES, MIDDLE_SEQUENCES, {MIDDLE_FACES, MIDDLE_ARROWS}},
    {"Yellow cross", YELLOW_CROSS_LINES, YELLOW_CROSS_SEQUENCES, {YELLOW_CROSS_FACES, {}}},
    {"Yellow edges", YELLOW_EDGE_LINES, YELLOW_EDGE_SEQUENCES, {YELLOW_EDGE_FACES, YELLOW_EDGE_ARROWS}},
    {"Place corners", PLACE_CORNER_LINES, PLACE_CORNER_SEQUENCES, {PLACE_CORNER_FACES, PLACE_CORNER_ARROWS}},
    {"Turn corners", TURN_CORNER_LINES, TURN_CORNER_SEQUENCES, {TURN_CORNER_FACES, TURN_CORNER_ARROWS}},
};
static_assert(std::size(STEPS) == HintBook::NumberOfSteps);

// Page 0: the notation and the other sizes.
constexpr std::string_view NOTATION_LINES[] = {
    "Hold the cube with the solved layer down: white at the bottom, yellow on top.",
    "A letter turns one layer a quarter turn clockwise, as you see it facing that side: "
    "U up, D down, L left, R right, F front, B back.",
    "' after a letter: counter-clockwise. 2: a half turn.",
};

constexpr std::string_view SMALL_CUBE_LINES[] = {
    "Only corners: do steps 2, 6 and 7 with the same sequences. With no centres, a corner's place is where "
    "its colours match the corners beside it.",
    "Step 6: the top may turn. Turn it until exactly one corner is in place. If no turn gives one, turn it "
    "until none is, do the sequence once and look again.",
};
constexpr HintSequence SMALL_CUBE_SEQUENCES[] = {
    {"Step 2", "R U R' U'"},
    {"Step 6", "U R U' L' U R' U' L"},
    {"Step 7", "R' D' R D"},
};

constexpr std::string_view BIG_CUBE_LINES[] = {
    "First build the six centres, 2×2 each: white opposite yellow; seen from yellow, blue, red, green and "
    "orange follow counter-clockwise.",
    "Then pair the edges: bring two halves of an edge side by side, join them, turn the wide layer back.",
    "Then solve it as a 3×3×3. Rw turns R with the layer next to it, 2R only that inner layer (Uw, 2U "
    "alike); x turns the whole cube as R does.",
    "Step 4 shows one or three yellow edges: hold a wrong one at the front, flip it, go on with step 4.",
    "Step 6 never gets all four corners in place: swap the front and back edges, then do steps 5 and 6 "
    "again.",
};
constexpr HintSequence BIG_CUBE_SEQUENCES[] = {
    {"Flip the front edge", "Rw U2 x Rw U2 Rw U2 Rw' U2 Lw U2 Rw' U2 Rw U2 Rw' U2 Rw'"},
    {"Swap front and back edges", "2R2 U2 2R2 Uw2 2R2 2U2"},
};

constexpr CubeNote OTHER_CUBES[] = {
    {CubeType::Cube2X2X2, "2×2×2", SMALL_CUBE_LINES, SMALL_CUBE_SEQUENCES},
    {CubeType::Cube4X4X4, "4×4×4", BIG_CUBE_LINES, BIG_CUBE_SEQUENCES},
};

constexpr HintContents CONTENTS{"Hints", NOTATION_LINES, OTHER_CUBES};

constexpr std::array<FaceColor, 6> HELD_COLORS{
    FaceColor::Blue,   // Front
    FaceColor::Orange, // Left
    FaceColor::Green,  // Back
    FaceColor::Red,    // Right
    FaceColor::Yellow, // Top
    FaceColor::White,  // Bottom
};

constexpr std::string_view COLOR_LETTERS = "WOYRBG"; // at each FaceColor value
constexpr std::string_view PINNED_SEPARATOR = " \u2022 ";

} // namespace

int DiagramFace::Size() const
{
    int size = 0;
    while (size * size < static_cast<int>(cells.size())) {
        ++size;
    }
    return size;
}

std::optional<FaceColor> DiagramFace::ColorAt(int x, int y) const
{
    const int size = Size();
    if (x < 0 || y < 0 || x >= size || y >= size) {
        return std::nullopt;
    }
    const auto at = COLOR_LETTERS.find(cells[static_cast<std::size_t>((size - 1 - y) * size + x)]);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    return static_cast<FaceColor>(at);
}

const HintContents& HintBook::Contents() { return CONTENTS; }

std::span<const HintStep> HintBook::Steps() { return STEPS; }

const HintStep& HintBook::Step(int page)
{
    if (page < 1 || page > NumberOfSteps) {
        Engine::Throw(std::out_of_range("HintBook::Step: no step on page " + std::to_string(page)));
    }
    return STEPS[page - 1];
}

const std::array<FaceColor, 6>& HintBook::HeldColors() { return HELD_COLORS; }

std::string HintBook::PinnedLine(const HintStep& step)
{
    std::string line;
    for (const HintSequence& sequence : step.sequences) {
        if (!line.empty()) {
            line += PINNED_SEPARATOR;
        }
        line += sequence.moves;
    }
    return line;
}

} // namespace Glimmet

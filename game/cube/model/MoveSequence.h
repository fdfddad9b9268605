#pragma once

#include "game/cube/model/ColorBuffer.h"
#include "game/cube/model/CubeTypes.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Glimmet {

// One move of the standard notation: a turn of layers counted from a face,
// clockwise as seen from that face.
//
//   U D L R F B   the outer layer of that face (Top, Bottom, Left, Right,
//                 Front, Back)
//   Rw, r         the two outer layers; 3Rw, 3r the three outer layers
//   2R            only the second layer from R (an inner slice)
//   x y z         the whole cube, turned as R, U and F turn
//   suffix        none: a quarter turn; ' (or ’): counter-clockwise; 2: a
//                 half turn (2' is accepted as the same)
struct Move {
    static constexpr int WholeCube = 0; // innermostLayer of x, y and z

    Face face = Face::Top;
    int outermostLayer = 1; // layers counted from the face, 1 = the face's own
    int innermostLayer = 1; // WholeCube: through to the opposite face
    int quarterTurns = 1;   // 1, 2 or 3 clockwise quarter turns

    // The move in notation, as Parse reads it back.
    std::string Text() const;

    friend bool operator==(const Move&, const Move&) = default;
};

// A parsed move sequence, applied to a sticker buffer in one go.
//
// Parse reads whitespace-separated moves and throws std::invalid_argument
// naming the first token that is not a move; Apply throws std::out_of_range
// naming the first move that needs more layers than the cube has. Both check
// everything before anything changes, so a refused sequence leaves the buffer
// as it was. Apply allocates nothing.
class MoveSequence {
public:
    MoveSequence() = default;

    static MoveSequence Parse(std::string_view notation);

    // Turns the buffer's layers move by move.
    void Apply(ColorBuffer& buffer) const;

    // The sequence that undoes this one.
    MoveSequence Inverse() const;

    // The moves in notation, separated by single blanks.
    std::string Text() const;

    std::span<const Move> Moves() const { return moves; }

private:
    std::vector<Move> moves;
};

} // namespace Glimmet

#pragma once

#include "game/cube/model/ColorBuffer.h"
#include "game/cube/model/CubeTypes.h"

#include <vector>

namespace Glimmet {

// One turn of a scramble: a quarter turn of the layer at position (counted
// as the cube's layer positions are) about axis.
struct ScrambleTurn {
    RotationVector axis = RotationVector::Up;
    int position = 0;

    friend bool operator==(const ScrambleTurn&, const ScrambleTurn&) = default;
};

// A scramble as a value: the cube size it is for and its turns in order.
// It may be anything; ScrambleRule::Check says whether it is one the game
// would play.
struct Scramble {
    int cubeSize = 3;
    std::vector<ScrambleTurn> turns;

    // Turns the buffer's layers turn by turn. The buffer's size is the
    // caller's to match; a position outside it throws std::out_of_range
    // (ColorBuffer::RotateColorBuffer).
    void ApplyTo(ColorBuffer& buffer) const;

    // True when the turns, applied to a solved cube of cubeSize, leave it
    // solved (every face one colour).
    bool LeavesSolved() const;

    friend bool operator==(const Scramble&, const Scramble&) = default;
};

} // namespace Glimmet

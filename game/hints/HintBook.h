#pragma once

#include "game/hints/HintTypes.h"

#include <array>
#include <span>
#include <string>

namespace Glimmet {

// The hint book: a beginner's layer-by-layer method for the 3x3x3 in seven
// steps, page 0 the contents and pages 1..7 the steps, with notes on the
// 2x2x2 and the 4x4x4. Constant data in static storage; nothing is built.
//
// The book holds the cube with white at the bottom, yellow on top and blue
// in front: the reset cube of the game (white in front, blue on top) turned
// by x'. Its diagrams are in those colours.
class HintBook {
public:
    static constexpr int NumberOfSteps = 7;

    HintBook() = delete;

    static const HintContents& Contents();

    // The step pages in order: Steps()[0] is page 1.
    static std::span<const HintStep> Steps();

    // The step on a page 1..NumberOfSteps; other pages throw std::out_of_range.
    static const HintStep& Step(int page);

    // The colour of each face (in Face order) as the book holds the cube.
    static const std::array<FaceColor, 6>& HeldColors();

    // A step's sequences on one line for the pinned bar, joined by " • ".
    static std::string PinnedLine(const HintStep& step);
};

} // namespace Glimmet

#pragma once

#include "game/cube/model/CubeTypes.h"

#include <optional>
#include <span>
#include <string_view>

namespace Glimmet {

// The pieces of the hint book, as plain data the panels draw. All texts are
// printable ASCII plus the characters the UI font has (× – — ‘ ’ “ ” • …).

// One printed move sequence: a few words on when to use it, and the moves in
// standard notation on one line (MoveSequence reads it).
struct HintSequence {
    std::string_view use;
    std::string_view moves;
};

// One face of a diagram, a grid of n × n stickers seen from outside the face
// (n = 3 in the book). `cells` lists the rows from the top of the picture
// down, each from left to right: a letter of "WOYRBG" is a sticker in that
// colour, '.' a grey one. On the Top face the top of the picture is the
// side away from the viewer (the Back), so Top drawn above Front reads as
// the cube seen from the front and a little above.
struct DiagramFace {
    Face face = Face::Top;
    std::string_view cells;

    // The colour of sticker (x, y) in the face's frame (x to the right, y
    // upward, as in the sticker buffer); empty for a grey sticker or a cell
    // outside the grid.
    std::optional<FaceColor> ColorAt(int x, int y) const;
    int Size() const;
};

// An arrow from one sticker of a diagram to another, where a piece travels.
struct DiagramArrow {
    Face fromFace = Face::Top;
    int fromX = 0;
    int fromY = 0;
    Face toFace = Face::Top;
    int toX = 0;
    int toY = 0;
};

// What a step page draws: one or two faces (Top above Front when both), and
// the arrows over them.
struct FaceDiagram {
    std::span<const DiagramFace> faces;
    std::span<const DiagramArrow> arrows;
};

// One step page of the book.
struct HintStep {
    std::string_view title;                  // fits a page button (at most 16 characters)
    std::span<const std::string_view> lines; // what to look for, what to do
    std::span<const HintSequence> sequences;
    FaceDiagram diagram;
};

// How the steps serve another cube size, told on the contents page.
struct CubeNote {
    CubeType cube = CubeType::Cube3X3X3;
    std::string_view title;
    std::span<const std::string_view> lines;
    std::span<const HintSequence> sequences;
};

// The contents page: its title, how to read the notation, the other sizes.
struct HintContents {
    std::string_view title;
    std::span<const std::string_view> notation;
    std::span<const CubeNote> otherCubes;
};

} // namespace Glimmet

#pragma once

// The cube as the hint book holds it, and the readings of it the pages talk
// about (which colour a face shows, whether a piece sits in its place).

#include "game/cube/model/ColorBuffer.h"
#include "game/cube/model/MoveSequence.h"

#include "tests/support/CubePieces.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace HintTests {

using Glimmet::ColorBuffer;
using Glimmet::Face;
using Glimmet::FaceColor;
using Glimmet::MoveSequence;
using namespace TestSupport;

inline void Apply(ColorBuffer& buffer, std::string_view moves, int repeat = 1)
{
    const MoveSequence sequence = MoveSequence::Parse(moves);
    for (int i = 0; i < repeat; ++i) {
        sequence.Apply(buffer);
    }
}

// A solved cube of size n held as the book holds it: white down, yellow up,
// blue in front.
inline ColorBuffer HeldCube(int n)
{
    ColorBuffer buffer(n);
    Apply(buffer, "x'");
    return buffer;
}

// The colour a face is solved in: its centre, or on a 2x2x2 (no centres)
// its bottom-layer stickers, which the pages keep solved; Top and Bottom
// are then read off the bottom layer.
inline int HomeColor(const ColorBuffer& buffer, Face face)
{
    const int n = buffer.CubeSize();
    if (n % 2 == 1) {
        return buffer(static_cast<int>(face), n / 2, n / 2);
    }
    const int bottom = buffer(static_cast<int>(Face::Bottom), 0, 0);
    if (face == Face::Bottom) {
        return bottom;
    }
    if (face == Face::Top) {
        // Colours are paired with their opposites as in FaceColor: 0-2, 1-3, 4-5.
        return bottom < 4 ? bottom ^ 2 : bottom ^ 1;
    }
    return buffer(static_cast<int>(face), 0, 0);
}

inline int ColorOf(const ColorBuffer& buffer, StickerAt sticker) { return At(buffer, sticker); }

// A piece (corner or edge of an odd cube, corner of any) sits in its place
// when its colours are those of the faces it touches, turned or not.
inline bool InPlace(const ColorBuffer& buffer, std::string_view piece)
{
    const int n = buffer.CubeSize();
    std::vector<int> have;
    std::vector<int> want;
    for (const StickerAt& sticker : StickersOf(n, piece)) {
        have.push_back(At(buffer, sticker));
        want.push_back(HomeColor(buffer, sticker.face));
    }
    std::sort(have.begin(), have.end());
    std::sort(want.begin(), want.end());
    return have == want;
}

// In its place and turned right: every sticker in its face's colour
// (inner picks a block of a 4x4x4 edge pair, as in StickersOf).
inline bool Solved(const ColorBuffer& buffer, std::string_view piece, int inner = -1)
{
    for (const StickerAt& sticker : StickersOf(buffer.CubeSize(), piece, inner)) {
        if (At(buffer, sticker) != HomeColor(buffer, sticker.face)) {
            return false;
        }
    }
    return true;
}

// Every sticker of the layers below the top shows its face's colour.
inline bool LowerLayersSolved(const ColorBuffer& buffer)
{
    const int n = buffer.CubeSize();
    for (int face = 0; face < ColorBuffer::NumberOfFaces; ++face) {
        for (int y = 0; y < n; ++y) {
            for (int x = 0; x < n; ++x) {
                const StickerAt sticker{static_cast<Face>(face), x, y};
                if (BlockOfSticker(n, sticker).y < n - 1 && At(buffer, sticker) != HomeColor(buffer, sticker.face)) {
                    return false;
                }
            }
        }
    }
    return true;
}

// Moves the colours of one piece onto another place, sticker by sticker in
// the order of the names ("UF" onto "LU": its Top colour onto the Left
// sticker of UL, its Front colour onto Top).
struct PieceMove {
    std::string from;
    std::string to;
};
inline void Rearrange(ColorBuffer& buffer, const std::vector<PieceMove>& moves)
{
    const ColorBuffer before = buffer;
    const int n = buffer.CubeSize();
    for (const PieceMove& move : moves) {
        const auto from = StickersOf(n, move.from);
        const auto to = StickersOf(n, move.to);
        for (std::size_t i = 0; i < from.size(); ++i) {
            At(buffer, to[i]) = At(before, from[i]);
        }
    }
}

inline constexpr const char* TOP_EDGES[] = {"UF", "UR", "UB", "UL"};     // round the top, anticlockwise from above
inline constexpr const char* TOP_CORNERS[] = {"UFR", "UBR", "UBL", "UFL"}; // likewise

} // namespace HintTests

#pragma once

// Pieces of a cube named as in the move notation, read off a sticker buffer.
// A piece is named by the faces it touches ("UFR" a corner, "UF" an edge,
// "U" a centre); the order of the letters orders its stickers, so that
// "FU" is the same edge as "UF" read from its Front sticker. Header only.

#include "engine/core/Throw.h"
#include "game/cube/model/ColorBuffer.h"
#include "game/cube/model/CubeTypes.h"

#include <glm/vec3.hpp>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace TestSupport {

using Glimmet::ColorBuffer;
using Glimmet::Face;

struct StickerAt {
    Face face;
    int x;
    int y;
};

inline Face FaceOfLetter(char letter)
{
    switch (letter) {
    case 'F':
        return Face::Front;
    case 'L':
        return Face::Left;
    case 'B':
        return Face::Back;
    case 'R':
        return Face::Right;
    case 'U':
        return Face::Top;
    case 'D':
        return Face::Bottom;
    }
    Engine::Throw(std::invalid_argument(std::string("no face letter ") + letter));
}

// The grid position of a named piece. Coordinates along faces the name does
// not touch are `inner` (the middle of an odd cube by default; on a 4x4x4
// 1 or 2 picks one of the two blocks of an edge pair or centre row).
inline glm::ivec3 BlockOf(int n, std::string_view piece, int inner = -1)
{
    const int middle = inner >= 0 ? inner : (n - 1) / 2;
    glm::ivec3 grid(middle);
    for (char letter : piece) {
        switch (FaceOfLetter(letter)) {
        case Face::Front:
            grid.z = 0;
            break;
        case Face::Back:
            grid.z = n - 1;
            break;
        case Face::Left:
            grid.x = 0;
            break;
        case Face::Right:
            grid.x = n - 1;
            break;
        case Face::Top:
            grid.y = n - 1;
            break;
        case Face::Bottom:
            grid.y = 0;
            break;
        }
    }
    return grid;
}

// The sticker on `face` of the block at `grid` (the face frames of
// CubeTypes.h, read backwards).
inline StickerAt StickerOfBlock(int n, glm::ivec3 grid, Face face)
{
    switch (face) {
    case Face::Front:
        return {face, grid.x, grid.y};
    case Face::Left:
        return {face, n - 1 - grid.z, grid.y};
    case Face::Back:
        return {face, n - 1 - grid.x, grid.y};
    case Face::Right:
        return {face, grid.z, grid.y};
    case Face::Top:
        return {face, grid.x, grid.z};
    case Face::Bottom:
        return {face, grid.x, n - 1 - grid.z};
    }
    Engine::Throw(std::logic_error("no such face"));
}

// The grid position of the block that carries a sticker (the face frames of
// CubeTypes.h).
inline glm::ivec3 BlockOfSticker(int n, StickerAt sticker)
{
    const int x = sticker.x;
    const int y = sticker.y;
    switch (sticker.face) {
    case Face::Front:
        return {x, y, 0};
    case Face::Left:
        return {0, y, n - 1 - x};
    case Face::Back:
        return {n - 1 - x, y, n - 1};
    case Face::Right:
        return {n - 1, y, x};
    case Face::Top:
        return {x, n - 1, y};
    case Face::Bottom:
        return {x, 0, n - 1 - y};
    }
    Engine::Throw(std::logic_error("no such face"));
}

// Where the sticker with a label lies now.
inline StickerAt FindLabel(const ColorBuffer& buffer, int label)
{
    const int n = buffer.CubeSize();
    for (int face = 0; face < ColorBuffer::NumberOfFaces; ++face) {
        for (int y = 0; y < n; ++y) {
            for (int x = 0; x < n; ++x) {
                if (buffer(face, x, y) == label) {
                    return {static_cast<Face>(face), x, y};
                }
            }
        }
    }
    Engine::Throw(std::logic_error("no sticker has label " + std::to_string(label)));
}

// The stickers of a piece in the order of its name.
inline std::vector<StickerAt> StickersOf(int n, std::string_view piece, int inner = -1)
{
    const glm::ivec3 grid = BlockOf(n, piece, inner);
    std::vector<StickerAt> stickers;
    for (char letter : piece) {
        stickers.push_back(StickerOfBlock(n, grid, FaceOfLetter(letter)));
    }
    return stickers;
}

inline int& At(ColorBuffer& buffer, StickerAt sticker)
{
    return buffer(static_cast<int>(sticker.face), sticker.x, sticker.y);
}
inline int At(const ColorBuffer& buffer, StickerAt sticker)
{
    return buffer(static_cast<int>(sticker.face), sticker.x, sticker.y);
}

// The label a labelled buffer starts with at a sticker.
inline int LabelOf(int n, StickerAt sticker)
{
    return static_cast<int>(sticker.face) * n * n + sticker.x + sticker.y * n;
}

// Gives every sticker its own label (its index in the buffer), so that after
// turns each sticker says where it came from.
inline void Label(ColorBuffer& buffer)
{
    const int n = buffer.CubeSize();
    for (int face = 0; face < ColorBuffer::NumberOfFaces; ++face) {
        for (int y = 0; y < n; ++y) {
            for (int x = 0; x < n; ++x) {
                buffer(face, x, y) = LabelOf(n, {static_cast<Face>(face), x, y});
            }
        }
    }
}

// Every sticker of the buffer, by face, then x + y * n.
inline std::vector<int> Snapshot(const ColorBuffer& buffer)
{
    std::vector<int> all;
    for (int face = 0; face < ColorBuffer::NumberOfFaces; ++face) {
        const auto stickers = buffer.GetFace(face);
        all.insert(all.end(), stickers.begin(), stickers.end());
    }
    return all;
}

// The stickers of a labelled buffer that no longer hold their own label.
inline int MovedStickers(const ColorBuffer& buffer)
{
    const int n = buffer.CubeSize();
    int moved = 0;
    for (int face = 0; face < ColorBuffer::NumberOfFaces; ++face) {
        for (int y = 0; y < n; ++y) {
            for (int x = 0; x < n; ++x) {
                moved += buffer(face, x, y) != LabelOf(n, {static_cast<Face>(face), x, y}) ? 1 : 0;
            }
        }
    }
    return moved;
}

} // namespace TestSupport

#pragma once

// An independent geometric model of the cube, built only from the contract
// of the cube (world frame, face frames, quarter-turn rule, layer positions),
// against which the tables, the sticker buffer and the block grid are tested.
//
// Coordinates are doubled and centred so that they stay integers: a block at
// grid position b has its centre at 2b - (n-1) on each axis, and a sticker
// lies one unit outside its block's centre along its face's normal.

#include "engine/core/Throw.h"
#include "game/cube/model/CubeTypes.h"

#include <glm/vec3.hpp>

#include <ostream>
#include <stdexcept>
#include <vector>

namespace glm {
// Readable failure messages for GoogleTest.
inline void PrintTo(const ivec3& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
} // namespace glm

namespace CubeGeometry {

using Glimmet::DragDirection;
using Glimmet::Face;
using Glimmet::RotationVector;
using Vec = glm::ivec3;

inline constexpr Face FACES[] = {Face::Front, Face::Left, Face::Back, Face::Right, Face::Top, Face::Bottom};
inline constexpr RotationVector AXES[] = {RotationVector::Up,   RotationVector::Down,    RotationVector::Left,
                                          RotationVector::Right, RotationVector::Forward, RotationVector::Back};
inline constexpr DragDirection DIRECTIONS[] = {DragDirection::Up, DragDirection::Down, DragDirection::Left,
                                               DragDirection::Right};
inline constexpr int SIZES[] = {2, 3, 4};

// Outward normal and the directions of growing sticker x and y.
struct FaceFrame {
    Vec normal;
    Vec xAxis;
    Vec yAxis;
};

inline FaceFrame Frame(Face face)
{
    switch (face) {
    case Face::Front:
        return {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}};
    case Face::Left:
        return {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}};
    case Face::Back:
        return {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}};
    case Face::Right:
        return {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}};
    case Face::Top:
        return {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}};
    case Face::Bottom:
        return {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}};
    }
    Engine::Throw(std::logic_error("no such face"));
}

inline Face FaceWithNormal(Vec normal)
{
    for (Face face : FACES) {
        if (Frame(face).normal == normal) {
            return face;
        }
    }
    Engine::Throw(std::logic_error("not a face normal"));
}

// The quarter-turn rule about the cube centre (coordinates relative to it).
inline Vec Turn(RotationVector axis, Vec v)
{
    switch (axis) {
    case RotationVector::Up:
        return {v.z, v.y, -v.x};
    case RotationVector::Down:
        return {-v.z, v.y, v.x};
    case RotationVector::Left:
        return {v.x, v.z, -v.y};
    case RotationVector::Right:
        return {v.x, -v.z, v.y};
    case RotationVector::Forward:
        return {-v.y, v.x, v.z};
    case RotationVector::Back:
        return {v.y, -v.x, v.z};
    }
    Engine::Throw(std::logic_error("no such axis"));
}

// The direction of a drag on a face, in the world.
inline Vec DragVector(Face face, DragDirection direction)
{
    const FaceFrame frame = Frame(face);
    switch (direction) {
    case DragDirection::Up:
        return frame.yAxis;
    case DragDirection::Down:
        return -frame.yAxis;
    case DragDirection::Left:
        return -frame.xAxis;
    case DragDirection::Right:
        return frame.xAxis;
    case DragDirection::None:
        break;
    }
    Engine::Throw(std::logic_error("no drag vector for None"));
}

inline int Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Grid position <-> doubled centred block centre.
inline Vec CentreOfBlock(int n, Vec grid) { return grid * 2 - Vec(n - 1); }
inline Vec GridOfCentre(int n, Vec centre) { return (centre + Vec(n - 1)) / 2; }

// Where sticker (x, y) of a face lies.
inline Vec StickerPoint(int n, Face face, int x, int y)
{
    const FaceFrame frame = Frame(face);
    return frame.normal * n + frame.xAxis * (2 * x - (n - 1)) + frame.yAxis * (2 * y - (n - 1));
}

// Reads a sticker point with its normal back into face, x and y.
struct StickerPlace {
    Face face;
    int x;
    int y;
};
inline StickerPlace PlaceOf(int n, Vec point, Vec normal)
{
    const Face face = FaceWithNormal(normal);
    const FaceFrame frame = Frame(face);
    const auto coordinate = [&](Vec axis) { return (Dot(point, axis) + n - 1) / 2; };
    return {face, coordinate(frame.xAxis), coordinate(frame.yAxis)};
}

// The grid position of the block that carries a sticker.
inline Vec BlockOfSticker(int n, Vec point, Vec normal) { return GridOfCentre(n, point - normal); }

// The meaning of a layer position.
inline bool InLayer(int n, RotationVector axis, int position, Vec grid)
{
    switch (axis) {
    case RotationVector::Up:
    case RotationVector::Down:
        return grid.y == position;
    case RotationVector::Left:
    case RotationVector::Right:
        return grid.x == position;
    case RotationVector::Forward:
    case RotationVector::Back:
        return grid.z == n - 1 - position;
    }
    return false;
}

// A cube of 6n² stickers, each a point, a normal and a colour; a reset cube
// shows colour f on face f.
class StickerCube {
public:
    // With labelled, every sticker gets its own colour instead: its index in
    // the order of Colors(), so that the model tracks the exact permutation.
    explicit StickerCube(int n, bool labelled = false) : n(n)
    {
        for (Face face : FACES) {
            for (int y = 0; y < n; ++y) {
                for (int x = 0; x < n; ++x) {
                    const int label = static_cast<int>(face) * n * n + x + y * n;
                    stickers.push_back({StickerPoint(n, face, x, y), Frame(face).normal,
                                        labelled ? label : static_cast<int>(face)});
                }
            }
        }
    }

    // Turns every sticker whose block lies in the layer.
    void TurnLayer(RotationVector axis, int position)
    {
        for (Sticker& sticker : stickers) {
            if (InLayer(n, axis, position, BlockOfSticker(n, sticker.point, sticker.normal))) {
                sticker.point = Turn(axis, sticker.point);
                sticker.normal = Turn(axis, sticker.normal);
            }
        }
    }

    // Colours by face, then x + y * n, as the sticker buffer stores them.
    std::vector<int> Colors() const
    {
        std::vector<int> colors(static_cast<std::size_t>(6 * n * n), -1);
        for (const Sticker& sticker : stickers) {
            const StickerPlace place = PlaceOf(n, sticker.point, sticker.normal);
            colors[static_cast<std::size_t>(static_cast<int>(place.face) * n * n + place.x + place.y * n)] =
                sticker.color;
        }
        return colors;
    }

private:
    struct Sticker {
        Vec point;
        Vec normal;
        int color;
    };
    int n;
    std::vector<Sticker> stickers;
};

// A cube of n³ blocks, each remembered by its home grid position.
class BlockCube {
public:
    explicit BlockCube(int n) : n(n)
    {
        for (int x = 0; x < n; ++x) {
            for (int y = 0; y < n; ++y) {
                for (int z = 0; z < n; ++z) {
                    blocks.push_back({Vec(x, y, z), CentreOfBlock(n, Vec(x, y, z))});
                }
            }
        }
    }

    // Turns the blocks for which inTurn(grid position) holds.
    template <class Predicate>
    void TurnWhere(RotationVector axis, Predicate inTurn)
    {
        for (Block& block : blocks) {
            if (inTurn(GridOfCentre(n, block.centre))) {
                block.centre = Turn(axis, block.centre);
            }
        }
    }
    void TurnLayer(RotationVector axis, int position)
    {
        TurnWhere(axis, [&](Vec grid) { return InLayer(n, axis, position, grid); });
    }
    void TurnAll(RotationVector axis)
    {
        TurnWhere(axis, [](Vec) { return true; });
    }

    // The home position of the block now at a grid position.
    Vec HomeAt(Vec grid) const
    {
        for (const Block& block : blocks) {
            if (GridOfCentre(n, block.centre) == grid) {
                return block.home;
            }
        }
        Engine::Throw(std::logic_error("no block there"));
    }

private:
    struct Block {
        Vec home;
        Vec centre;
    };
    int n;
    std::vector<Block> blocks;
};

} // namespace CubeGeometry

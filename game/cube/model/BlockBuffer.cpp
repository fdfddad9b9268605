/*
 * Tracks which block stands at each grid position of a cube while its layers turn. The grid holds
 * block indices, and the scene objects sit in a separate array filed by home position, so a turn
 * only shuffles indices and moves no object. StoreBlocks fills that array; ApplyRotation copies
 * the grid to a work grid, then one of six functions rewrites the clipped range from it.
 */
#include "game/cube/model/BlockBuffer.h"

#include "engine/core/Log.h"
#include "engine/core/Throw.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Glimmet {

namespace {

constexpr int MAX_CUBE_SIZE = 10; // one decimal digit per coordinate in a block name

// "Block" followed by the digits of x, y and z.
struct BlockName {
    char text[9] = {'B', 'l', 'o', 'c', 'k', '0', '0', '0', '\0'};

    // Each coordinate must be 0 to 9 to stay one character: (0, 1, 2) gives "Block012".
    BlockName(int x, int y, int z)
    {
        text[5] = static_cast<char>('0' + x);
        text[6] = static_cast<char>('0' + y);
        text[7] = static_cast<char>('0' + z);
    }
    // The view points into this object and leaves out the terminator, so the BlockName must
    // outlive it.
    std::string_view View() const { return {text, 8}; }
};

} // namespace

BlockBuffer::BlockBuffer(int size) : cubeSize(size)
{
    if (size < 1 || size > MAX_CUBE_SIZE) {
        Engine::Throw(std::invalid_argument("BlockBuffer: cube size " + std::to_string(size) + " outside 1.." +
                                            std::to_string(MAX_CUBE_SIZE)));
    }
    // With size held to 1..10 the int product is at most 1000, so it cannot overflow.
    const std::size_t count = static_cast<std::size_t>(size * size * size);
    blocks.resize(count);
    blockBuffer.resize(count);
    // Sized once here, so that each turn can copy the grid without allocating.
    blockBufferWork.resize(count);
    // Position i starts out holding block i, the home order.
    std::iota(blockBuffer.begin(), blockBuffer.end(), BlockIndex{0});
}

void BlockBuffer::StoreBlocks(const Engine::SceneObject& parent)
{
    const Engine::Transform& parentTransform = parent.GetTransform();
    // Check every name first, so that a scene error leaves the buffer whole.
    for (int x = 0; x < cubeSize; ++x) {
        for (int y = 0; y < cubeSize; ++y) {
            for (int z = 0; z < cubeSize; ++z) {
                const BlockName name(x, y, z);
                if (parentTransform.Find(name.View()) == nullptr) {
                    Engine::Throw(std::invalid_argument("BlockBuffer::StoreBlocks: \"" + parent.Name() +
                                                        "\" has no direct child named \"" + std::string(name.View()) +
                                                        "\""));
                }
            }
        }
    }
    // The pass above found every name, so Find's result can be dereferenced here.
    for (int x = 0; x < cubeSize; ++x) {
        for (int y = 0; y < cubeSize; ++y) {
            for (int z = 0; z < cubeSize; ++z) {
                const BlockName name(x, y, z);
                blocks[Index(x, y, z)] = &parentTransform.Find(name.View())->GetSceneObject();
            }
        }
    }
    // Every block stands at its home position.
    std::iota(blockBuffer.begin(), blockBuffer.end(), BlockIndex{0});
}

void BlockBuffer::ApplyRotation(const Range3D& range, RotationVector axis)
{
    // The copy must come before the switch: the turns read only the work grid, so a cell already
    // overwritten is never used as a source.
    CopyBufferToWork();
    switch (axis) {
    case RotationVector::Up:
        RotateBufferVectorUp(range);
        break;
    case RotationVector::Down:
        RotateBufferVectorDown(range);
        break;
    case RotationVector::Left:
        RotateBufferVectorLeft(range);
        break;
    case RotationVector::Right:
        RotateBufferVectorRight(range);
        break;
    case RotationVector::Forward:
        RotateBufferVectorForward(range);
        break;
    case RotationVector::Back:
        RotateBufferVectorBack(range);
        break;
    }
    Dump();
}

void BlockBuffer::Dump() const
{
    auto& logger = Engine::Logger::Default();
    if (!logger.Enabled()) {
        return;
    }
    std::string text;
    // Five characters per block, a space per row and two per layer: size 3 needs 3 * (3 * 16 + 2)
    // = 150.
    text.reserve(static_cast<std::size_t>(cubeSize * (cubeSize * (5 * cubeSize + 1) + 2)));
    for (int z = 0; z < cubeSize; ++z) {
        for (int y = 0; y < cubeSize; ++y) {
            for (int x = 0; x < cubeSize; ++x) {
                text += '[';
                if (const Engine::SceneObject* block = (*this)(x, y, z)) {
                    const std::string_view name = block->Name();
                    // Skips the five letters of "Block" and keeps the three digits. The min keeps
                    // substr from throwing on a shorter name, which prints as empty brackets.
                    text += name.substr(std::min<std::size_t>(5, name.size()), 3);
                } else {
                    text += "---";
                }
                text += ']';
            }
            text += ' ';
        }
        text += "  ";
    }
    logger.Log(text);
}

BlockBuffer::Bounds BlockBuffer::Clip(const Range3D& range) const
{
    // The loops include the lower bound and exclude the upper, so clamping to 0..cubeSize keeps
    // them inside the grid: for size 3, -1..5 becomes 0..3. A range left empty turns nothing.
    const auto clip = [this](int bound) { return std::clamp(bound, 0, cubeSize); };
    return {clip(range.X0), clip(range.X1), clip(range.Y0), clip(range.Y1), clip(range.Z0), clip(range.Z1)};
}

void BlockBuffer::CopyBufferToWork() { std::copy(blockBuffer.begin(), blockBuffer.end(), blockBufferWork.begin()); }

// Each turn sets new [x, y, z] from the old grid (blockBufferWork) at the
// position the quarter-turn rule maps to [x, y, z]; m is n-1.

// New [x, y, z] takes old [m-z, y, x].
void BlockBuffer::RotateBufferVectorUp(const Range3D& range)
{
    const Bounds b = Clip(range);
    const int m = cubeSize - 1;
    for (int y = b.y0; y < b.y1; ++y) {
        for (int x = b.x0; x < b.x1; ++x) {
            for (int z = b.z0; z < b.z1; ++z) {
                // y is unchanged, so each y layer turns by itself: for size 3, new [0, y, 0] takes
                // old [2, y, 0]. The range must span all of x and z, or some blocks would be held
                // twice and others lost.
                blockBuffer[Index(x, y, z)] = blockBufferWork[Index(m - z, y, x)];
            }
        }
    }
}

// New [x, y, z] takes old [z, y, m-x].
void BlockBuffer::RotateBufferVectorDown(const Range3D& range)
{
    const Bounds b = Clip(range);
    const int m = cubeSize - 1;
    for (int y = b.y0; y < b.y1; ++y) {
        for (int x = b.x0; x < b.x1; ++x) {
            for (int z = b.z0; z < b.z1; ++z) {
                // Undoes an Up turn of the same layers: for size 3, new [2, y, 0] takes old [0, y,
                // 0].
                blockBuffer[Index(x, y, z)] = blockBufferWork[Index(z, y, m - x)];
            }
        }
    }
}

// New [x, y, z] takes old [x, m-z, y].
void BlockBuffer::RotateBufferVectorLeft(const Range3D& range)
{
    const Bounds b = Clip(range);
    const int m = cubeSize - 1;
    for (int x = b.x0; x < b.x1; ++x) {
        for (int y = b.y0; y < b.y1; ++y) {
            for (int z = b.z0; z < b.z1; ++z) {
                // x is unchanged, so the range must span all of y and z: for size 3, new [x, 0, 0]
                // takes old [x, 2, 0].
                blockBuffer[Index(x, y, z)] = blockBufferWork[Index(x, m - z, y)];
            }
        }
    }
}

// New [x, y, z] takes old [x, z, m-y].
void BlockBuffer::RotateBufferVectorRight(const Range3D& range)
{
    const Bounds b = Clip(range);
    const int m = cubeSize - 1;
    for (int x = b.x0; x < b.x1; ++x) {
        for (int y = b.y0; y < b.y1; ++y) {
            for (int z = b.z0; z < b.z1; ++z) {
                // Undoes a Left turn: for size 3, new [x, 2, 0] takes old [x, 0, 0].
                blockBuffer[Index(x, y, z)] = blockBufferWork[Index(x, z, m - y)];
            }
        }
    }
}

// New [x, y, z] takes old [y, m-x, z].
void BlockBuffer::RotateBufferVectorForward(const Range3D& range)
{
    const Bounds b = Clip(range);
    const int m = cubeSize - 1;
    for (int z = b.z0; z < b.z1; ++z) {
        for (int x = b.x0; x < b.x1; ++x) {
            for (int y = b.y0; y < b.y1; ++y) {
                // z is unchanged, so the range must span all of x and y: for size 3, new [0, 0, z]
                // takes old [0, 2, z].
                blockBuffer[Index(x, y, z)] = blockBufferWork[Index(y, m - x, z)];
            }
        }
    }
}

// New [x, y, z] takes old [m-y, x, z].
void BlockBuffer::RotateBufferVectorBack(const Range3D& range)
{
    const Bounds b = Clip(range);
    const int m = cubeSize - 1;
    for (int z = b.z0; z < b.z1; ++z) {
        for (int x = b.x0; x < b.x1; ++x) {
            for (int y = b.y0; y < b.y1; ++y) {
                // Undoes a Forward turn: for size 3, new [0, 2, z] takes old [0, 0, z].
                blockBuffer[Index(x, y, z)] = blockBufferWork[Index(m - y, x, z)];
            }
        }
    }
}

} // namespace Glimmet

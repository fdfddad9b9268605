#include "game/cube/model/RotateBlockRange.h"

#include "engine/core/Log.h"
#include "engine/core/Throw.h"

#include <stdexcept>
#include <string>

namespace Glimmet {

RotateBlockRange::RotateBlockRange(int size) : cubeSize(size)
{
    if (size < 1) {
        Engine::Throw(std::invalid_argument("RotateBlockRange: cube size " + std::to_string(size) + " is below 1"));
    }
    Dump();
}

const Range3D& RotateBlockRange::GetRange(RotationVector rotationVector, int position)
{
    SelectAll();
    switch (rotationVector) {
    case RotationVector::Up:
    case RotationVector::Down:
        range.Y0 = position;
        range.Y1 = position + 1;
        break;
    case RotationVector::Left:
    case RotationVector::Right:
        range.X0 = position;
        range.X1 = position + 1;
        break;
    case RotationVector::Forward:
    case RotationVector::Back:
        range.Z0 = cubeSize - 1 - position;
        range.Z1 = range.Z0 + 1;
        break;
    }
    return range;
}

const Range3D& RotateBlockRange::GetRangeAll()
{
    SelectAll();
    return range;
}

void RotateBlockRange::SelectAll()
{
    range.X0 = 0;
    range.X1 = cubeSize;
    range.Y0 = 0;
    range.Y1 = cubeSize;
    range.Z0 = 0;
    range.Z1 = cubeSize;
}

void RotateBlockRange::Dump() const
{
    auto& logger = Engine::Logger::Default();
    if (!logger.Enabled()) {
        return;
    }
    std::string text;
    text.reserve(static_cast<std::size_t>(cubeSize * (cubeSize * (cubeSize + 1) + 2)));
    for (int z = 0; z < cubeSize; ++z) {
        for (int y = 0; y < cubeSize; ++y) {
            for (int x = 0; x < cubeSize; ++x) {
                text += range.Contains(x, y, z) ? '1' : '0';
            }
            text += ' ';
        }
        text += "  ";
    }
    logger.Log(text);
}

} // namespace Glimmet

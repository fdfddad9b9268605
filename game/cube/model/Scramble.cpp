#include "game/cube/model/Scramble.h"

namespace Glimmet {

void Scramble::ApplyTo(ColorBuffer& buffer) const
{
    for (const ScrambleTurn& turn : turns) {
        buffer.RotateColorBuffer(turn.axis, turn.position);
    }
}

bool Scramble::LeavesSolved() const
{
    ColorBuffer buffer(cubeSize);
    ApplyTo(buffer);
    return buffer.CheckComplete();
}

} // namespace Glimmet

#include "game/cube/model/RotationVectorTable.h"

#include "engine/core/Throw.h"

#include <stdexcept>
#include <string>

namespace Glimmet {

RotationVectorTable::RotationVectorTable(RotationVector up, RotationVector down, RotationVector left,
                                         RotationVector right)
    : vectors{up, down, left, right}
{
}

RotationVector RotationVectorTable::GetVector(DragDirection dir) const
{
    const auto index = static_cast<std::int32_t>(dir);
    if (index < 0 || index >= static_cast<std::int32_t>(vectors.size())) {
        Engine::Throw(std::out_of_range("RotationVectorTable::GetVector: no entry for drag direction " +
                                        std::to_string(index)));
    }
    return vectors[static_cast<std::size_t>(index)];
}

} // namespace Glimmet

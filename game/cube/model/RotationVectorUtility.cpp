#include "game/cube/model/RotationVectorUtility.h"

#include "engine/core/Throw.h"
#include "game/cube/model/RotationVectorTable.h"

#include <array>
#include <stdexcept>
#include <string>

namespace Glimmet {

namespace {

// rotationVectorTable, indexed by Face value, filled in Face
// order; each row gives up, down, left, right.
const std::array<RotationVectorTable, 6>& RotationVectorTables()
{
    using V = RotationVector;
    static const std::array<RotationVectorTable, 6> rotationVectorTable{
        RotationVectorTable(V::Right, V::Left, V::Up, V::Down),        // Front
        RotationVectorTable(V::Back, V::Forward, V::Up, V::Down),      // Left
        RotationVectorTable(V::Left, V::Right, V::Up, V::Down),        // Back
        RotationVectorTable(V::Forward, V::Back, V::Up, V::Down),      // Right
        RotationVectorTable(V::Right, V::Left, V::Forward, V::Back),   // Top
        RotationVectorTable(V::Right, V::Left, V::Back, V::Forward),   // Bottom
    };
    return rotationVectorTable;
}

} // namespace

RotationVector RotationVectorUtility::GetAxis(Face face, DragDirection dragDirection)
{
    const auto index = static_cast<std::int32_t>(face);
    const auto& tables = RotationVectorTables();
    if (index < 0 || index >= static_cast<std::int32_t>(tables.size())) {
        Engine::Throw(std::out_of_range("RotationVectorUtility::GetAxis: no entry for face " + std::to_string(index)));
    }
    return tables[static_cast<std::size_t>(index)].GetVector(dragDirection);
}

glm::vec3 RotationVectorUtility::ConvertToVector3(RotationVector rotationVector)
{
    switch (rotationVector) {
    case RotationVector::Up:
        return {0.0f, 1.0f, 0.0f};
    case RotationVector::Down:
        return {0.0f, -1.0f, 0.0f};
    case RotationVector::Left:
        return {-1.0f, 0.0f, 0.0f};
    case RotationVector::Right:
        return {1.0f, 0.0f, 0.0f};
    case RotationVector::Forward:
        return {0.0f, 0.0f, 1.0f};
    case RotationVector::Back:
        return {0.0f, 0.0f, -1.0f};
    }
    return {0.0f, 0.0f, 0.0f};
}

} // namespace Glimmet

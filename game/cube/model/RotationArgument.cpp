#include "game/cube/model/RotationArgument.h"

#include "engine/core/Throw.h"

#include <stdexcept>
#include <utility>

namespace Glimmet {

RotationArgument::FormuraTable::FormuraTable(std::string up, std::string down, std::string left,
                                             std::string right)
    : formula{std::move(up), std::move(down), std::move(left), std::move(right)}
{
}

const std::string& RotationArgument::FormuraTable::GetFormula(DragDirection direction) const
{
    const auto index = static_cast<std::int32_t>(direction);
    if (index < 0 || index >= static_cast<std::int32_t>(formula.size())) {
        Engine::Throw(std::out_of_range("FormuraTable::GetFormula: no entry for drag direction " +
                                        std::to_string(index)));
    }
    return formula[static_cast<std::size_t>(index)];
}

namespace {

// formulaTable, indexed by Face value, filled in Face order; each
// row gives up, down, left, right.
const std::array<RotationArgument::FormuraTable, 6>& FormulaTables()
{
    using T = RotationArgument::FormuraTable;
    static const std::array<T, 6> formulaTable{
        T("X", "X", "Y", "Y"),   // Front
        T("X", "X", "Y", "Y"),   // Left
        T("RX", "RX", "Y", "Y"), // Back
        T("RX", "RX", "Y", "Y"), // Right
        T("X", "X", "RY", "RY"), // Top
        T("X", "X", "Y", "Y"),   // Bottom
    };
    return formulaTable;
}

} // namespace

int RotationArgument::SelectParameter(Face face, DragDirection direction, int x, int y, int rx, int ry)
{
    const auto index = static_cast<std::int32_t>(face);
    const auto& tables = FormulaTables();
    if (index < 0 || index >= static_cast<std::int32_t>(tables.size())) {
        Engine::Throw(
            std::out_of_range("RotationArgument::SelectParameter: no entry for face " + std::to_string(index)));
    }
    const std::string& text = tables[static_cast<std::size_t>(index)].GetFormula(direction);
    if (text == "X") {
        return x;
    }
    if (text == "Y") {
        return y;
    }
    if (text == "RX") {
        return rx;
    }
    return ry;
}

} // namespace Glimmet

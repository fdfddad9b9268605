#include "game/cube/model/ScrambleRule.h"

#include <algorithm>

namespace Glimmet {

bool ScrambleRule::IsTurn(int cubeSize, ScrambleTurn turn)
{
    const auto axis = static_cast<int>(turn.axis);
    return axis >= 0 && axis < NUMBER_OF_AXES && turn.position >= 0 && turn.position < LayerPositions(cubeSize);
}

bool ScrambleRule::AreOpposite(RotationVector axis1, RotationVector axis2)
{
    // The values come in opposite pairs: 0 and 1, 2 and 3, 4 and 5.
    const auto a = static_cast<int>(axis1);
    const auto b = static_cast<int>(axis2);
    return a != b && a / 2 == b / 2 && a >= 0 && b >= 0;
}

bool ScrambleRule::Allows(const std::optional<ScrambleTurn>& previous, ScrambleTurn next)
{
    return !previous || next.position != previous->position || !AreOpposite(next.axis, previous->axis);
}

std::optional<ScrambleRule::Refusal> ScrambleRule::Check(const Scramble& scramble)
{
    if (!HasCube(scramble.cubeSize)) {
        return Refusal{Fault::NoSuchCube, -1};
    }
    const auto count = static_cast<int>(std::min<std::size_t>(scramble.turns.size(), MOST_TURNS + 1));
    if (count < FEWEST_TURNS) {
        return Refusal{Fault::TooFewTurns, -1};
    }
    if (count > MOST_TURNS) {
        return Refusal{Fault::TooManyTurns, -1};
    }
    std::optional<ScrambleTurn> previous;
    for (int i = 0; i < count; ++i) {
        const ScrambleTurn turn = scramble.turns[static_cast<std::size_t>(i)];
        if (!IsTurn(scramble.cubeSize, turn)) {
            return Refusal{Fault::NotATurn, i};
        }
        if (!Allows(previous, turn)) {
            return Refusal{Fault::UndoesPrevious, i};
        }
        previous = turn;
    }
    if (scramble.LeavesSolved()) {
        return Refusal{Fault::LeavesSolved, -1};
    }
    return std::nullopt;
}

} // namespace Glimmet

#pragma once

#include "game/cube/model/CubeTypes.h"
#include "game/cube/model/Scramble.h"

#include <optional>
#include <utility>

namespace Glimmet {

// What makes a scramble one the game plays, whoever made it: the random
// shuffle of a game, a share code, the daily cube.
//
// - the cube size is 2, 3 or 4;
// - it has 1 to 200 turns (the settings' shuffle-count range);
// - every turn has an axis 0..5 (a RotationVector) and a layer position
//   0..n-2: the shuffle never turns the layer at n-1 on its own (turning
//   the others the opposite way does the same up to a turn of the whole
//   cube);
// - no turn undoes the one before: a turn about the opposite axis of the
//   previous turn (Up and Down, Left and Right, Forward and Back) at the
//   same position. The same turn twice in a row is allowed.
// Check also refuses a scramble that leaves the cube solved; the random
// shuffle draws again instead.
class ScrambleRule {
public:
    ScrambleRule() = delete;

    static constexpr int SMALLEST_CUBE = 2;
    static constexpr int LARGEST_CUBE = 4;
    static constexpr int FEWEST_TURNS = 1;
    static constexpr int MOST_TURNS = 200;
    static constexpr int NUMBER_OF_AXES = 6;

    enum class Fault {
        NoSuchCube,     // the size is not 2, 3 or 4
        TooFewTurns,    // no turn at all
        TooManyTurns,   // more than MOST_TURNS
        NotATurn,       // an axis outside 0..5 or a position outside 0..n-2
        UndoesPrevious, // the opposite axis of the turn before, same position
        LeavesSolved,   // the turns cancel out
    };

    struct Refusal {
        Fault fault;
        int turn; // the index of the turn at fault; -1 when no one turn is
        friend bool operator==(const Refusal&, const Refusal&) = default;
    };

    static bool HasCube(int cubeSize) { return cubeSize >= SMALLEST_CUBE && cubeSize <= LARGEST_CUBE; }

    // How many layer positions a scramble of this size turns: 0..n-2.
    static int LayerPositions(int cubeSize) { return cubeSize - 1; }

    // True for an axis 0..5 and a position 0..n-2.
    static bool IsTurn(int cubeSize, ScrambleTurn turn);

    // True for Up and Down, Left and Right, Forward and Back: the axes whose
    // vectors point opposite ways.
    static bool AreOpposite(RotationVector axis1, RotationVector axis2);

    // Whether next may follow previous: not the opposite axis at the same
    // position. Any turn may come first.
    static bool Allows(const std::optional<ScrambleTurn>& previous, ScrambleTurn next);

    // The first rule the scramble breaks, in the order of the list above
    // (size, count, each turn in order, then solved); none when it keeps
    // them all.
    static std::optional<Refusal> Check(const Scramble& scramble);

    // The next turn of a scramble, drawn until the rule allows it after
    // previous: each attempt takes an axis from drawAxis() (0..5), then a
    // position from drawPosition(LayerPositions(cubeSize)) (0 up to, not
    // including, that bound), in that order.
    template <typename DrawAxis, typename DrawPosition>
    static ScrambleTurn DrawTurn(int cubeSize, const std::optional<ScrambleTurn>& previous, DrawAxis&& drawAxis,
                                 DrawPosition&& drawPosition)
    {
        ScrambleTurn turn;
        do {
            turn.axis = static_cast<RotationVector>(drawAxis());
            turn.position = drawPosition(LayerPositions(cubeSize));
        } while (!Allows(previous, turn));
        return turn;
    }

    // count turns drawn one after another with DrawTurn.
    template <typename DrawAxis, typename DrawPosition>
    static Scramble Draw(int cubeSize, int count, DrawAxis&& drawAxis, DrawPosition&& drawPosition)
    {
        Scramble scramble{cubeSize, {}};
        scramble.turns.reserve(count > 0 ? static_cast<std::size_t>(count) : 0u);
        std::optional<ScrambleTurn> previous;
        for (int i = 0; i < count; ++i) {
            previous = DrawTurn(cubeSize, previous, drawAxis, drawPosition);
            scramble.turns.push_back(*previous);
        }
        return scramble;
    }
};

} // namespace Glimmet

// The scramble rule every source of scrambles shares: which turns may follow
// which, what a whole scramble must be, and how turns are drawn.
#include "game/cube/model/ScrambleRule.h"

#include "game/cube/model/RotationVectorUtility.h"

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <optional>
#include <string>
#include <vector>

namespace Glimmet {

void PrintTo(const ScrambleRule::Refusal& refusal, std::ostream* out)
{
    *out << "fault " << static_cast<int>(refusal.fault) << " at turn " << refusal.turn;
}

namespace {

using Fault = ScrambleRule::Fault;
using V = RotationVector;

// The game has always called two axes a pair when their vectors lie more
// than 175 degrees apart; the rule's whole-number test must agree for every
// pair, or the shuffle would draw differently.
TEST(ScrambleRule, OppositeAxesAreThoseWhoseVectorsPointApart)
{
    for (int a = 0; a < ScrambleRule::NUMBER_OF_AXES; ++a) {
        for (int b = 0; b < ScrambleRule::NUMBER_OF_AXES; ++b) {
            const glm::vec3 u = RotationVectorUtility::ConvertToVector3(static_cast<V>(a));
            const glm::vec3 v = RotationVectorUtility::ConvertToVector3(static_cast<V>(b));
            const float degrees = glm::degrees(std::acos(glm::clamp(glm::dot(u, v), -1.0f, 1.0f)));
            EXPECT_EQ(ScrambleRule::AreOpposite(static_cast<V>(a), static_cast<V>(b)), degrees > 175.0f)
                << a << " and " << b;
        }
    }
}

TEST(ScrambleRule, OnlyTheTurnThatUndoesThePreviousOneIsRefused)
{
    const ScrambleTurn upOne{V::Up, 1};
    EXPECT_FALSE(ScrambleRule::Allows(upOne, {V::Down, 1}));
    EXPECT_TRUE(ScrambleRule::Allows(upOne, {V::Up, 1})) << "the same turn again is a half turn";
    EXPECT_TRUE(ScrambleRule::Allows(upOne, {V::Down, 0}));
    EXPECT_TRUE(ScrambleRule::Allows(upOne, {V::Left, 1}));
    EXPECT_FALSE(ScrambleRule::Allows(ScrambleTurn{V::Back, 0}, {V::Forward, 0}));
    EXPECT_TRUE(ScrambleRule::Allows(std::nullopt, {V::Down, 1})) << "anything may come first";
}

Scramble Of(int n, std::vector<ScrambleTurn> turns) { return {n, std::move(turns)}; }

TEST(ScrambleRule, CheckNamesTheFirstRuleBrokenAndTheTurn)
{
    const ScrambleTurn r0{V::Right, 0};
    const ScrambleTurn l0{V::Left, 0};
    const struct {
        const char* what;
        Scramble scramble;
        std::optional<ScrambleRule::Refusal> expected;
    } cases[] = {
        {"one turn", Of(3, {r0}), std::nullopt},
        {"the same turn twice", Of(2, {r0, r0}), std::nullopt},
        {"the highest position", Of(4, {{V::Back, 2}}), std::nullopt},
        {"size 1", Of(1, {r0}), ScrambleRule::Refusal{Fault::NoSuchCube, -1}},
        {"size 5", Of(5, {r0}), ScrambleRule::Refusal{Fault::NoSuchCube, -1}},
        {"no turn", Of(3, {}), ScrambleRule::Refusal{Fault::TooFewTurns, -1}},
        {"201 turns", Of(3, std::vector<ScrambleTurn>(201, r0)), ScrambleRule::Refusal{Fault::TooManyTurns, -1}},
        {"axis 6", Of(3, {r0, {static_cast<V>(6), 0}}), ScrambleRule::Refusal{Fault::NotATurn, 1}},
        {"axis -1", Of(3, {{static_cast<V>(-1), 0}}), ScrambleRule::Refusal{Fault::NotATurn, 0}},
        // The shuffle never turns the last layer on its own.
        {"position n-1", Of(3, {r0, r0, {V::Up, 2}}), ScrambleRule::Refusal{Fault::NotATurn, 2}},
        {"position -1", Of(2, {{V::Up, -1}}), ScrambleRule::Refusal{Fault::NotATurn, 0}},
        {"an undo", Of(3, {r0, r0, l0}), ScrambleRule::Refusal{Fault::UndoesPrevious, 2}},
        {"four quarter turns", Of(3, {r0, r0, r0, r0}), ScrambleRule::Refusal{Fault::LeavesSolved, -1}},
        {"200 turns, solved", Of(4, std::vector<ScrambleTurn>(200, r0)),
         ScrambleRule::Refusal{Fault::LeavesSolved, -1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScrambleRule::Check(c.scramble), c.expected) << c.what;
    }
}

// Each attempt draws an axis and then a position, both again when the turn
// is refused; the draws come from the caller in that order.
TEST(ScrambleRule, DrawTakesAnAxisThenAPositionAndDrawsBothAgainOnAnUndo)
{
    const std::vector<int> script = {0, 1, /* Up 1 */ 1, 1, /* Down 1: undoes it */ 1, 0 /* Down 0 */};
    std::size_t next = 0;
    std::vector<std::string> calls;
    const auto drawAxis = [&] {
        calls.push_back("axis");
        return script.at(next++);
    };
    const auto drawPosition = [&](int positions) {
        calls.push_back("position below " + std::to_string(positions));
        return script.at(next++);
    };
    const Scramble scramble = ScrambleRule::Draw(3, 2, drawAxis, drawPosition);
    EXPECT_EQ(scramble, Of(3, {{V::Up, 1}, {V::Down, 0}}));
    const std::vector<std::string> expected = {"axis", "position below 2", "axis", "position below 2",
                                               "axis", "position below 2"};
    EXPECT_EQ(calls, expected);
}

} // namespace
} // namespace Glimmet

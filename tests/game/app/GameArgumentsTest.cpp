/*
 * Checks how the command line is split in two: the game's parser takes its own flags and values
 * and hands everything else on, in order, as owned strings. A good mixed line and an empty one
 * come first, then values that must be refused with an exact message. The last test chains both
 * parsers, feeding what the game left over to the platform's options, as multisampling is judged
 * only there.
 */
#include "game/app/GameArguments.h"

#include "engine/platform/AppOptions.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Glimmet::GameArguments;

TEST(GameArgumentsTest, TakesTheGamesFlagsAndLeavesThePlatformsInOrder)
{
    // Flags of both owners are interleaved, and the shuffle count and seed are the largest
    // accepted values: 200 and 4294967295.
    const std::vector<std::string_view> arguments{"--size",   "270x480", "--cube",    "4",   "--scrambled",
                                                  "--shuffle", "200",    "--frames",  "3",   "--seed",
                                                  "4294967295", "--symbols", "--debug", "--log", "--offscreen"};
    const GameArguments game = GameArguments::Parse(arguments);
    EXPECT_EQ(game.scene.cubeType, Glimmet::CubeType::Cube4X4X4);
    EXPECT_TRUE(game.scrambled);
    EXPECT_EQ(game.shuffleCount, 200);
    EXPECT_EQ(game.seed, 4294967295u);
    EXPECT_TRUE(game.scene.showFaceSymbols);
    EXPECT_TRUE(game.debugOverlay);
    EXPECT_TRUE(game.scene.debugLog);
    // Platform flags keep their values beside them: once "--cube 4" and the other game flags are
    // gone, "--size" is still followed by 270x480 and "--frames" by 3.
    EXPECT_EQ(game.platform, (std::vector<std::string>{"--size", "270x480", "--frames", "3", "--offscreen"}));

    // Zero stands for "not given" in both fields. It can't be mistaken for a user's choice, since
    // the parser refuses 0 for --shuffle and for --seed.
    const GameArguments none = GameArguments::Parse(std::vector<std::string_view>{});
    EXPECT_EQ(none.shuffleCount, 0) << "the settings' own count";
    EXPECT_EQ(none.seed, 0u) << "unseeded";
    EXPECT_TRUE(none.platform.empty());
}

#if __cpp_exceptions // checks what is thrown (nothing is, in the web build)
TEST(GameArgumentsTest, RefusesAValueOutOfRangeOrWithAnythingTrailingAndNamesTheFlagAndRange)
{
    struct Case {
        std::vector<std::string_view> arguments;
        std::string message;
    };
    // Numbers sit just outside each range, such as 1 and 5 for 2 to 4, or 4294967296, one more
    // than 32 bits hold. "3x", "20 " and "2e1" start with a good number and must still fail as a
    // whole. In the last case --scrambled takes no value, so --seed is the one left without.
    const std::vector<Case> cases{
        {{"--cube", "5"}, "--cube needs a whole number from 2 to 4, not '5'"},
        {{"--cube", "1"}, "--cube needs a whole number from 2 to 4, not '1'"},
        {{"--cube", "3x"}, "--cube needs a whole number from 2 to 4, not '3x'"},
        {{"--cube"}, "--cube needs a value"},
        {{"--shuffle", "0"}, "--shuffle needs a whole number from 1 to 200, not '0'"},
        {{"--shuffle", "201"}, "--shuffle needs a whole number from 1 to 200, not '201'"},
        {{"--shuffle", "-3"}, "--shuffle needs a whole number from 1 to 200, not '-3'"},
        {{"--shuffle", "20 "}, "--shuffle needs a whole number from 1 to 200, not '20 '"},
        {{"--shuffle", "2e1"}, "--shuffle needs a whole number from 1 to 200, not '2e1'"},
        {{"--shuffle"}, "--shuffle needs a value"},
        {{"--seed", "0"}, "--seed needs a whole number from 1 to 4294967295, not '0'"},
        {{"--seed", "4294967296"}, "--seed needs a whole number from 1 to 4294967295, not '4294967296'"},
        {{"--seed", "-1"}, "--seed needs a whole number from 1 to 4294967295, not '-1'"},
        {{"--seed", "12abc"}, "--seed needs a whole number from 1 to 4294967295, not '12abc'"},
        {{"--seed", ""}, "--seed needs a whole number from 1 to 4294967295, not ''"},
        {{"--scrambled", "--seed"}, "--seed needs a value"},
    };
    for (const Case& c : cases) {
        // ADD_FAILURE records and carries on, so one wrongly accepted value doesn't hide the cases
        // after it. An exception of another type isn't caught here and fails the test.
        try {
            GameArguments::Parse(c.arguments);
            ADD_FAILURE() << "accepted, expected: " << c.message;
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
}
#endif

#if __cpp_exceptions // checks what is thrown (nothing is, in the web build)
// Multisampling is the platform's flag: the program hands it on in its
// place among the platform's arguments, and the platform takes 0, 2, 4 or 8
// samples and refuses anything else, naming the values.
TEST(GameArgumentsTest, HandsMultisamplingToThePlatformWhichTakesOnlyItsCounts)
{
    struct Case {
        std::vector<std::string_view> arguments;
        std::optional<int> samples; // nullopt: the platform chooses
        std::string refusal;        // empty: accepted
    };
    const std::vector<Case> cases{
        {{"--cube", "2"}, std::nullopt, ""},
        {{"--msaa", "0", "--cube", "2"}, 0, ""},
        {{"--seed", "7", "--msaa", "2"}, 2, ""},
        {{"--msaa", "4", "--symbols"}, 4, ""},
        {{"--msaa", "8"}, 8, ""},
        {{"--msaa", "3"}, std::nullopt, "--msaa needs one of 0, 2, 4, 8, not '3'"},
        {{"--msaa", "16"}, std::nullopt, "--msaa needs one of 0, 2, 4, 8, not '16'"},
        {{"--msaa", "four"}, std::nullopt, "--msaa needs one of 0, 2, 4, 8, not 'four'"},
        {{"--msaa", "-4"}, std::nullopt, "--msaa needs one of 0, 2, 4, 8, not '-4'"},
        {{"--msaa", "--cube", "2"}, std::nullopt, "--msaa needs a value"}, // the program takes --cube 2
        {{"--cube", "2", "--msaa"}, std::nullopt, "--msaa needs a value"},
    };
    for (const Case& c : cases) {
        // Kept outside the try on purpose: the game's parser must let every one of these lines
        // through, and a throw from it must not pass for the platform's refusal.
        const GameArguments game = GameArguments::Parse(c.arguments);
        // These views point into the strings of game.platform, so game has to stay alive while the
        // options are parsed.
        const std::vector<std::string_view> platform(game.platform.begin(), game.platform.end());
        try {
            const Engine::AppOptions options = Engine::AppOptions::Parse(platform);
            EXPECT_TRUE(c.refusal.empty()) << "accepted, expected: " << c.refusal;
            // Compares optionals: nullopt equals only nullopt, so an unset count is told apart
            // from an explicit 0.
            EXPECT_EQ(options.msaa, c.samples) << c.arguments.size() << " arguments";
        } catch (const std::invalid_argument& error) {
            // A line that should have been accepted fails here too, because its expected refusal
            // is empty and the message is not.
            EXPECT_EQ(std::string(error.what()), c.refusal);
        }
    }
}
#endif

} // namespace

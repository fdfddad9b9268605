#include "engine/platform/WholeNumberArgument.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

#if __cpp_exceptions // checks what is thrown (nothing is, in the web build)
TEST(WholeNumberArgumentTest, TakesOnlyDigitsWithinTheRangeAndNamesFlagAndRangeOtherwise)
{
    struct Case {
        std::string_view text;
        std::int64_t lowest;
        std::int64_t highest;
        std::optional<std::int64_t> value; // nullopt: refused
        std::string_view shown = {};       // how the refusal shows the text, where not as it is
    };
    const std::vector<Case> cases{
        {"1", 1, 200, 1},
        {"200", 1, 200, 200},
        {"007", 1, 200, 7},
        {"-3", -5, 5, -3},
        {"4294967295", 1, 4294967295, 4294967295},
        {"0", 1, 200, std::nullopt},
        {"201", 1, 200, std::nullopt},
        {"-1", 1, 200, std::nullopt},
        {"-0", 1, 200, std::nullopt},
        {"+5", 1, 200, std::nullopt},
        {" 5", 1, 200, std::nullopt},
        {"5 ", 1, 200, std::nullopt},
        {"5x", 1, 200, std::nullopt},
        {"0x10", 0, 200, std::nullopt},
        {"1e2", 1, 200, std::nullopt},
        {"2.0", 1, 200, std::nullopt},
        {"", 0, 200, std::nullopt},
        {"-", -5, 5, std::nullopt},
        {"4294967296", 1, 4294967295, std::nullopt},
        {"99999999999999999999999", 1, 200, std::nullopt},
        {std::string_view("5\0", 2), 1, 200, std::nullopt, "5\\x00"},
        {"\x1b[2J7", 1, 200, std::nullopt, "\\x1b[2J7"},
    };
    for (const Case& c : cases) {
        const std::string shown(c.shown.empty() ? c.text : c.shown);
        try {
            const std::int64_t value = Engine::WholeNumberArgument("--shuffle", c.text, c.lowest, c.highest);
            EXPECT_EQ(std::optional<std::int64_t>(value), c.value) << "'" << shown << "'";
        } catch (const std::invalid_argument& error) {
            EXPECT_FALSE(c.value.has_value()) << "'" << shown << "' refused: " << error.what();
            EXPECT_EQ(std::string(error.what()), "--shuffle needs a whole number from " + std::to_string(c.lowest) +
                                                     " to " + std::to_string(c.highest) + ", not '" + shown + "'");
        }
    }
}
#endif

#if __cpp_exceptions // checks what is thrown (nothing is, in the web build)
// A flag that takes a few values only: the same reading of digits, and a
// refusal that lists the values.
TEST(WholeNumberArgumentTest, TakesOnlyTheListedValuesAndListsThemOtherwise)
{
    struct Case {
        std::string_view text;
        std::optional<std::int64_t> value; // nullopt: refused
        std::string_view shown = {};
    };
    const std::vector<Case> cases{
        {"0", 0}, {"2", 2}, {"8", 8}, {"04", 4},
        {"1", std::nullopt}, {"3", std::nullopt}, {"16", std::nullopt}, {"-2", std::nullopt},
        {"4 ", std::nullopt}, {"4x", std::nullopt}, {"", std::nullopt},
        {"99999999999999999999999", std::nullopt}, {std::string_view("2\0", 2), std::nullopt, "2\\x00"},
    };
    for (const Case& c : cases) {
        const std::string shown(c.shown.empty() ? c.text : c.shown);
        try {
            const std::int64_t value = Engine::WholeNumberArgument("--msaa", c.text, {0, 2, 4, 8});
            EXPECT_EQ(std::optional<std::int64_t>(value), c.value) << "'" << shown << "'";
        } catch (const std::invalid_argument& error) {
            EXPECT_FALSE(c.value.has_value()) << "'" << shown << "' refused: " << error.what();
            EXPECT_EQ(std::string(error.what()), "--msaa needs one of 0, 2, 4, 8, not '" + shown + "'");
        }
    }
}
#endif

} // namespace

#include "engine/core/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

namespace {

using Engine::FormatNumber;
using Engine::ParseNumber;

std::string Printed(double value, int digits)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    return text;
}

TEST(NumberTextTest, FormatsAsPrintfsShortestFixedOrExponentForm)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.0, "0"},
        {-0.0, "-0"},
        {12.0, "12"},
        {-0.5, "-0.5"},
        {1.0 / 3.0, "0.333333"},
        {1e9, "1e+09"},
        {123456.0, "123456"},
        {1234567.0, "1.23457e+06"},
        {999999.6, "1e+06"},
        {0.0001, "0.0001"},
        {0.00001234, "1.234e-05"},
        {1e-300, "1e-300"},
        {1.5e300, "1.5e+300"},
        {5e-324, "4.94066e-324"},
        {std::numeric_limits<double>::max(), "1.79769e+308"},
        {1234565.0, "1.23456e+06"}, // an exact tie goes to the even digit
        {std::numeric_limits<double>::infinity(), "inf"},
        {-std::numeric_limits<double>::infinity(), "-inf"},
        {std::numeric_limits<double>::quiet_NaN(), "nan"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatNumber(c.value), c.text) << Printed(c.value, 17);
    }
    EXPECT_EQ(FormatNumber(2.0 / 3.0, 3), "0.667");
    EXPECT_EQ(FormatNumber(1.0 / 3.0, 15), "0.333333333333333");
    EXPECT_EQ(FormatNumber(1.0 / 3.0, 40), "0.333333333333333") << "fifteen digits at most";
}

TEST(NumberTextTest, AgreesWithPrintfAcrossMagnitudesAndPrecisions)
{
    std::mt19937_64 random(20);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> power(-320, 300);
    int differing = 0;
    for (int i = 0; i < 20000; ++i) {
        const double value = i % 4 == 0 ? std::round(mantissa(random) * 1e4) / 16.0
                                        : mantissa(random) * std::pow(10.0, power(random));
        for (const int digits : {1, 6, 9}) {
            if (FormatNumber(value, digits) != Printed(value, digits)) {
                ADD_FAILURE() << Printed(value, 17) << " to " << digits << " digits: " << FormatNumber(value, digits)
                              << ", printf " << Printed(value, digits);
                if (++differing == 10) {
                    return;
                }
            }
        }
    }
}

TEST(NumberTextTest, ReadsTheNumberAtTheStartOfATextAndHowLongItIs)
{
    const struct {
        const char* text;
        double value;
        std::size_t length;
    } cases[] = {
        {"12", 12.0, 2},
        {"-0.5,3", -0.5, 4},
        {"+7", 7.0, 2},
        {".25", 0.25, 3},
        {"3.", 3.0, 2},
        {"1e3", 1000.0, 3},
        {"2.5E-2x", 0.025, 6},
        {"1e", 1.0, 1},    // no exponent digits: the 'e' is not the number's
        {"1e+", 1.0, 1},
        {"007", 7.0, 3},
        {"0.000001", 1e-6, 8},
        {"123.45600000000002", 123.45600000000002, 18}, // as JS prints it
        {"1e999", std::numeric_limits<double>::infinity(), 5},
        {"-1e-999", -0.0, 7},
        {"1e99999999999999", std::numeric_limits<double>::infinity(), 16},
    };
    for (const auto& c : cases) {
        const auto parsed = ParseNumber(c.text);
        EXPECT_EQ(parsed.value, c.value) << c.text;
        EXPECT_EQ(parsed.length, c.length) << c.text;
    }
    for (const char* none : {"", "-", "+", ".", "-.", "e5", " 1", "x1", "inf", "nan", "0x"}) {
        EXPECT_EQ(ParseNumber(none).length, none == std::string("0x") ? 1u : 0u) << '"' << none << '"';
    }
}

TEST(NumberTextTest, ReadsLongAndRandomNumbersAsCloseAsStrtod)
{
    // Past nineteen significant digits the rest only counts as a power.
    const std::string digits = std::string(300, '9') + ".99";
    EXPECT_NEAR(ParseNumber(digits).value, 1e300, 1e285);
    EXPECT_EQ(ParseNumber(digits).length, digits.size());
    const std::string small = "0." + std::string(350, '0') + "5";
    EXPECT_EQ(ParseNumber(small).value, 0.0);

    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> power(-300, 300);
    for (int i = 0; i < 5000; ++i) {
        const std::string text = Printed(mantissa(random) * std::pow(10.0, power(random)), 1 + i % 17);
        const double expected = std::strtod(text.c_str(), nullptr);
        const auto parsed = ParseNumber(text);
        ASSERT_EQ(parsed.length, text.size()) << text;
        ASSERT_NEAR(parsed.value, expected, std::fabs(expected) * 1e-15) << text;
    }
}

} // namespace

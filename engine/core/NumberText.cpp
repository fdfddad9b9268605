#include "engine/core/NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Engine {

namespace {

// The powers of ten a double holds exactly.
constexpr double EXACT_POWERS[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int LARGEST_EXACT = 22;

// value × 10^exponent, in steps of exact powers: one rounding per step, and
// a single one (a correctly rounded result) within ±22.
double Scaled(double value, int exponent)
{
    for (; exponent > LARGEST_EXACT; exponent -= LARGEST_EXACT) {
        value *= EXACT_POWERS[LARGEST_EXACT];
    }
    for (; exponent < -LARGEST_EXACT; exponent += LARGEST_EXACT) {
        value /= EXACT_POWERS[LARGEST_EXACT];
    }
    return exponent >= 0 ? value * EXACT_POWERS[exponent] : value / EXACT_POWERS[-exponent];
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

void AppendWhole(std::string& text, unsigned value)
{
    char digits[10];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (count > 0) {
        text += digits[--count];
    }
}

} // namespace

std::string FormatNumber(double value, int digits)
{
    digits = std::clamp(digits, 1, 15);
    if (std::isnan(value)) {
        return "nan";
    }
    std::string text = std::signbit(value) ? "-" : "";
    const double magnitude = std::fabs(value);
    if (std::isinf(magnitude)) {
        return text + "inf";
    }
    if (magnitude == 0.0) {
        return text + "0";
    }

    // The decimal exponent of the first digit: from the binary exponent it
    // is this or one more.
    const int binary = std::ilogb(magnitude);
    int exponent = static_cast<int>(std::floor(binary * 0.30102999566398120));
    const auto low = static_cast<std::uint64_t>(EXACT_POWERS[digits - 1]);
    const auto high = static_cast<std::uint64_t>(EXACT_POWERS[digits]);
    double scaled = Scaled(magnitude, digits - 1 - exponent);
    if (scaled >= static_cast<double>(high)) {
        ++exponent;
        scaled = Scaled(magnitude, digits - 1 - exponent);
    }
    // Halfway cases to the even digit, as printf rounds exact ties.
    auto mantissa = static_cast<std::uint64_t>(std::nearbyint(scaled));
    if (mantissa >= high) { // 9.999996 to six digits is 10.0000
        mantissa /= 10;
        ++exponent;
    }
    mantissa = std::max(mantissa, low);

    char figures[16];
    for (int i = digits - 1; i >= 0; --i) {
        figures[i] = static_cast<char>('0' + mantissa % 10);
        mantissa /= 10;
    }
    int significant = digits;
    while (significant > 1 && figures[significant - 1] == '0') {
        --significant;
    }

    if (exponent < -4 || exponent >= digits) {
        text += figures[0];
        if (significant > 1) {
            text += '.';
            text.append(figures + 1, static_cast<std::size_t>(significant - 1));
        }
        text += exponent < 0 ? "e-" : "e+";
        const unsigned shown = static_cast<unsigned>(exponent < 0 ? -exponent : exponent);
        if (shown < 10) {
            text += '0';
        }
        AppendWhole(text, shown);
    } else if (exponent >= 0) {
        const int whole = exponent + 1;
        text.append(figures, static_cast<std::size_t>(whole));
        if (significant > whole) {
            text += '.';
            text.append(figures + whole, static_cast<std::size_t>(significant - whole));
        }
    } else {
        text += "0.";
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text.append(figures, static_cast<std::size_t>(significant));
    }
    return text;
}

ParsedNumber ParseNumber(std::string_view text)
{
    std::size_t at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
        negative = text[at++] == '-';
    }

    // The first 19 significant digits, and the power of ten they stand at.
    constexpr int KEPT_DIGITS = 19;
    std::uint64_t mantissa = 0;
    int kept = 0;
    int exponent = 0;
    bool anyDigit = false;
    const auto take = [&](char c, bool afterPoint) {
        anyDigit = true;
        if (kept < KEPT_DIGITS) {
            if (mantissa != 0 || c != '0') {
                mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
                ++kept;
            }
            exponent -= afterPoint ? 1 : 0;
        } else if (!afterPoint && exponent < 1000) {
            ++exponent;
        }
    };
    for (; at < text.size() && IsDigit(text[at]); ++at) {
        take(text[at], false);
    }
    if (at < text.size() && text[at] == '.') {
        for (++at; at < text.size() && IsDigit(text[at]); ++at) {
            take(text[at], true);
        }
    }
    if (!anyDigit) {
        return {};
    }

    std::size_t length = at;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t next = at + 1;
        bool negativePower = false;
        if (next < text.size() && (text[next] == '-' || text[next] == '+')) {
            negativePower = text[next++] == '-';
        }
        if (next < text.size() && IsDigit(text[next])) {
            int power = 0;
            for (; next < text.size() && IsDigit(text[next]); ++next) {
                power = std::min(power * 10 + (text[next] - '0'), 100000);
            }
            exponent += negativePower ? -power : power;
            length = next;
        }
    }
    // Past these a double holds only infinity or zero.
    exponent = std::clamp(exponent, -400 - KEPT_DIGITS, 400);
    const double magnitude = Scaled(static_cast<double>(mantissa), exponent);
    return {negative ? -magnitude : magnitude, length};
}

} // namespace Engine

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

// Numbers as decimal text and back, without the C library's printf and
// scanf: their float conversions work in long double, which WebAssembly
// computes in software, and the page would carry that arithmetic (some ten
// kilobytes compressed) for the inspection hook and error messages alone.

// As printf's "%.<digits>g" (digits 1 to 15, six when left out): "0.5",
// "1e+09", "0.333333", "-0", "nan", "inf", "-inf". Within a hair of a
// rounding boundary the last digit may differ from printf's.
std::string FormatNumber(double value, int digits = 6);

struct ParsedNumber {
    double value = 0.0;
    // The characters the number takes at the start of the text; 0 when the
    // text does not start with one.
    std::size_t length = 0;
};

// The decimal number at the start of a text: an optional sign, digits with
// an optional point (at least one digit), an optional exponent ("e-3").
// No blanks, no hexadecimal, no "inf" or "nan". Too large a number reads as
// infinity, too small a one as zero; the value is within a unit in the
// sixteenth digit of the exact one.
ParsedNumber ParseNumber(std::string_view text);

} // namespace Engine

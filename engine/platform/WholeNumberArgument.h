#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace Engine {

// The checked reading of a command-line value every flag with a number
// shares: decimal digits only (a leading '-' where the range goes below
// zero), nothing before or after them, within [lowest, highest]. Anything
// else throws std::invalid_argument naming the flag and the range, e.g.
// "--frames needs a whole number from 1 to 2147483647, not 'ten'".
std::int64_t WholeNumberArgument(std::string_view flag, std::string_view text, std::int64_t lowest,
                                 std::int64_t highest);

// The same reading for a flag that takes only some values: a whole number
// that is one of `allowed`, or std::invalid_argument listing them in order,
// e.g. "--msaa needs one of 0, 2, 4, 8, not '3'".
std::int64_t WholeNumberArgument(std::string_view flag, std::string_view text,
                                 std::initializer_list<std::int64_t> allowed);

} // namespace Engine

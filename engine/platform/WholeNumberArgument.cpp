#include "engine/platform/WholeNumberArgument.h"

#include "engine/core/Throw.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>

namespace Engine {

namespace {

// The value as the message shows it: control bytes as \xNN, so that a
// terminal prints the refusal as it is and a NUL does not cut it short.
std::string Shown(std::string_view text)
{
    static constexpr char Hex[] = "0123456789abcdef";
    std::string shown;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            shown += "\\x";
            shown += Hex[byte >> 4];
            shown += Hex[byte & 0xf];
        } else {
            shown += c;
        }
    }
    return shown;
}

// The decimal number that is all of `text`, if it is one that fits.
bool ReadWhole(std::string_view text, std::int64_t& value)
{
    const char* const end = text.data() + text.size();
    // from_chars takes no '+' and no spaces; the callers' range checks
    // refuse a '-' where negative numbers are not allowed.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc() && stop == end;
}

} // namespace

std::int64_t WholeNumberArgument(std::string_view flag, std::string_view text, std::int64_t lowest,
                                 std::int64_t highest)
{
    std::int64_t value = 0;
    if (!ReadWhole(text, value) || value < lowest || value > highest) {
        Throw(std::invalid_argument(std::string(flag) + " needs a whole number from " + std::to_string(lowest) +
                                    " to " + std::to_string(highest) + ", not '" + Shown(text) + "'"));
    }
    return value;
}

std::int64_t WholeNumberArgument(std::string_view flag, std::string_view text,
                                 std::initializer_list<std::int64_t> allowed)
{
    std::int64_t value = 0;
    if (!ReadWhole(text, value) || std::find(allowed.begin(), allowed.end(), value) == allowed.end()) {
        std::string listed;
        for (const std::int64_t each : allowed) {
            listed += (listed.empty() ? "" : ", ") + std::to_string(each);
        }
        Throw(std::invalid_argument(std::string(flag) + " needs one of " + listed + ", not '" + Shown(text) + "'"));
    }
    return value;
}

} // namespace Engine

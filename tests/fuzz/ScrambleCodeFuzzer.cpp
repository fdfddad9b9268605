// Any text either decodes to a scramble the rule allows, whose own code
// decodes to it again, or is refused whole with a message; nothing throws.
#include "game/cube/model/ScrambleCode.h"
#include "game/cube/model/ScrambleRule.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Glimmet::ScrambleCode;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ScrambleCode::Result read = ScrambleCode::Decode(text);
    if (!read.scramble) {
        if (read.refusal == ScrambleCode::Refusal::None || read.message.empty()) std::abort();
        return 0;
    }
    if (read.refusal != ScrambleCode::Refusal::None || !read.message.empty()) std::abort();
    if (Glimmet::ScrambleRule::Check(*read.scramble)) std::abort();
    const ScrambleCode::Result again = ScrambleCode::Decode(ScrambleCode::Encode(*read.scramble));
    if (!again.scramble || !(*again.scramble == *read.scramble)) std::abort();
    return 0;
}

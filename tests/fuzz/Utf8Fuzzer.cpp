// Any byte string decodes without reading past it, and every code point it
// gives is a valid scalar value (malformed input becomes U+FFFD).
#include "engine/ui/Utf8.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::u32string decoded = Engine::DecodeUtf8(text);
    if (decoded.size() > size) std::abort();
    for (const char32_t codePoint : decoded) {
        const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
        if (codePoint > 0x10FFFF || surrogate) std::abort();
    }
    return 0;
}

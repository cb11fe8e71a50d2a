// Typed text comes from the platform as any bytes: making it safe must never crash, must give well-formed
// UTF-8 that a second pass keeps as it is, and must keep at most the limit's letters.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tournament/NickText.h"

static std::size_t Letters(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    std::size_t limit = data[0] % 40;  // 0 = no limit
    std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    std::string safe = SanitizedUtf8(text, limit);
    if (SanitizedUtf8(safe, 0) != safe) std::abort();
    if (limit && Letters(safe) > limit) std::abort();
    return 0;
}

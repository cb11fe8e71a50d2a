// The cloud store's answers are outside input: any bytes, under any status, must be judged without a crash,
// a hang or unbounded output.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "net/StoreReply.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    // The first two bytes pick the status, so every verdict is reached.
    long status = 100 + (data[0] | (data[1] << 8)) % 500;
    std::string_view body(reinterpret_cast<const char*>(data + 2), size - 2);
    StoreErrorReply reply = ParseStoreErrorReply(body);
    StoreVerdict verdict = JudgeStoreAnswer(status, body);
    // A reason quotes the reply's texts only cut short and without control characters.
    if (verdict.reason.size() > 2 * 203 + 32) std::abort();
    for (char c : verdict.reason)
        if (static_cast<unsigned char>(c) < 0x20) std::abort();
    (void)reply;
    return 0;
}

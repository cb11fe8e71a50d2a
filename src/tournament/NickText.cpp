/*
 * Turns arbitrary bytes into well-formed UTF-8 of limited length. SanitizedUtf8 walks the text,
 * LetterLength judges the bytes at each position, and what it rejects is replaced.
 */
#include "tournament/NickText.h"

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// The length of the well-formed letter at s[i], 0 when there is none (overlong forms, surrogates and values
// beyond U+10FFFF included).
size_t LetterLength(std::string_view s, size_t i) {
    auto at = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = at(i);
    if (c < 0x80) return 1;
    // C0 and C1 are left out because they could only start overlong forms.
    size_t len = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
    if (len == 0 || i + len > s.size()) return 0;
    for (size_t k = 1; k < len; ++k)
        if (!IsContinuation(at(i + k))) return 0;
    unsigned char second = at(i + 1);
    if (c == 0xE0 && second < 0xA0) return 0;  // overlong
    if (c == 0xED && second > 0x9F) return 0;  // surrogate
    if (c == 0xF0 && second < 0x90) return 0;  // overlong
    if (c == 0xF4 && second > 0x8F) return 0;  // beyond U+10FFFF
    return len;
}

}  // namespace

std::string SanitizedUtf8(std::string_view text, size_t limit) {
    std::string out;
    out.reserve(text.size());
    size_t letters = 0;
    // A replacement counts as a letter too, so broken input cannot exceed the limit.
    for (size_t i = 0; i < text.size() && (limit == 0 || letters < limit); ++letters) {
        size_t len = LetterLength(text, i);
        if (len == 0) {
            out += kReplacement;
            // Only one byte is skipped, so a good letter after a broken start survives: E2 41
            // becomes U+FFFD and "A".
            ++i;
        } else {
            out.append(text.substr(i, len));
            i += len;
        }
    }
    return out;
}

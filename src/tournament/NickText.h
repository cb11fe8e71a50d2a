#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The longest nick the tournament keeps, in letters: long enough for a full name, short enough that the
// labels that show it stay readable when they shrink it to their width.
inline constexpr size_t kNickCharacterLimit = 24;

// Text from the platform made safe to keep and draw: every byte that does not belong to a well-formed UTF-8
// letter becomes U+FFFD, and the result is cut after `limit` letters (0 = no cut).
std::string SanitizedUtf8(std::string_view text, size_t limit);

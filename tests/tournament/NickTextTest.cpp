/*
 * Feeds byte strings to SanitizedUtf8 and compares the result: valid letters stay, while broken
 * sequences become U+FFFD, one for each rejected byte in these cases.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tournament/NickText.h"

namespace {

constexpr const char* R = "\xEF\xBF\xBD";  // U+FFFD

struct Case {
    const char* name;
    std::string in;
    // Counted in letters, not bytes; 0 means no limit.
    size_t limit;
    std::string out;
};

// GoogleTest finds this by argument type and prints the name instead of the struct's contents.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class SanitizedNick : public ::testing::TestWithParam<Case> {};

TEST_P(SanitizedNick, KeepsLettersReplacesTheRestAndCutsAtTheLimit) {
    EXPECT_EQ(SanitizedUtf8(GetParam().in, GetParam().limit), GetParam().out);
}

// "žžžž" takes eight bytes, and a limit of 3 leaves three whole letters in six. The literal "\xC5"
// "a" is split because the a would otherwise be read as another hex digit.
INSTANTIATE_TEST_SUITE_P(
    Cases, SanitizedNick,
    ::testing::Values(Case{"CzechAndFourByteLettersKept", "Říha \xF0\x9F\x83\x8F", 0,
                           "Říha \xF0\x9F\x83\x8F"},
                      Case{"OverlongTwoByte", "\xC0\x80", 0, std::string(R) + R},
                      Case{"OverlongThreeByte", "\xE0\x80\x80", 0, std::string(R) + R + R},
                      Case{"Surrogate", "\xED\xA0\x80", 0, std::string(R) + R + R},
                      Case{"BeyondTheLastLetter", "\xF4\x90\x80\x80", 0, std::string(R) + R + R + R},
                      Case{"CutLetterBeforeAnother",
                           "\xC5"
                           "a",
                           0, std::string(R) + "a"},
                      Case{"CutAtTheLimitByLetters", "žžžž", 3, "žžž"},
                      Case{"ReplacementsCountAsLetters", "\x80\x80\x80\x80", 2, std::string(R) + R}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace

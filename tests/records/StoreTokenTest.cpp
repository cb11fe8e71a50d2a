/*
 * Tests which upload tokens are accepted and how a bad one stops the start. CheckStoreToken is
 * tried alone on single texts; ParseAppOptions is then run with the token in an environment
 * variable, in a file, in both or without a store. A refusal must explain itself without repeating
 * the token, since error text easily ends up in logs.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include "app/AppOptions.h"
#include "net/StoreToken.h"
#include "support/TestApp.h"

namespace {
TEST(StoreToken, OneVisibleWordWithAtMostOneTrailingNewline) {
    struct Case {
        std::string given;
        bool usable;
        std::string kept;
    };
    // One newline is dropped because text files usually end with one; "token\n\n" still has one
    // left and is refused. A line break inside the token could start a new header in a request.
    // The explicit length 8 keeps the zero byte and what follows it, which a plain literal would
    // cut to "nul".
    const Case cases[] = {
        {"ya29.a0-AbC_d~e/f+g=", true, "ya29.a0-AbC_d~e/f+g="},
        {"token\n", true, "token"},
        {"token\n\n", false, ""},
        {"token\r\n", false, ""},
        {"abc\r\nX-Injected: 1", false, ""},
        {"two words", false, ""},
        {"tab\there", false, ""},
        {std::string("nul\0byte", 8), false, ""},
        {"del\x7f", false, ""},
        {"\n", false, ""},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        // A copy, because CheckStoreToken trims the text it is given and the original is still
        // needed to search the error.
        std::string token = c.given;
        std::string error = CheckStoreToken(token);
        EXPECT_EQ(error.empty(), c.usable) << testing::PrintToString(c.given);
        if (c.usable) {
            EXPECT_EQ(token, c.kept);
        }
        // Every text contains the empty one at position 0, so the empty token needs its own
        // expected value.
        EXPECT_EQ(error.find(c.given), c.given.empty() ? 0 : std::string::npos) << "the token is never shown";
    }
}

// The environment as one run of the app sees it, put back afterwards.
class StoreTokenEnvironment : public testing::Test {
  protected:
    // The environment belongs to the whole process, so a variable left behind would reach the
    // tests that run after this one.
    void TearDown() override {
        unsetenv("KARDEL_STORE_TOKEN");
        unsetenv("KARDEL_STORE_TOKEN_FILE");
    }
};

TEST_F(StoreTokenEnvironment, ABadTokenStopsTheRunAtStartWithExitTwo) {
    TempDir dir;
    // Returns the path as text, since that is what the environment variable has to hold.
    auto file = [&](const std::string& name, const std::string& content) {
        std::ofstream(dir.path() / name) << content;
        return (dir.path() / name).string();
    };
    // exit without a value means the run goes on; 2 means it stops at the start. token and
    // tokenFile without a value leave their variable unset.
    struct Case {
        const char* name;
        std::optional<std::string> token, tokenFile;
        bool withStore;
        std::optional<int> exit;
        std::string kept;  // the token the run uses
        const char* says;
    };
    // The last case has a token that would be refused with a store. Without one it is not needed,
    // so it neither stops the run nor ends up in the options.
    const Case cases[] = {
        {"TokenFromTheEnvironment", "abc", {}, true, {}, "abc", ""},
        {"TrailingNewlineDropped", "abc\n", {}, true, {}, "abc", ""},
        {"HeaderInjection", "abc\r\nX-Injected: 1", {}, true, 2, "", "KARDEL_STORE_TOKEN: "},
        {"Space", "ab c", {}, true, 2, "", "spaces or control characters"},
        {"TokenFile", {}, file("good", "from-file\n"), true, {}, "from-file", ""},
        {"TokenFileWithControls", {}, file("bad", "x\ry"), true, 2, "", "KARDEL_STORE_TOKEN_FILE: "},
        {"TokenFileMissing", {}, (dir.path() / "missing").string(), true, 2, "", "cannot be read"},
        {"BothSet", "abc", file("both", "def"), true, 2, "", "not both"},
        {"UnusedWithoutAStore", "abc\r\nX: 1", {}, false, {}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case set. Otherwise "abc" from an earlier case would still be
        // there for the token file cases and they would fail as "not both".
        TearDown();
        if (c.token) setenv("KARDEL_STORE_TOKEN", c.token->c_str(), 1);
        if (c.tokenFile) setenv("KARDEL_STORE_TOKEN_FILE", c.tokenFile->c_str(), 1);
        std::vector<const char*> argv = {"kardel", "--headless"};
        if (c.withStore)
            argv.insert(argv.end(), {"--store", "https://store.example.com/v1/databases/(default)"});
        AppOptions options;
        std::ostringstream out, err;
        EXPECT_EQ(ParseAppOptions(static_cast<int>(argv.size()), argv.data(), options, out, err), c.exit);
        EXPECT_EQ(options.storeToken, c.kept);
        EXPECT_NE(err.str().find(c.says), std::string::npos) << err.str();
        if (c.token) {
            EXPECT_EQ(err.str().find(*c.token), std::string::npos) << "the token is never shown";
        }
        // The path is kept besides the token itself, so that a renewed file can take effect during
        // a run.
        if (c.tokenFile && !c.exit) {
            EXPECT_EQ(options.storeTokenFile, *c.tokenFile) << "read again before each upload";
        }
    }
}
}  // namespace

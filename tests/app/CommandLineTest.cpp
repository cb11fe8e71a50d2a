#include <gtest/gtest.h>

#include <fstream>

#include "ProcessRun.h"
#include "support/TestApp.h"

namespace {

class CommandLineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        binary = KardelBinary();
        if (binary.empty()) GTEST_SKIP() << "KARDEL_BINARY is not set; run through ctest";
    }

    ProcessResult Kardel(const std::string& args) {
        return RunProcess("cd " + ShellQuote(dir.path().string()) + " && " + ShellQuote(binary) + " " + args);
    }

    std::string WriteScript(const std::string& name, const std::string& text) {
        auto path = dir.path() / name;
        std::ofstream(path) << text;
        return path.string();
    }

    std::string binary;
    TempDir dir;
};

TEST_F(CommandLineTest, HelpAndVersionExitZero) {
    auto version = Kardel("--version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.output, std::string("kardel ") + KARDEL_VERSION + "\n");
    auto help = Kardel("--help");
    EXPECT_EQ(help.exitCode, 0);
    for (const char* flag : {"--data-dir", "--headless", "--script", "--screenshot", "--size", "--seed",
                             "--live-score-url", "--store", "--list-records"})
        EXPECT_NE(help.output.find(flag), std::string::npos) << flag;
}

TEST_F(CommandLineTest, BadFlagsAndValuesExitTwoWithAReason) {
    struct Case {
        const char* args;
        const char* reason;
    };
    const Case cases[] = {
        {"--frobnicate", "--frobnicate"},
        {"--size 540", "--size"},
        {"--size 5x5", "--size"},
        {"--seed many", "--seed"},
        {"--script does-not-exist.kscript", "does-not-exist.kscript"},
        {"--data-dir", "--data-dir"},
    };
    for (const auto& c : cases) {
        auto r = Kardel(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.reason), std::string::npos) << c.args << "\n" << r.output;
    }
}

TEST_F(CommandLineTest, WindowWithoutADisplaySaysSoInsteadOfRunningUnseen) {
    auto r = RunProcess("cd " + ShellQuote(dir.path().string()) +
                        " && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 " +
                        ShellQuote(binary) + " --data-dir data");
    EXPECT_EQ(r.exitCode, 1) << r.output;
    EXPECT_NE(r.output.find("--headless"), std::string::npos) << r.output;
}

TEST_F(CommandLineTest, ScriptOverTheFullDesignReportsTheFailedLine) {
    auto script =
        WriteScript("fails.kscript", "# starts fine\nframes 2\nexpect Pages active false\nframes 1\n");
    auto r = Kardel("--headless --script " + ShellQuote(script) + " --data-dir data");
    EXPECT_EQ(r.exitCode, 1) << r.output;
    EXPECT_NE(r.output.find(script + ":3: expect Pages active false — it is active"), std::string::npos)
        << r.output;
}

TEST_F(CommandLineTest, ScriptAndScreenshotWithoutADisplay) {
    auto script =
        WriteScript("passes.kscript", "expect Pages active true\nadvance 0.5\nscreenshot mid.png\n");
    auto r = RunProcess("cd " + ShellQuote(dir.path().string()) + " && env -u DISPLAY -u WAYLAND_DISPLAY " +
                        ShellQuote(binary) + " --headless --script " + ShellQuote(script) +
                        " --screenshot end.png --size 270x480 --data-dir data");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    for (const char* file : {"mid.png", "end.png"}) {
        std::ifstream in(dir.path() / file, std::ios::binary);
        char signature[8] = {};
        in.read(signature, 8);
        EXPECT_EQ(std::string(signature + 1, 3), "PNG") << file;
    }
}

}  // namespace

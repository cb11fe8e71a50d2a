#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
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

// What the command line is checked for before anything runs, and what it only warns about.
TEST_F(CommandLineTest, PathsAndServiceAddressesAreCheckedAtStart) {
    struct Case {
        std::string args;
        int exitCode;
        const char* said;                   // in the output
        const char* notSaid = "terminate";  // never in the output
        const char* env = "";               // before the program on the shell line
    };
    const std::string run = "--headless --data-dir data ";
    const Case cases[] = {
        // A value that is the next option was forgotten; no file of that name is made.
        {"--screenshot --headless", 2, "--screenshot: expected a path, got the option-like \"--headless\""},
        {"--headless --data-dir --seed 1", 2, "--data-dir: expected a path"},
        {"--script --headless", 2, "--script: expected a path"},
        {"--screenshot ''", 2, "--screenshot: expected a path, got an empty value"},
        {"--data-dir '' --headless", 2, "--data-dir: expected a path, got an empty value"},
        {run + "--screenshot ./-shot.png", 0, "Screenshot saved to ./-shot.png"},
        // The live-score address: a URL with a host, https or plain http to this machine, no credentials.
        {run + "--live-score-url notaurl", 2, "--live-score-url: not a URL"},
        {run + "--live-score-url ''", 2, "--live-score-url: the address is empty"},
        {run + "--live-score-url http://user:secret@127.0.0.1:9", 2, "user name or password", "secret"},
        {run + "--live-score-url https://:secret@live.example", 2, "user name or password", "secret"},
        {run + "--live-score-url ftp://live.example", 2, "must use https"},
        {run + "--live-score-url http://live.example", 2, "plain http is refused"},
        {run + "--live-score-url http://[::1]:9/ --screenshot a.png", 0, "Screenshot saved to a.png"},
        // The store's address and token only warn: the records stay on the device meanwhile.
        {run + "--store http://127.0.0.1:9/v1/projects/p", 0, "does not end in /databases/(default)"},
        {run + "--store 'http://127.0.0.1:9/v1/projects/p/databases/(default)'", 0, "no access token"},
        {run + "--store 'http://127.0.0.1:9/v1/projects/p/databases/(default)/'", 0, "", "warning",
         "KARDEL_STORE_TOKEN=t0ken"},
        // A script that cannot be read is not an empty script.
        {run + "--script /proc/self/mem", 1, "/proc/self/mem: cannot read the script"},
        {run + "--script /dev/zero", 1, "/dev/zero: the script is larger than 16 MiB"},
    };
    for (const auto& c : cases) {
        auto r = RunProcess("cd " + ShellQuote(dir.path().string()) + " && " + c.env + " " +
                            ShellQuote(binary) + " " + c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.said), std::string::npos) << c.args << "\n" << r.output;
        EXPECT_EQ(r.output.find(c.notSaid), std::string::npos) << c.args << "\n" << r.output;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "--headless"));
}

// The machine the app meets: no home folder, a temporary folder that is gone. The app says what is
// missing and exits 1; it never ends on an uncaught exception.
TEST_F(CommandLineTest, AMissingHomeOrTemporaryFolderIsReportedWithExitOne) {
    std::ofstream(dir.path() / "not-a-folder") << "x";
    struct Case {
        const char* env;
        const char* args;
        const char* said;
    };
    const Case cases[] = {
        {"-u HOME -u XDG_DATA_HOME TMPDIR=/nonexistent", "--list-records", "no data folder to read"},
        {"-u HOME -u XDG_DATA_HOME", "--list-records", "no data folder to read"},
        {"-u XDG_DATA_HOME HOME=./not-a-folder", "--list-records", "no data folder to read"},
        {"-u HOME -u XDG_DATA_HOME", "--print-table", "no data folder to read"},
        {"TMPDIR=/nonexistent", "--headless", "no temporary folder can be made"},
    };
    for (const auto& c : cases) {
        auto r = RunProcess("cd " + ShellQuote(dir.path().string()) + " && env " + c.env + " " +
                            ShellQuote(binary) + " " + c.args);
        EXPECT_EQ(r.exitCode, 1) << c.env << " " << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.said), std::string::npos) << c.env << " " << c.args << "\n" << r.output;
        EXPECT_EQ(r.output.find("terminate"), std::string::npos) << r.output;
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

// A headless screenshot shows the design of its own shape, as a window or a phone of that size would: the
// menu bar lies along the picture's bottom edge at every portrait shape, with no bar below it.
TEST_F(CommandLineTest, AScreenshotShowsTheDesignOfItsShape) {
    for (const char* size : {"540x960", "540x1200", "720x960"}) {
        SCOPED_TRACE(size);
        auto r = Kardel(std::string("--headless --screenshot shot.png --size ") + size);
        ASSERT_EQ(r.exitCode, 0) << r.output;
        SDL_Surface* loaded = IMG_Load((dir.path() / "shot.png").c_str());
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        int menuBar = 0;  // pixels of the bottom row in the menu bar's colour (ShellValues::menuBarColor)
        for (int x = 0; x < shot->w; ++x) {
            Uint8 red, green, blue;
            auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(shot->pixels) +
                                                        (shot->h - 2) * shot->pitch);
            SDL_GetRGB(row[x], shot->format, &red, &green, &blue);
            menuBar += std::abs(red - 33) < 8 && std::abs(green - 38) < 8 && std::abs(blue - 36) < 8;
        }
        EXPECT_GT(menuBar, shot->w / 2);
        SDL_FreeSurface(shot);
    }
}

// A file system that takes no more than 64 KiB of any file: the process limit RLIMIT_FSIZE, with SIGXFSZ
// ignored so that a write fails as it does on a full disk. The earlier file stays whole and no part-written
// file is left behind.
TEST_F(CommandLineTest, AScreenshotThatDoesNotFitFailsAndKeepsTheEarlierFile) {
    auto script = WriteScript("shoots.kscript", "screenshot mid.png\n");
    struct Case {
        std::string args;
        const char* file;
        const char* said;
    };
    const Case cases[] = {
        {"--screenshot end.png", "end.png",
         "kardel: screenshot: cannot write end.png: Write Error (File too large)"},
        {"--script " + ShellQuote(script), "mid.png",
         "shoots.kscript:1: screenshot mid.png — cannot write mid.png"},
    };
    for (const auto& c : cases) {
        std::ofstream(dir.path() / c.file) << "earlier";
        auto r =
            RunProcess("cd " + ShellQuote(dir.path().string()) + " && ulimit -f 64 && trap '' XFSZ && exec " +
                       ShellQuote(binary) + " --headless --data-dir data " + c.args);
        EXPECT_EQ(r.exitCode, 1) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.said), std::string::npos) << c.args << "\n" << r.output;
        std::ifstream in(dir.path() / c.file);
        std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(kept, "earlier") << c.args;
    }
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_NE(entry.path().filename().string().front(), '.') << "left behind: " << entry.path();
}

}  // namespace

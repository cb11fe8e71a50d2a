#include <SDL_image.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>
#include <vector>

#include "ProcessRun.h"
#include "backend/sdl/Letterbox.h"
#include "design/AppDesign.h"
#include "engine/Image.h"
#include "support/TestApp.h"

namespace {

using namespace std::chrono_literals;

bool OnPath(const char* tool) {
    return RunProcess(std::string("command -v ") + tool + " >/dev/null").exitCode == 0;
}

// A child process that is ended, by its id, when the object goes.
class Child {
  public:
    Child() = default;
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() { Stop(); }

    // Starts argv[0] with the extra environment ("NAME=value" set, a bare "NAME" unset); stdout and stderr go
    // to outFd when given.
    void Start(const std::vector<std::string>& argv, const std::vector<std::string>& env, int outFd = -1,
               int keepFd = -1) {
        pid_ = fork();
        if (pid_ != 0) return;
        for (auto& e : env)
            if (e.find('=') == std::string::npos)
                unsetenv(e.c_str());
            else
                putenv(const_cast<char*>(e.c_str()));
        if (outFd >= 0) {
            dup2(outFd, 1);
            dup2(outFd, 2);
        }
        (void)keepFd;  // inherited as it is
        std::vector<char*> args;
        for (auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }

    // SIGTERM (SDL turns it into a quit), then SIGKILL if it lingers.
    void Stop() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        for (int i = 0; i < 100; ++i) {
            if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
                pid_ = -1;
                return;
            }
            std::this_thread::sleep_for(50ms);
        }
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    pid_t pid() const { return pid_; }

  private:
    pid_t pid_ = -1;
};

std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool WaitForText(const std::filesystem::path& log, const std::string& text, std::chrono::milliseconds limit) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (ReadFile(log).find(text) != std::string::npos) return true;
        std::this_thread::sleep_for(50ms);
    }
    return false;
}

// The share of pixels that differ between two screenshots of the same size, over the top `rows` rows.
double ChangedShare(const std::filesystem::path& a, const std::filesystem::path& b, int rows) {
    SDL_Surface* sa = IMG_Load(a.c_str());
    SDL_Surface* sb = IMG_Load(b.c_str());
    double share = -1;
    if (sa && sb && sa->w == sb->w && sa->h == sb->h) {
        SDL_Surface* ca = SDL_ConvertSurfaceFormat(sa, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_Surface* cb = SDL_ConvertSurfaceFormat(sb, SDL_PIXELFORMAT_ARGB8888, 0);
        long changed = 0, total = 0;
        for (int y = 0; y < std::min(rows, ca->h); ++y) {
            auto* ra = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(ca->pixels) + y * ca->pitch);
            auto* rb = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(cb->pixels) + y * cb->pitch);
            for (int x = 0; x < ca->w; ++x, ++total) changed += ra[x] != rb[x];
        }
        share = total ? static_cast<double>(changed) / static_cast<double>(total) : -1;
        SDL_FreeSurface(ca);
        SDL_FreeSurface(cb);
    }
    if (sa) SDL_FreeSurface(sa);
    if (sb) SDL_FreeSurface(sb);
    return share;
}

// Why a test with a real window cannot run here, or empty.
std::string WhatAWindowTestLacks(const std::string& binary) {
    if (!OnPath("Xvfb") || !OnPath("xdotool") || !OnPath("import"))
        return "needs Xvfb, xdotool and ImageMagick's import (Debian: xvfb xdotool imagemagick)";
    if (binary.empty()) return "KARDEL_BINARY is not set; run through ctest";
    return "";
}

// Starts a virtual display; returns its name (":N"), or empty when it did not come up.
std::string StartXvfb(Child& xvfb, const std::string& screen = "1280x1024x24") {
    int displayPipe[2];
    if (pipe(displayPipe) != 0) return {};
    xvfb.Start(
        {"Xvfb", "-displayfd", std::to_string(displayPipe[1]), "-screen", "0", screen, "-nolisten", "tcp"},
        {});
    close(displayPipe[1]);
    std::string display;
    pollfd pfd{displayPipe[0], POLLIN, 0};
    char buf[32];
    while (display.find('\n') == std::string::npos && poll(&pfd, 1, 10000) > 0) {
        ssize_t n = read(displayPipe[0], buf, sizeof buf);
        if (n <= 0) break;
        display.append(buf, static_cast<size_t>(n));
    }
    close(displayPipe[0]);
    if (display.find('\n') == std::string::npos) return {};
    return std::string(":").append(display, 0, display.find('\n'));
}

// The share of pixels within `tolerance` levels of `colour` inside a rectangle of a screenshot.
double ShareOfColour(const std::filesystem::path& png, SDL_Rect area, SDL_Color colour, int tolerance) {
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (!loaded) return -1;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    long near = 0, total = 0;
    for (int y = std::max(0, area.y); y < std::min(s->h, area.y + area.h); ++y)
        for (int x = std::max(0, area.x); x < std::min(s->w, area.x + area.w); ++x, ++total) {
            Uint8 r, g, b;
            SDL_GetRGB(
                reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x],
                s->format, &r, &g, &b);
            near += std::abs(r - colour.r) <= tolerance && std::abs(g - colour.g) <= tolerance &&
                    std::abs(b - colour.b) <= tolerance;
        }
    SDL_FreeSurface(s);
    return total ? static_cast<double>(near) / static_cast<double>(total) : -1;
}

// Where the test clicks: the settings button of the menu bar, or (before the menu exists) the first
// visible pointer target of the start-up screen. Found on the same design, built in this process.
std::string ClickTarget(engine::Vec2& centre, bool& isMenuButton, engine::Vec2 reference = {1080, 1920}) {
    TestApp app;
    app.scene.SetReferenceSize(reference);
    AppConfig config;
    config.dataDir = app.dataDir();
    BuildAppDesign(app.scene, config);
    app.frames(2);
    std::string found;
    isMenuButton = app.driver.TouchPoint("MenuBar/BtnNastaveni", centre).empty();
    if (isMenuButton) return "MenuBar/BtnNastaveni";
    app.root().Visit([&](engine::Object& o) {
        auto* image = o.GetComponent<engine::Image>();
        if (!found.empty() || !image || !image->pointerTarget) return;
        std::string path = engine::PathOf(o);
        if (app.driver.TouchPoint(path, centre).empty()) found = path;
    });
    return found;
}

// The app in a real window on a virtual display of its own, started at 540x960 and logging where each
// press lands.
struct TracedWindow {
    TempDir dir;
    Child xvfb, app;  // the app ends first
    std::string env;  // the display, for the X tools
    std::string window;
    std::filesystem::path log;

    // Call under ASSERT_NO_FATAL_FAILURE.
    void Open(const std::string& binary, const std::string& screen = "1280x1024x24") {
        std::string display = StartXvfb(xvfb, screen);
        ASSERT_FALSE(display.empty()) << "Xvfb did not report its display";
        log = dir.path() / "app.log";
        int logFd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(logFd, 0);
        app.Start(
            {binary, "--data-dir", (dir.path() / "data").string(), "--trace-input", "--size", "540x960"},
            {"DISPLAY=" + display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"}, logFd);
        close(logFd);
        ASSERT_TRUE(WaitForText(log, "First frame drawn", 30s)) << ReadFile(log);
        env = "DISPLAY=" + display + " ";
        auto search = RunProcess(env + "xdotool search --sync --pid " + std::to_string(app.pid()));
        ASSERT_EQ(search.exitCode, 0) << search.output;
        window = search.output.substr(0, search.output.find('\n'));
    }
    int Run(const std::string& command) const { return RunProcess(env + command).exitCode; }
    int Shot(const std::filesystem::path& png) const {
        return Run("import -window " + window + " " + png.string());
    }
    int Click(engine::Vec2 at) const {
        char click[128];
        std::snprintf(click, sizeof click, "xdotool mousemove --window %s %d %d click 1", window.c_str(),
                      static_cast<int>(at.x), static_cast<int>(at.y));
        return Run(click);
    }
};

TEST(WindowTest, ClickInTheRealWindowReachesTheScreenTree) {
    std::string binary = KardelBinary();
    if (std::string missing = WhatAWindowTestLacks(binary); !missing.empty()) GTEST_SKIP() << missing;

    engine::Vec2 centre;
    bool menu = false;
    std::string target = ClickTarget(centre, menu);
    ASSERT_FALSE(target.empty()) << "nothing on the start-up screen takes a click";
    std::cout << "clicking " << target << (menu ? " and expecting its page" : "") << '\n';

    TracedWindow w;
    ASSERT_NO_FATAL_FAILURE(w.Open(binary));
    auto before = w.dir.path() / "before.png", after = w.dir.path() / "after.png";
    ASSERT_EQ(w.Shot(before), 0);
    ASSERT_EQ(w.Click(backend::Letterbox::Fit({1080, 1920}, 540, 960).ToOutput(centre)), 0);
    EXPECT_TRUE(WaitForText(w.log, "on " + target, 10s)) << "the click did not land on " << target << "\n"
                                                         << ReadFile(w.log);
    if (menu) {
        // The settings page replaces the home page above the menu bar.
        std::this_thread::sleep_for(500ms);
        ASSERT_EQ(w.Shot(after), 0);
        EXPECT_GT(ChangedShare(before, after, 960 - 75), 0.02) << "the page did not change";
    }
}

// A window resized from 9:16 to 9:20 shows the taller design without bars: the menu bar moves to the new
// bottom edge, and a click on its settings button lands there.
TEST(WindowTest, AResizedWindowShowsTheDesignOfItsNewShape) {
    std::string binary = KardelBinary();
    if (std::string missing = WhatAWindowTestLacks(binary); !missing.empty()) GTEST_SKIP() << missing;
    engine::Vec2 centre;
    bool menu = false;
    ASSERT_EQ(ClickTarget(centre, menu, {1080, 2400}), "MenuBar/BtnNastaveni");

    TracedWindow w;
    ASSERT_NO_FATAL_FAILURE(w.Open(binary, "1280x1400x24"));  // room for the taller window
    ASSERT_EQ(w.Run("xdotool windowsize --sync " + w.window + " 540 1200"), 0);
    ASSERT_TRUE(WaitForText(w.log, "Window 540x1200 shows a reference screen of 1080x2400", 10s))
        << ReadFile(w.log);
    std::this_thread::sleep_for(300ms);
    auto shot = w.dir.path() / "tall.png";
    ASSERT_EQ(w.Shot(shot), 0);
    // The menu bar's dark band along the bottom edge, where a letterboxed 9:16 design left a bar.
    EXPECT_GT(ShareOfColour(shot, SDL_Rect{0, 1200 - 40, 540, 30}, SDL_Color{33, 38, 36, 255}, 14), 0.5)
        << "no menu bar at the bottom";
    ASSERT_EQ(w.Click(backend::Letterbox::Fit({1080, 2400}, 540, 1200).ToOutput(centre)), 0);
    EXPECT_TRUE(WaitForText(w.log, "on MenuBar/BtnNastaveni", 10s)) << ReadFile(w.log);
}

// A window whose data folder cannot keep the records opens all the same, logs the problem as an error and
// shows it on the home page, where the introduction was. Sound is not forced off here: on a machine
// without a sound card, the sound library's own complaints stay off the log and the app says it once.
TEST(WindowTest, ADataFolderThatCannotKeepRecordsIsShownOnTheHomePage) {
    std::string binary = KardelBinary();
    if (std::string missing = WhatAWindowTestLacks(binary); !missing.empty()) GTEST_SKIP() << missing;
    TempDir dir;
    Child xvfb;
    std::string display = StartXvfb(xvfb);
    ASSERT_FALSE(display.empty()) << "Xvfb did not report its display";

    struct Case {
        std::vector<std::string> args, env;
        std::string error;
    };
    const Case cases[] = {
        {{"--data-dir", "/proc/kardel-forbidden/data"},
         {},
         "[error] The data folder /proc/kardel-forbidden/data cannot be used"},
        {{},
         {"HOME", "XDG_DATA_HOME", "TMPDIR=" + dir.path().string()},
         "[error] The user's data folder cannot be used"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        auto log = dir.path() / "app.log";
        int logFd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(logFd, 0);
        std::vector<std::string> argv{binary, "--size", "540x960"},
            env{"DISPLAY=" + display, "SDL_VIDEODRIVER=x11"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        env.insert(env.end(), c.env.begin(), c.env.end());
        Child app;
        app.Start(argv, env, logFd);
        close(logFd);
        ASSERT_TRUE(WaitForText(log, "First frame drawn", 30s)) << ReadFile(log);
        std::string text = ReadFile(log);
        EXPECT_NE(text.find(c.error), std::string::npos) << text;
        EXPECT_EQ(text.find("ALSA lib"), std::string::npos) << text;
        EXPECT_EQ(text.find("INFO:"), std::string::npos) << text;  // SDL's own log lines
        size_t soundLines = 0;
        for (size_t at = text.find("without sound"); at != std::string::npos;
             at = text.find("without sound", at + 1))
            ++soundLines;
        EXPECT_LE(soundLines, 1u) << text;

        std::string onDisplay = "DISPLAY=" + display + " ";
        auto search = RunProcess(onDisplay + "xdotool search --sync --pid " + std::to_string(app.pid()));
        ASSERT_EQ(search.exitCode, 0) << search.output;
        std::string window = search.output.substr(0, search.output.find('\n'));
        auto shot = dir.path() / "home.png";
        std::this_thread::sleep_for(300ms);
        ASSERT_EQ(RunProcess(onDisplay + "import -window " + window + " " + shot.string()).exitCode, 0);
        // A band of the notice panel under the heading: its deep red, apart from the letters.
        auto box = backend::Letterbox::Fit({1080, 1920}, 540, 960);
        engine::Vec2 from = box.ToOutput({120, 440}), to = box.ToOutput({960, 560});
        SDL_Rect band{static_cast<int>(from.x), static_cast<int>(from.y), static_cast<int>(to.x - from.x),
                      static_cast<int>(to.y - from.y)};
        EXPECT_GT(ShareOfColour(shot, band, SDL_Color{140, 26, 26, 255}, 12), 0.5)
            << "no notice on the home page";
        app.Stop();
    }
    // Without a home folder the run's files went to a new folder only this user may enter.
    bool privateFolder = false;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        if (entry.path().filename().string().rfind("kardel-", 0) == 0)
            privateFolder = (std::filesystem::status(entry.path()).permissions() &
                             std::filesystem::perms::all) == std::filesystem::perms::owner_all;
    EXPECT_TRUE(privateFolder);
    xvfb.Stop();
}

}  // namespace

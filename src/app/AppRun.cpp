/*
 * Carries out one run in one of three ways and returns its exit code: printing stored data,
 * driving the app headless, or showing it in a window. The last two choose a data folder, create a
 * platform on it, build the same design into a scene and then run frames. Lifetimes are nested on
 * purpose: the scene goes before the platform it uses, and SDL is shut down only after the scene
 * and any window are gone. A temporary data folder outlasts all of them.
 */
#include "app/AppRun.h"

#include <SDL.h>

#include <cstdio>
#include <exception>
#include <optional>
#include <random>
#include <stdexcept>

#include "app/DataFolder.h"
#include "app/ScriptRunner.h"
#include "app/ServiceAddresses.h"
#include "backend/null/NullPlatform.h"
#include "backend/sdl/Screenshot.h"
#include "backend/sdl/SdlPlatform.h"
#include "backend/sdl/SdlWindow.h"
#include "design/AppDesign.h"
#include "engine/Automation.h"
#include "engine/Scene.h"
#include "engine/ScreenShape.h"
#include "records/RecordListing.h"
#include "tournament/TurnajTablePrint.h"

namespace {

// The folder is a separate argument because the one in use can differ from options.dataDir, which
// is empty when the user named none.
AppConfig MakeConfig(const AppOptions& options, std::filesystem::path dataDir) {
    AppConfig config;
    config.dataDir = std::move(dataDir);
    config.liveScoreUrl = options.liveScoreUrl;
    config.storeUrl = options.storeUrl;
    config.storeToken = options.storeToken;
    config.storeTokenFile = options.storeTokenFile;
    return config;
}

// The steady clock never jumps with changes of the system time, so the result cannot be negative
// for an earlier start.
double MillisecondsSince(std::chrono::steady_clock::time_point started) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
}

// A fresh folder for one headless run, removed with the object.
class RunFolder {
  public:
    // Empty path when no temporary folder can be made (checked by the caller).
    RunFolder() {
        std::random_device rd;
        std::error_code ec;
        auto base = std::filesystem::temp_directory_path(ec);
        if (ec) return;
        // create_directories returns true only when it made a new folder. A name that already
        // exists gives false and another number is drawn, so the destructor never removes a folder
        // this object did not create. After 100 failures the path stays empty.
        for (int i = 0; i < 100 && path_.empty(); ++i) {
            auto p = base / ("kardel-run-" + std::to_string(rd()));
            if (std::filesystem::create_directories(p, ec)) path_ = p;
        }
    }
    ~RunFolder() {
        // The error_code form keeps a failed removal from throwing, which in a destructor would
        // end the program.
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace

int RunApp(const AppOptions& options, std::ostream& out, std::ostream& err,
           std::chrono::steady_clock::time_point started) {
    // Printing comes before the other modes, so a script or screenshot given along with it is
    // ignored. With both print flags set, only the records are listed.
    if (options.listRecords || options.printTable) {
        // Reading what a run kept: a temporary folder instead of the user's would misreport it as empty.
        std::string why;
        auto dir = options.dataDir.empty() ? backend::SdlPlatform::UserDataDir(&why) : options.dataDir;
        if (dir.empty()) {
            err << "kardel: no data folder to read (" << why << "); give one with --data-dir DIR\n";
            return 1;
        }
        return options.listRecords ? ListStoredRecords(dir, out) : PrintTurnajTableFile(dir, out, err);
    }
    if (options.RunsHeadless()) {
        // By the time the handler runs, unwinding has destroyed the scene and removed the
        // temporary folder. RunWindow catches its own exceptions, so its call below needs no such
        // guard.
        try {
            return RunHeadless(options, out, err, started);
        } catch (const std::exception& e) {
            err << "kardel: " << e.what() << '\n';
            return 1;
        }
    }
    return RunWindow(options, err, started);
}

int RunHeadless(const AppOptions& options, std::ostream& out, std::ostream& err,
                std::chrono::steady_clock::time_point started) {
    // Screenshots use the software renderer only; nothing may reach for a display.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    // SDL reads these hints when it starts the subsystems, so they must be set before anything
    // initialises SDL.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    // Without --data-dir a headless run keeps nothing: its files go to a folder removed at the end.
    std::optional<RunFolder> temporary;
    // The folder object is built in place inside the optional. A temporary copy would delete the
    // folder in its destructor while the run still needs it.
    if (options.dataDir.empty()) temporary.emplace();
    std::filesystem::path dataDir = temporary ? temporary->path() : options.dataDir;
    if (dataDir.empty()) {
        err << "kardel: no temporary folder can be made; give one with --data-dir DIR\n";
        return 1;
    }
    if (std::string problem = MakeDataFolder(dataDir); !problem.empty()) {
        err << "kardel: cannot make the data folder " << dataDir << ": " << problem << '\n';
        return 1;
    }

    backend::NullPlatform platform(dataDir);
    platform.echoLog = true;
    platform.version = KARDEL_VERSION;
    // Seeding comes before the design is built, so numbers drawn during start-up repeat with the
    // same seed as well.
    if (options.seed) platform.Seed(*options.seed);
    for (const std::string& warning : StoreWarnings(options)) platform.LogWarning(warning);
    // Declared outside the block because the code must survive the scene, which is destroyed at
    // the block's end.
    int rc = 0;
    {
        // The screenshot's shape decides the reference height, as a window's or a phone's does.
        engine::Scene scene(platform, engine::ReferenceSizeFor(options.width, options.height));
        BuildAppDesign(scene, MakeConfig(options, dataDir));
        engine::Driver driver(scene);
        driver.Frames(1);  // start-up: creation and first-run steps
        if (!options.script.empty()) {
            ScriptRunner runner(scene, platform, out, err);
            // Screenshots taken by the script get the same pixel size as the final one below.
            runner.screenshotWidth = options.width;
            runner.screenshotHeight = options.height;
            rc = runner.RunFile(options.script);
        } else {
            // With the start-up frame this makes four frames before a screenshot without a script.
            driver.Frames(3);
        }
        // A failed script keeps its own code and leaves no final screenshot; a failed screenshot
        // turns success into 1.
        if (rc == 0 && !options.screenshot.empty()) {
            std::string error = backend::SaveScreenshot(scene.root(), scene.referenceSize(), options.width,
                                                        options.height, options.screenshot);
            if (!error.empty()) {
                err << "kardel: screenshot: " << error << '\n';
                rc = 1;
            } else {
                char after[64];
                std::snprintf(after, sizeof after, " %.1f ms after start", MillisecondsSince(started));
                platform.LogInfo("Screenshot saved to " + options.screenshot.string() + after);
            }
        }
        // Reached after a failed script or screenshot too, while the platform and the data folder
        // still exist for whatever the scene does on quitting.
        scene.NotifyQuit();
    }
    SDL_Quit();
    return rc;
}

int RunWindow(const AppOptions& options, std::ostream& err, std::chrono::steady_clock::time_point started) {
    try {
        backend::WindowDef def;
        def.width = options.width;
        def.height = options.height;
        backend::SdlWindow window(def);
        {
            // An empty path means that no folder can be used, and error then ends the run. With a
            // path present, error is only logged, and notice is handed to the app as a start-up
            // notice.
            WindowDataFolder folder = ChooseWindowDataFolder(options.dataDir);
            if (folder.path.empty()) throw std::runtime_error(folder.error);
            // The platform outlives the scene and goes before the window: it gives the screen saver back.
            backend::SdlPlatform platform(KARDEL_VERSION, folder.path);
            if (options.seed) platform.Seed(*options.seed);
            if (!folder.error.empty()) platform.LogError(folder.error);
            for (const std::string& warning : StoreWarnings(options)) platform.LogWarning(warning);
            AppConfig config = MakeConfig(options, folder.path);
            // Must be added before BuildAppDesign receives the config.
            if (!folder.notice.empty()) config.startupNotices.push_back(folder.notice);
            engine::Scene scene(platform, window.referenceSize());
            BuildAppDesign(scene, config);
            platform.LogInfo(std::string("Data folder ") + platform.PersistentDataPath().string() + ", " +
                             "video " + SDL_GetCurrentVideoDriver() + ", renderer " + window.rendererName() +
                             (window.accelerated() ? " (accelerated)" : " (software)"));
            if (options.traceInput) {
                // The handler refers to the scene and the platform, which are destroyed before the
                // window that holds it, so it may be called only while they live, as during Run.
                window.onPress = [&scene, &platform](engine::Vec2 p) {
                    engine::Object* hit = scene.events().HitTest(p);
                    char at[64];
                    std::snprintf(at, sizeof at, "Press at (%.0f, %.0f) on ", p.x, p.y);
                    // The object's path is joined as a string outside the 64-byte buffer, so a
                    // long one is not cut.
                    platform.LogInfo(at + (hit ? engine::PathOf(*hit) : std::string("nothing")));
                };
            }
            window.onReshape = [&platform, &window](engine::Vec2 size) {
                int w = 0, h = 0;
                // The window's own size is asked of SDL because the callback receives only the
                // reference size.
                SDL_GetWindowSize(window.window(), &w, &h);
                char line[96];
                std::snprintf(line, sizeof line, "Window %dx%d shows a reference screen of %.0fx%.0f", w, h,
                              size.x, size.y);
                platform.LogInfo(line);
            };
            window.Run(scene, [&] {
                char line[96];
                std::snprintf(line, sizeof line, "First frame drawn %.1f ms after start",
                              MillisecondsSince(started));
                platform.LogInfo(line);
            });
        }
    } catch (const std::exception& e) {
        // The window, platform and scene are already destroyed here, so SDL_Quit follows them on
        // this path just as it does after a normal end.
        err << "kardel: " << e.what() << '\n';
        SDL_Quit();
        return 1;
    }
    SDL_Quit();
    return 0;
}

/*
 * Turns the command line and, for a run that uploads, two environment variables into one
 * AppOptions, or ends the run with an exit code and a message. The parser writes flags and
 * addresses straight into the options, while the size, the paths and the seed land in locals that
 * are checked or converted after parsing. Each check returns at its first failure, so after a code
 * of 2 the options may be half filled and must not be used. The token comes last, because whether
 * it is needed depends on the parsed store address.
 */
#include "app/AppOptions.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <regex>

#include "app/ServiceAddresses.h"
#include "net/StoreToken.h"

namespace {

// "WxH" with both sides between 16 and 8192 pixels.
bool ParseSize(const std::string& text, int& w, int& h) {
    // The whole text must match, and at most four digits a side keep stoi from overflowing. The
    // pattern alone still lets through 10x20 and 9000x100, which the range test below refuses. By
    // then w and h are already overwritten, so a caller must not use them after false.
    static const std::regex pattern("([0-9]{2,4})[xX]([0-9]{2,4})");
    std::smatch m;
    if (!std::regex_match(text, m, pattern)) return false;
    w = std::stoi(m[1].str());
    h = std::stoi(m[2].str());
    return w >= 16 && h >= 16 && w <= 8192 && h <= 8192;
}

// `--screenshot --headless` is a forgotten value, not a file named "--headless"; an empty value (a shell
// variable that was not set) is no path either, and would quietly mean the default.
const CLI::Validator kPath(
    [](std::string& value) -> std::string {
        // For the parser an empty string means accepted; any other text is the reason for refusal
        // and surfaces as a ParseError.
        if (value.empty()) return "expected a path, got an empty value";
        if (value.front() == '-')
            return "expected a path, got the option-like \"" + value + "\" (write ./" + value +
                   " for such a file)";
        return {};
    },
    "PATH");

// The cloud store's access token from KARDEL_STORE_TOKEN, or the file named by KARDEL_STORE_TOKEN_FILE
// (checked now, and read again before each upload). False, with the reason printed, when it is not usable.
bool ReadStoreToken(AppOptions& options, std::ostream& err) {
    // getenv gives null only for an unset variable, so one that is set but empty still counts as
    // set here. With neither set, error stays empty and the function succeeds without a token.
    const char* token = std::getenv("KARDEL_STORE_TOKEN");
    const char* file = std::getenv("KARDEL_STORE_TOKEN_FILE");
    if (token && file) {
        err << "kardel: set KARDEL_STORE_TOKEN or KARDEL_STORE_TOKEN_FILE, not both\n";
        return false;
    }
    std::string error;
    if (token) {
        options.storeToken = token;
        error = CheckStoreToken(options.storeToken);
    } else if (file) {
        options.storeTokenFile = file;
        error = ReadStoreTokenFile(options.storeTokenFile, options.storeToken);
    }
    if (error.empty()) return true;
    // A refused token must not stay in the options.
    options.storeToken.clear();
    err << "kardel: " << (token ? "KARDEL_STORE_TOKEN: " : "KARDEL_STORE_TOKEN_FILE: ") << error << '\n';
    return false;
}

}  // namespace

std::optional<int> ParseAppOptions(int argc, const char* const* argv, AppOptions& options, std::ostream& out,
                                   std::ostream& err) {
    CLI::App app{"Kardel: the score keeper for the Kardel and Vesk card games at the table", "kardel"};
    app.set_version_flag("--version", std::string("kardel ") + KARDEL_VERSION);
    std::string size, dataDir, script, screenshot;
    std::uint32_t seed = 0;
    app.add_option(
           "--data-dir", dataDir,
           "Folder for the files that outlive a run (default: the user's data folder; headless runs: a "
           "temporary folder removed at the end)")
        ->check(kPath);
    app.add_flag("--headless", options.headless, "Run without a window, on the null platform");
    app.add_option("--script", script,
                   "Run a script of taps, drags and checks (headless); see docs/script-language.md")
        ->check(kPath)
        ->check(CLI::ExistingFile);
    app.add_option("--screenshot", screenshot, "Save the screen as a PNG at the end of the run (headless)")
        ->check(kPath);
    app.add_option("--size", size, "Window size, and the screenshot's pixels, as WxH (default 540x960)");
    // The handle is kept so that count() can tell an explicit --seed 0 from no seed at all.
    auto* seedOption = app.add_option("--seed", seed, "Seed of the random numbers (coin toss)");
    auto* liveScoreOption =
        app.add_option("--live-score-url", options.liveScoreUrl,
                       "Base address of the live-score service (default http://127.0.0.1:8787, where "
                       "kardel-live listens; https, or plain http only to a loopback address)");
    app.add_option(
        "--store", options.storeUrl,
        "Address of the cloud document store (access token from the environment: KARDEL_STORE_TOKEN, or "
        "KARDEL_STORE_TOKEN_FILE naming a file that is read again before each upload)");
    app.add_flag("--list-records", options.listRecords, "Print the stored match records and exit");
    app.add_flag("--print-table", options.printTable,
                 "Print the round-robin table of the data folder and exit");
    app.add_flag("--trace-input", options.traceInput, "Log what each press in the window lands on");
    try {
        // Help and version requests also arrive as exceptions derived from ParseError, so their
        // handlers must stand before the general one, or --help would end with code 2.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        return 0;
    } catch (const CLI::CallForVersion&) {
        out << app.version() << '\n';
        return 0;
    } catch (const CLI::ParseError& e) {
        err << "kardel: " << e.what() << "\nRun with --help for the options.\n";
        return 2;
    }
    if (!size.empty() && !ParseSize(size, options.width, options.height)) {
        err << "kardel: --size: expected WxH with sides from 16 to 8192, got \"" << size << "\"\n";
        return 2;
    }
    // Counting uses, instead of testing for an empty text, sends an explicitly empty address
    // through the check too.
    if (liveScoreOption->count() > 0)
        if (std::string problem = LiveScoreUrlProblem(options.liveScoreUrl); !problem.empty()) {
            err << "kardel: --live-score-url: " << problem << '\n';
            return 2;
        }
    options.dataDir = dataDir;
    options.script = script;
    options.screenshot = screenshot;
    if (seedOption->count() > 0) options.seed = seed;
    // Only a run that uploads uses a token.
    if (!options.storeUrl.empty() && !ReadStoreToken(options, err)) return 2;
    return std::nullopt;
}

// The monkey: a seeded random player over the whole app, checking after every gesture.
//   kardel_monkey [--events N] [--seed S | --seeds S1,S2,...] [--script-out FILE]
//   kardel_monkey --replay FILE --seed S      (checks a script, e.g. a shrunk failure, line by line)
//   kardel_monkey --self-test                 (each check sees a fault put in by hand)
// A failure prints the seed, the check that failed, and a shrunk script for `kardel --headless --seed S
// --script FILE`; the exit code is 1.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Text.h"
#include "reliability/monkey/Invariants.h"
#include "reliability/monkey/Monkey.h"
#include "reliability/support/FullApp.h"
#include "support/TestApp.h"

namespace {

// Empty pieces are skipped, so "1,,7" gives 1 and 7. A piece that does not start with a number
// gives 0, and text with no pieces gives an empty list, for which main draws a seed.
std::vector<std::uint32_t> ParseSeeds(const char* text) {
    std::vector<std::uint32_t> seeds;
    std::stringstream in(text);
    std::string one;
    while (std::getline(in, one, ','))
        if (!one.empty()) seeds.push_back(static_cast<std::uint32_t>(std::strtoul(one.c_str(), nullptr, 10)));
    return seeds;
}

// Moves a trailing note to a comment line above its command: a drag line ending in "  # no target"
// becomes "# no target" followed by the bare drag.
std::string ScriptText(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) {
        size_t note = line.find("  #");
        // Appended piece by piece: g++ 12 warns falsely about `"literal" + std::string` when optimising.
        if (note != std::string::npos) out.append("#").append(line, note + 3).append("\n");
        // Without a note the length is npos, which takes the whole line.
        out.append(line, 0, note).append("\n");
    }
    return out;
}

// Returns 0 when every check held, 1 on a failed check and 2 when the file cannot be read.
int Replay(const char* file, std::uint32_t seed) {
    std::ifstream in(file);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", file);
        return 2;
    }
    std::vector<std::string> lines;
    // Blank and comment lines are dropped first, so the line number reported below counts
    // commands, not lines of the file.
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') lines.push_back(line);
    size_t after = 0;
    std::string failure = ReplayLines(seed, lines, &after);
    if (failure.empty()) {
        std::printf("%zu lines, every check held\n", lines.size());
        return 0;
    }
    std::printf("after line %zu: %s\n", after, failure.c_str());
    return 1;
}

// Each check must see a fault put in by hand, or a clean run proves nothing.
int SelfTest() {
    using Break = void (*)(engine::Object & root);
    // Each case pairs the kind of failure expected with a function that causes it. The paths must
    // exist in the design, because what Find returns is used at once.
    const std::pair<const char*, Break> cases[] = {
        {"totals",
         [](engine::Object& root) {
             root.Find("Pages/Kardel/Player1Rows/Row0/Total/Value")->GetComponent<engine::Text>()->text = "5";
         }},
        {"areas",
         [](engine::Object& root) { root.Find("Pages/Vesk/Player2Rows/Row4/MoveArea")->SetActive(true); }},
        {"labels",
         [](engine::Object& root) {
             engine::Object* label = root.Find("Pages/Vesk/CenterPanel/Player1Sum/Sum");
             root.Find("Pages/Vesk")->SetActive(true);
             label->SetLocalPosition({0, 5000, 0});
         }},
    };
    int wrong = 0;
    for (auto& [kind, breakIt] : cases) {
        // Every case gets a fresh app, so that one fault cannot show up in the next.
        TempDir dir;
        FullApp app(ClosedServicesConfig(dir.path()), 1);
        std::string before = CheckInvariants(*app.scene);
        breakIt(app.scene->root());
        std::string after = CheckInvariants(*app.scene);
        // The checks must hold before the fault, and the named check must be the one reported
        // after it; another kind of failure does not count as seen.
        bool ok = before.empty() && FailureKind(after) == kind;
        wrong += !ok;
        std::printf("%s: %s (%s)\n", kind, ok ? "seen" : "NOT SEEN", after.c_str());
    }
    return wrong == 0 ? 0 : 1;
}

}  // namespace

// Exits with 0 when all seeds pass, 1 when a seed, replay or self-test fails, and 2 on an unknown
// option or unreadable replay file.
int main(int argc, char** argv) {
    long events = 20000;
    std::vector<std::uint32_t> seeds;
    const char* replay = nullptr;
    const char* scriptOut = nullptr;
    // Recognised only as the sole argument, since the loop below reads options as pairs of name
    // and value.
    if (argc == 2 && !std::strcmp(argv[1], "--self-test")) return SelfTest();
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--events"))
            events = std::atol(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--seed") || !std::strcmp(argv[i], "--seeds"))
            seeds = ParseSeeds(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--replay"))
            replay = argv[i + 1];
        else if (!std::strcmp(argv[i], "--script-out"))
            scriptOut = argv[i + 1];
        else {
            std::fprintf(stderr, "unknown option %s\n", argv[i]);
            return 2;
        }
    }
    // The drawn seed is printed with the results, so a random run can be repeated.
    if (seeds.empty()) seeds.push_back(std::random_device{}());
    // A replay uses the first seed only, which has to be the one the script was made with, as it
    // also seeds the app.
    if (replay) return Replay(replay, seeds.front());

    int failures = 0;
    for (std::uint32_t seed : seeds) {
        auto begun = std::chrono::steady_clock::now();
        MonkeyRun run = RunMonkey(seed, events);
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
        std::printf("seed %u: %zu events in %.1f s;", seed, run.lines.size(), seconds);
        for (auto& [command, n] : run.gestures) std::printf(" %s %ld", command.c_str(), n);
        std::printf("; gestures by page:");
        for (auto& [page, n] : run.pages) std::printf(" %s %ld", page.c_str(), n);
        std::printf("\n");
        // Shrinking or the next seed can take long, so the results so far are pushed out first.
        std::fflush(stdout);
        // A failing seed does not stop the others; it only counts towards the exit code.
        if (run.failure.empty()) continue;
        ++failures;
        std::printf("FAILED, seed %u, after event %zu: %s\nshrinking...\n", seed, run.lines.size(),
                    run.failure.c_str());
        std::fflush(stdout);
        // Only the kind has to match, so the shrunk script may fail with a different detail than
        // the original run.
        std::vector<std::string> shrunk = ShrinkLines(seed, run.lines, FailureKind(run.failure));
        std::string script = ScriptText(shrunk);
        std::printf(
            "a %zu-line script that fails the same check (kardel --headless --seed %u --live-score-url "
            "http://127.0.0.1:1 --store http://127.0.0.1:1/db --script FILE; kardel_monkey --replay FILE "
            "--seed %u):\n%s",
            shrunk.size(), seed, seed, script.c_str());
        // Opening the file empties it, so after several failing seeds it holds the script of the
        // last one.
        if (scriptOut) std::ofstream(scriptOut) << script;
        std::fflush(stdout);
    }
    return failures == 0 ? 0 : 1;
}

#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

// A seeded random player over the whole app: every step is one line of the headless script language
// (docs/script-language.md), chosen among the objects that are shown and reachable at that moment, and
// the invariants are checked after each. The same seed gives the same run.
struct MonkeyRun {
    std::vector<std::string> lines;        // what was done, as a script
    std::string failure;                   // empty when every check held
    std::map<std::string, long> gestures;  // counts by command
    std::map<std::string, long> pages;     // taps, drags and holds by the page they began on
};

MonkeyRun RunMonkey(std::uint32_t seed, long events);

// Runs the lines on a fresh app seeded with `seed`, checking after each; the first failure, or empty.
// A gesture that cannot be made is skipped, as in the run that wrote the lines.
std::string ReplayLines(std::uint32_t seed, const std::vector<std::string>& lines,
                        size_t* failedAfter = nullptr);

// A short script that still fails in the same way (same check), by removing chunks of lines while it does.
std::vector<std::string> ShrinkLines(std::uint32_t seed, std::vector<std::string> lines,
                                     const std::string& kind);

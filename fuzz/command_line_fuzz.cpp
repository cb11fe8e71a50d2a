// The command line on any words: parsing never throws or crashes; a refusal says why, and what it accepts
// keeps to the limits the run relies on (the screenshot's size, a usable live-score address).
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/ServiceAddresses.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The words are the input split at zero bytes.
    std::vector<std::string> words{"kardel"};
    words.emplace_back();
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            words.emplace_back();
        else
            words.back() += static_cast<char>(data[i]);
    }
    std::vector<const char*> argv;
    for (const std::string& w : words) argv.push_back(w.c_str());
    AppOptions options;
    std::ostringstream out, err;
    std::optional<int> code = ParseAppOptions(static_cast<int>(argv.size()), argv.data(), options, out, err);
    if (code) {
        if (*code != 0 && *code != 2) std::abort();
        if (*code == 2 && err.str().empty()) std::abort();
        return 0;
    }
    if (!err.str().empty()) std::abort();  // a run that goes on was refused nothing
    if (options.width < 16 || options.height < 16 || options.width > 8192 || options.height > 8192)
        std::abort();
    if (!options.liveScoreUrl.empty() && !LiveScoreUrlProblem(options.liveScoreUrl).empty()) std::abort();
    for (const auto& path : {options.dataDir, options.script, options.screenshot}) {
        const std::string s = path.string();
        if (!s.empty() && s.front() == '-') std::abort();  // a forgotten value is never taken for a file
    }
    return 0;
}

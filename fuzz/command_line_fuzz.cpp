// The command line on any words, and the store's token from the environment: parsing never throws or
// crashes; a refusal says why and never shows the token, and what it accepts keeps to the limits the run
// relies on (the screenshot's size, a usable live-score address, a token fit for a header).
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/ServiceAddresses.h"
#include "net/StoreToken.h"

namespace {

struct Parsed {
    AppOptions options;
    std::optional<int> code;
    std::string out, err;
};

Parsed Parse(const std::vector<std::string>& words, const std::string* token) {
    if (token)
        setenv("KARDEL_STORE_TOKEN", token->c_str(), 1);
    else
        unsetenv("KARDEL_STORE_TOKEN");
    std::vector<const char*> argv;
    for (const std::string& w : words) argv.push_back(w.c_str());
    Parsed p;
    std::ostringstream out, err;
    p.code = ParseAppOptions(static_cast<int>(argv.size()), argv.data(), p.options, out, err);
    p.out = out.str();
    p.err = err.str();
    return p;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The words are the input split at zero bytes; after a first byte 'T' the first word is the token.
    std::vector<std::string> words{"kardel"};
    words.emplace_back();
    bool hasToken = size > 0 && data[0] == 'T';
    for (std::size_t i = hasToken ? 1 : 0; i < size; ++i) {
        if (data[i] == 0)
            words.emplace_back();
        else
            words.back() += static_cast<char>(data[i]);
    }
    std::string token;
    if (hasToken) {
        token = words[1];
        words.erase(words.begin() + 1);
    }
    Parsed p = Parse(words, hasToken ? &token : nullptr);
    // The token never shows in a message. A message that holds it by chance (a short token that is part of
    // a fixed text, or of a word that is quoted) holds it too when the token's letters are others.
    if (hasToken && (p.err.find(token) != std::string::npos || p.out.find(token) != std::string::npos)) {
        std::string other = token;
        for (char& c : other)
            if (static_cast<unsigned char>(c) > 0x20 && c != 0x7f) c = c == 'q' ? 'z' : 'q';
        Parsed q = Parse(words, &other);
        if (q.err.find(token) == std::string::npos && q.out.find(token) == std::string::npos) std::abort();
    }
    const AppOptions& options = p.options;
    if (p.code) {
        if (*p.code != 0 && *p.code != 2) std::abort();
        if (*p.code == 2 && p.err.empty()) std::abort();
        return 0;
    }
    if (!p.err.empty()) std::abort();  // a run that goes on was refused nothing
    if (options.width < 16 || options.height < 16 || options.width > 8192 || options.height > 8192)
        std::abort();
    if (!options.liveScoreUrl.empty() && !LiveScoreUrlProblem(options.liveScoreUrl).empty()) std::abort();
    if (!options.storeToken.empty() && !IsUsableStoreToken(options.storeToken)) std::abort();
    for (const auto& path : {options.dataDir, options.script, options.screenshot}) {
        const std::string s = path.string();
        if (!s.empty() && s.front() == '-') std::abort();  // a forgotten value is never taken for a file
    }
    return 0;
}

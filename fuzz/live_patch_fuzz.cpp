// What reaches the live-score receiver is outside input: any path byte and any body must be answered with one
// of the API's statuses and a JSON body, and a refused request must leave the match as it was. The labels of
// the overlay page come from the address too and must never open markup of their own.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "live_receiver/LiveApi.h"
#include "live_receiver/LiveMatch.h"
#include "live_receiver/OverlayPage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    static const char* const kPaths[] = {kLiveScorePath, kLiveNewRoundPath, kLiveNewMatchPath,
                                         "/api/kardelka/x"};
    std::string path = kPaths[data[0] % 4];
    std::string body(reinterpret_cast<const char*>(data + 1), size - 1);

    LiveMatch match;
    match.SetScore(3, 4);
    std::string before = match.SummaryJson();
    LiveAnswer answer = HandleLivePatch(match, path, body);
    if (answer.status != 200 && answer.status != 400 && answer.status != 404 && answer.status != 413)
        std::abort();
    if (!nlohmann::json::accept(answer.body)) std::abort();
    if (answer.status != 200 && match.SummaryJson() != before) std::abort();

    std::string escaped = EscapeHtml(body);
    if (escaped.find_first_of("<>\"'") != std::string::npos) std::abort();
    // Escaped labels add no markup: the page has as many tags as with plain labels.
    static const auto tags = [](const std::string& page) {
        return std::count(page.begin(), page.end(), '<');
    };
    static const long plainTags = tags(OverlayPage("Jana", "Petr"));
    if (tags(OverlayPage(body, body)) != plainTags) std::abort();
    return 0;
}

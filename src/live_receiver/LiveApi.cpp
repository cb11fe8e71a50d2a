/*
 * Turns one PATCH into a call on the shared match and a JSON answer. The path is checked first,
 * then the body, and the match is touched only after both pass, so a refusal leaves it as it was.
 * The two round paths also need a JSON object but ignore its members.
 */
#include "live_receiver/LiveApi.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <optional>

#include "live_receiver/LiveMatch.h"

namespace {

// Gives nothing when the member is missing, is not an integer (1.0 counts as a float) or does not
// fit 32 bits.
std::optional<std::int32_t> Int32Member(const nlohmann::json& object, const char* name) {
    auto it = object.find(name);
    if (it == object.end() || !it->is_number_integer()) return std::nullopt;
    // The parser stores non-negative integers as unsigned. They are compared as such, because a
    // value above the signed 64-bit range would change when read as int64_t.
    if (it->is_number_unsigned()) {
        const auto v = it->get<std::uint64_t>();
        // 3000000000 is refused here, while 2147483647 still passes.
        if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return std::nullopt;
        return static_cast<std::int32_t>(v);
    }
    const auto v = it->get<std::int64_t>();
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(v);
}

LiveAnswer Refused(int status, const std::string& message) {
    return LiveAnswer{status, LiveErrorJson(message)};
}

}  // namespace

std::string LiveErrorJson(const std::string& message) {
    return nlohmann::json{{"error", message}}.dump();
}

LiveAnswer HandleLivePatch(LiveMatch& match, const std::string& path, const std::string& body) {
    const bool score = path == kLiveScorePath;
    if (!score && path != kLiveNewRoundPath && path != kLiveNewMatchPath)
        return Refused(404,
                       "no such path; the API takes PATCH /api/kardelka/score, /new-game, /new-game-set");
    // Parsing never throws here: a broken body becomes a discarded value.
    const nlohmann::json parsed = nlohmann::json::parse(body, nullptr, false);
    if (parsed.is_discarded()) return Refused(400, "the body is not JSON");
    if (!parsed.is_object()) return Refused(400, "the body must be a JSON object");
    if (score) {
        // Both are read before either is used, so a half-valid score never reaches the match.
        const auto a = Int32Member(parsed, "scoreA"), b = Int32Member(parsed, "scoreB");
        if (!a || !b)
            return Refused(400,
                           "scoreA and scoreB must both be whole numbers from -2147483648 to 2147483647");
        match.SetScore(*a, *b);
    } else if (path == kLiveNewRoundPath) {
        match.NewRound();
    } else {
        match.NewMatch();
    }
    return LiveAnswer{200, match.SummaryJson()};
}

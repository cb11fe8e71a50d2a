/*
 * Writes a saved match as one JSON object and reads it back under range and type checks. ToJson
 * and ParseSavedVeskState must use the same keys and nesting, since a missing field ends the
 * parse. The parser fills a local state and returns it only after the last check, so the caller
 * gets a complete state or none.
 */
#include "board_variant/history/VeskSaveFile.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "board_history/HistoryFile.h"
#include "board_variant/history/VeskCardValues.h"

using nlohmann::json;

using history_file::Reader;

namespace {
// Gives the shared history reader this board's own tests for cards and effects.
const history_file::BoardRules kRules{vesk_snapshot::Valid, vesk_snapshot::ValidEffect};
}  // namespace

std::string ToJson(const SavedVeskState& s) {
    // Starting from an explicit array makes an empty list come out as [] and not as null, which
    // the parser would reject.
    json rounds = json::array();
    for (const auto& round : s.rounds) rounds.push_back({round[0], round[1]});
    json root = {
        {"format", SavedVeskState::kFormat},
        {"match",
         {{"state", static_cast<int>(s.state)},
          {"timed", s.timed},
          {"rounds", std::move(rounds)},
          {"player1Moves", s.player1Moves},
          {"player1Time", s.player1Time},
          {"player2Time", s.player2Time},
          {"countdown", s.countdown}}},
        {"history", history_file::HistoryToJson(s.steps, s.cursor)},
    };
    return root.dump();
}

std::optional<SavedVeskState> ParseSavedVeskState(std::string_view text, std::string& why) {
    why.clear();
    Reader in{why};
    // The depth is checked on the raw text, before the parser builds any values from it.
    if (!history_file::NestedAtMost(text, 12)) return in.Fail("nested too deeply"), std::nullopt;
    // The last argument turns exceptions off, so malformed text gives a discarded value that the
    // next line can test.
    json root = json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded()) return in.Fail("not JSON"), std::nullopt;
    SavedVeskState s;
    std::int32_t format = 0, state = 0;
    const json* v = in.Field(root, "format");
    if (!v || !in.Int(*v, 0, 1000, format, "the format")) return std::nullopt;
    if (format != SavedVeskState::kFormat) return in.Fail("format " + std::to_string(format)), std::nullopt;

    const json* match = in.Field(root, "match");
    if (!match) return std::nullopt;
    // DATA_SENT is a report, never a step the match rests in.
    if (!(v = in.Field(*match, "state")) || !in.Int(*v, 0, 6, state, "the match state")) return std::nullopt;
    // The number is already limited to 0 through 6, so the cast cannot give a step outside that
    // range. Renumbering the enum would change what existing files mean.
    s.state = static_cast<Konstanty::GameState>(state);
    // The chain stops at the first field that fails, so later fields are not read after a failure.
    if (!in.Bool(in.Field(*match, "timed"), s.timed, "timed") ||
        !in.Bool(in.Field(*match, "player1Moves"), s.player1Moves, "player1Moves") ||
        !in.Seconds(in.Field(*match, "player1Time"), s.player1Time, "player1Time") ||
        !in.Seconds(in.Field(*match, "player2Time"), s.player2Time, "player2Time") ||
        !in.Seconds(in.Field(*match, "countdown"), s.countdown, "countdown"))
        return std::nullopt;
    const json* rounds = in.Field(*match, "rounds");
    if (!rounds) return std::nullopt;
    if (!rounds->is_array() || rounds->size() > 3)
        return in.Fail("rounds is not a list of at most three"), std::nullopt;
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    // A round must be a pair such as [12, 9]; a single bad entry rejects the whole text, not just
    // that round.
    for (const json& r : *rounds) {
        std::array<std::int32_t, 2> totals{};
        if (!r.is_array() || r.size() != 2) return in.Fail("a round is not two totals"), std::nullopt;
        if (!in.Int(r[0], 0, kMax, totals[0], "a round total") ||
            !in.Int(r[1], 0, kMax, totals[1], "a round total"))
            return std::nullopt;
        s.rounds.push_back(totals);
    }

    const json* history = in.Field(root, "history");
    if (!history || !in.History(*history, kRules, s.steps, s.cursor)) return std::nullopt;
    return s;
}

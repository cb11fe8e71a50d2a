#include "board_variant/history/VeskSaveFile.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "board_variant/history/VeskCardValues.h"

using nlohmann::json;

namespace {

json BoardToJson(const BoardSnapshot& board) {
    json rows = json::array(), effects = json::array();
    for (std::size_t r = 0; r < BoardSnapshot::kRows; ++r) {
        json cards = json::array();
        for (const auto& c : board.rows[r]) cards.push_back({c.look, c.values[0], c.values[1], c.values[2]});
        rows.push_back(std::move(cards));
        effects.push_back(board.effects[r]);
    }
    return {{"rows", std::move(rows)}, {"effects", std::move(effects)}};
}

// Reading stops at the first fault; `why` names it.
struct Reader {
    std::string& why;

    bool Fail(const std::string& what) {
        if (why.empty()) why = what;
        return false;
    }
    const json* Field(const json& object, const char* name) {
        if (!object.is_object()) return Fail("not an object where one is expected"), nullptr;
        auto it = object.find(name);
        if (it == object.end()) return Fail(std::string("no \"") + name + "\""), nullptr;
        return &*it;
    }
    bool Int(const json& v, std::int64_t min, std::int64_t max, std::int32_t& out, const char* what) {
        if (!v.is_number_integer()) return Fail(std::string(what) + " is not a whole number");
        std::int64_t n = v.is_number_unsigned() && v.get<std::uint64_t>() > static_cast<std::uint64_t>(max)
                             ? max + 1
                             : v.get<std::int64_t>();
        if (n < min || n > max) return Fail(std::string(what) + " is out of range");
        out = static_cast<std::int32_t>(n);
        return true;
    }
    bool Bool(const json* v, bool& out, const char* what) {
        if (!v) return false;
        if (!v->is_boolean()) return Fail(std::string(what) + " is not true or false");
        out = v->get<bool>();
        return true;
    }
    bool Seconds(const json* v, float& out, const char* what) {
        if (!v) return false;
        if (!v->is_number()) return Fail(std::string(what) + " is not a number");
        double d = v->get<double>();
        if (!std::isfinite(d) || d < 0 || d > 1e7) return Fail(std::string(what) + " is out of range");
        out = static_cast<float>(d);
        return true;
    }
    bool Board(const json& v, BoardSnapshot& board) {
        const json* rows = Field(v, "rows");
        const json* effects = rows ? Field(v, "effects") : nullptr;
        if (!effects) return false;
        if (!rows->is_array() || rows->size() != BoardSnapshot::kRows || !effects->is_array() ||
            effects->size() != BoardSnapshot::kRows)
            return Fail("a board has not six rows and six effect areas");
        constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
        for (std::size_t r = 0; r < BoardSnapshot::kRows; ++r) {
            const json& cards = (*rows)[r];
            if (!cards.is_array()) return Fail("a row is not a list");
            for (const json& c : cards) {
                if (!c.is_array() || c.size() != 4) return Fail("a card is not four numbers");
                BoardSnapshot::Card card;
                if (!Int(c[0], 0, 1, card.look, "a card's look") ||
                    !Int(c[1], 0, kMax, card.values[0], "a card's base strength") ||
                    !Int(c[2], 0, kMax, card.values[1], "a card's boost") ||
                    !Int(c[3], 0, kMax, card.values[2], "a card's flags"))
                    return false;
                if (!vesk_snapshot::Valid(card)) return Fail("a card has unknown flags");
                board.rows[r].push_back(card);
            }
            const json& kinds = (*effects)[r];
            if (!kinds.is_array()) return Fail("an effect area is not a list");
            for (const json& k : kinds) {
                std::int32_t kind = 0;
                if (!Int(k, 0, 100, kind, "an effect")) return false;
                if (!vesk_snapshot::ValidEffect(kind)) return Fail("an effect of unknown kind");
                board.effects[r].push_back(kind);
            }
        }
        return true;
    }
};

// The parser descends once per level of nesting; a file nested deeper than any saved state is refused
// before it can exhaust the stack.
bool NestedAtMost(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

}  // namespace

std::string ToJson(const SavedVeskState& s) {
    json rounds = json::array();
    for (const auto& round : s.rounds) rounds.push_back({round[0], round[1]});
    json steps = json::array();
    for (const auto& step : s.steps)
        steps.push_back({{"text", step.text}, {"board", BoardToJson(step.board)}});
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
        {"history", {{"cursor", s.cursor}, {"steps", std::move(steps)}}},
    };
    return root.dump();
}

std::optional<SavedVeskState> ParseSavedVeskState(std::string_view text, std::string& why) {
    why.clear();
    Reader in{why};
    if (!NestedAtMost(text, 12)) return in.Fail("nested too deeply"), std::nullopt;
    json root = json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded()) return in.Fail("not JSON"), std::nullopt;
    SavedVeskState s;
    std::int32_t format = 0, state = 0, cursor = 0;
    const json* v = in.Field(root, "format");
    if (!v || !in.Int(*v, 0, 1000, format, "the format")) return std::nullopt;
    if (format != SavedVeskState::kFormat) return in.Fail("format " + std::to_string(format)), std::nullopt;

    const json* match = in.Field(root, "match");
    if (!match) return std::nullopt;
    // DATA_SENT is a report, never a step the match rests in.
    if (!(v = in.Field(*match, "state")) || !in.Int(*v, 0, 6, state, "the match state")) return std::nullopt;
    s.state = static_cast<Konstanty::GameState>(state);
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
    for (const json& r : *rounds) {
        std::array<std::int32_t, 2> totals{};
        if (!r.is_array() || r.size() != 2) return in.Fail("a round is not two totals"), std::nullopt;
        if (!in.Int(r[0], 0, kMax, totals[0], "a round total") ||
            !in.Int(r[1], 0, kMax, totals[1], "a round total"))
            return std::nullopt;
        s.rounds.push_back(totals);
    }

    const json* history = in.Field(root, "history");
    const json* steps = history ? in.Field(*history, "steps") : nullptr;
    if (!steps || !(v = in.Field(*history, "cursor"))) return std::nullopt;
    if (!steps->is_array() || steps->empty() || steps->size() > BoardHistory::kMaxSteps + 1)
        return in.Fail("the history has no base or too many steps"), std::nullopt;
    if (!in.Int(*v, 0, static_cast<std::int64_t>(steps->size()) - 1, cursor, "the cursor"))
        return std::nullopt;
    s.cursor = static_cast<std::size_t>(cursor);
    s.steps.clear();
    for (const json& step : *steps) {
        BoardHistory::Step out;
        const json* t = in.Field(step, "text");
        const json* board = t ? in.Field(step, "board") : nullptr;
        if (!board) return std::nullopt;
        if (!t->is_string()) return in.Fail("a step's text is not a text"), std::nullopt;
        out.text = t->get<std::string>();
        if (!in.Board(*board, out.board)) return std::nullopt;
        s.steps.push_back(std::move(out));
    }
    return s;
}

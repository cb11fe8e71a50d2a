/*
 * Turns a board's history into JSON and reads the same layout back, checking each value before it
 * is taken. Reader::History walks the steps, hands each step's board to Board, and Board hands
 * each number to Int. The first fault ends the read: Fail records it and the false travels up
 * through the callers. What was stored before the fault stays in the outputs, so they count only
 * after true. NestedAtMost looks at the raw text and so has to run before the parser does.
 */
#include "board_history/HistoryFile.h"

#include <cmath>
#include <limits>

using nlohmann::json;

namespace history_file {

namespace {

json BoardToJson(const BoardSnapshot& board) {
    json rows = json::array(), effects = json::array();
    for (std::size_t r = 0; r < BoardSnapshot::kRows; ++r) {
        // Starts as an array, not as a default null value, so a row without cards is written as []
        // and passes the reader's is_array check.
        json cards = json::array();
        for (const auto& c : board.rows[r]) cards.push_back({c.look, c.values[0], c.values[1], c.values[2]});
        rows.push_back(std::move(cards));
        effects.push_back(board.effects[r]);
    }
    return {{"rows", std::move(rows)}, {"effects", std::move(effects)}};
}

// Held in 64 bits so that Int can add one to it without overflow.
constexpr std::int64_t kMaxInt = std::numeric_limits<std::int32_t>::max();

}  // namespace

json HistoryToJson(const std::vector<BoardHistory::Step>& steps, std::size_t cursor) {
    json list = json::array();
    // Pairs that begin with a string make the braces a JSON object; the four bare numbers of a
    // card in BoardToJson make an array.
    for (const auto& step : steps) list.push_back({{"text", step.text}, {"board", BoardToJson(step.board)}});
    return {{"cursor", cursor}, {"steps", std::move(list)}};
}

// Counts open brackets without parsing: with a limit of 1, "[[1]]" is refused at its second
// bracket. It does not check that brackets match, which is left to the parser.
bool NestedAtMost(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string and brackets in a step's text are not counted.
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

// Keeps the first message only, so `why` must be empty when a read begins. The constant false lets
// callers fail and return in one statement.
bool Reader::Fail(const std::string& what) {
    if (why.empty()) why = what;
    return false;
}

// Null means the reason is already in `why`; Bool and Seconds accept that null and just pass the
// failure on. The pointer points into `object` and lives no longer than it.
const json* Reader::Field(const json& object, const char* name) {
    if (!object.is_object()) return Fail("not an object where one is expected"), nullptr;
    auto it = object.find(name);
    if (it == object.end()) return Fail(std::string("no \"") + name + "\""), nullptr;
    return &*it;
}

// `min` and `max` must lie within 32 bits, since the result is narrowed to that after the check. A
// number written as 3.0 is refused, because the parser holds it as a float.
bool Reader::Int(const json& v, std::int64_t min, std::int64_t max, std::int32_t& out, const char* what) {
    if (!v.is_number_integer()) return Fail(std::string(what) + " is not a whole number");
    // An unsigned value above the signed 64-bit range would turn negative when read as signed. It
    // is replaced by max + 1 instead: with a max of 100, a huge number becomes 101 and fails the
    // range check below.
    std::int64_t n = v.is_number_unsigned() && v.get<std::uint64_t>() > static_cast<std::uint64_t>(max)
                         ? max + 1
                         : v.get<std::int64_t>();
    if (n < min || n > max) return Fail(std::string(what) + " is out of range");
    out = static_cast<std::int32_t>(n);
    return true;
}

bool Reader::Bool(const json* v, bool& out, const char* what) {
    if (!v) return false;
    if (!v->is_boolean()) return Fail(std::string(what) + " is not true or false");
    out = v->get<bool>();
    return true;
}

bool Reader::Seconds(const json* v, float& out, const char* what) {
    if (!v) return false;
    if (!v->is_number()) return Fail(std::string(what) + " is not a number");
    double d = v->get<double>();
    // The upper bound also keeps whole seconds exact, as a float holds every whole number up to
    // 16777216.
    if (!std::isfinite(d) || d < 0 || d > 1e7) return Fail(std::string(what) + " is out of range");
    out = static_cast<float>(d);
    return true;
}

// Cards and effects are appended, so `board` must come in empty; History passes a fresh one for
// each step.
bool Reader::Board(const json& v, const BoardRules& rules, BoardSnapshot& board) {
    const json* rows = Field(v, "rows");
    const json* effects = rows ? Field(v, "effects") : nullptr;
    if (!effects) return false;
    // The sizes are checked first because the loop below indexes both arrays up to kRows.
    if (!rows->is_array() || rows->size() != BoardSnapshot::kRows || !effects->is_array() ||
        effects->size() != BoardSnapshot::kRows)
        return Fail("a board has not six rows and six effect areas");
    for (std::size_t r = 0; r < BoardSnapshot::kRows; ++r) {
        const json& cards = (*rows)[r];
        if (!cards.is_array()) return Fail("a row is not a list");
        for (const json& c : cards) {
            if (!c.is_array() || c.size() != 4) return Fail("a card is not four numbers");
            BoardSnapshot::Card card;
            // The chain stops at the first bad number, so `why` names that one.
            if (!Int(c[0], 0, 100, card.look, "a card's look") ||
                !Int(c[1], 0, kMaxInt, card.values[0], "a card's base strength") ||
                !Int(c[2], 0, kMaxInt, card.values[1], "a card's second value") ||
                !Int(c[3], 0, kMaxInt, card.values[2], "a card's third value"))
                return false;
            // Each number may be in range and the card still be one this board does not know, so
            // the board's own rule decides last.
            if (!rules.validCard(card)) return Fail("a card the board cannot lay");
            board.rows[r].push_back(card);
        }
        const json& kinds = (*effects)[r];
        if (!kinds.is_array()) return Fail("an effect area is not a list");
        for (const json& k : kinds) {
            std::int32_t kind = 0;
            if (!Int(k, 0, 100, kind, "an effect")) return false;
            if (!rules.validEffect(kind)) return Fail("an effect of unknown kind");
            board.effects[r].push_back(kind);
        }
    }
    return true;
}

bool Reader::History(const json& history, const BoardRules& rules, std::vector<BoardHistory::Step>& out,
                     std::size_t& cursor) {
    const json* steps = Field(history, "steps");
    const json* v = steps ? Field(history, "cursor") : nullptr;
    if (!v) return false;
    // The extra one is the base, the state before the first change. Refusing an empty list also
    // keeps the cursor's upper bound below from becoming -1.
    if (!steps->is_array() || steps->empty() || steps->size() > BoardHistory::kMaxSteps + 1)
        return Fail("the history has no base or too many steps");
    std::int32_t at = 0;
    // With three steps the cursor may be 0, 1 or 2.
    if (!Int(*v, 0, static_cast<std::int64_t>(steps->size()) - 1, at, "the cursor")) return false;
    cursor = static_cast<std::size_t>(at);
    out.clear();
    for (const json& step : *steps) {
        BoardHistory::Step s;
        const json* t = Field(step, "text");
        const json* board = t ? Field(step, "board") : nullptr;
        if (!board) return false;
        if (!t->is_string()) return Fail("a step's text is not a text");
        s.text = t->get<std::string>();
        if (!Board(*board, rules, s.board)) return false;
        out.push_back(std::move(s));
    }
    return true;
}

}  // namespace history_file

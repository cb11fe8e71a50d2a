#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "board_history/BoardHistory.h"

// The part of a board's restart file that both boards share: the round's history with its cursor, as
// {"cursor": n, "steps": [{"text": ..., "board": {"rows": [[[look, v0, v1, v2], ...] x6], "effects": [[kind,
// ...] x6]}}, ...]}, and a reader of outside JSON that stops at the first fault and names it.
namespace history_file {

// What a board can lay: a card or an effect read from outside is checked against these.
struct BoardRules {
    bool (*validCard)(const BoardSnapshot::Card&);
    bool (*validEffect)(std::int32_t);
};

nlohmann::json HistoryToJson(const std::vector<BoardHistory::Step>& steps, std::size_t cursor);

// The parser descends once per level of nesting; a text nested deeper than `limit` is refused before it can
// exhaust the stack.
bool NestedAtMost(std::string_view text, int limit);

struct Reader {
    std::string& why;

    bool Fail(const std::string& what);
    const nlohmann::json* Field(const nlohmann::json& object, const char* name);
    bool Int(const nlohmann::json& v, std::int64_t min, std::int64_t max, std::int32_t& out,
             const char* what);
    bool Bool(const nlohmann::json* v, bool& out, const char* what);
    bool Seconds(const nlohmann::json* v, float& out, const char* what);
    bool Board(const nlohmann::json& v, const BoardRules& rules, BoardSnapshot& board);
    // A whole history: a base, at most BoardHistory::kMaxSteps changes, the cursor on one of its points.
    bool History(const nlohmann::json& v, const BoardRules& rules, std::vector<BoardHistory::Step>& steps,
                 std::size_t& cursor);
};

}  // namespace history_file

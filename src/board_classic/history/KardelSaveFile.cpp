/*
 * Converts the history to JSON and back. Parsing goes from the cheapest check to the deepest:
 * nesting, syntax, format number, then the steps themselves, and the first failure ends it with no
 * state.
 */
#include "board_classic/history/KardelSaveFile.h"

#include "board_classic/history/KardelCardValues.h"
#include "board_history/HistoryFile.h"

using nlohmann::json;

std::string ToJson(const SavedKardelState& s) {
    json root = {{"format", SavedKardelState::kFormat},
                 {"history", history_file::HistoryToJson(s.steps, s.cursor)}};
    return root.dump();
}

std::optional<SavedKardelState> ParseSavedKardelState(std::string_view text, std::string& why) {
    why.clear();
    history_file::Reader in{why};
    // Checked on the raw text, before the parser builds a tree from it.
    if (!history_file::NestedAtMost(text, 10)) return in.Fail("nested too deeply"), std::nullopt;
    // The last argument turns exceptions off, so bad syntax shows up as a discarded value.
    json root = json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded()) return in.Fail("not JSON"), std::nullopt;
    std::int32_t format = 0;
    const json* v = in.Field(root, "format");
    if (!v || !in.Int(*v, 0, 1000, format, "the format")) return std::nullopt;
    // A format of 2 is in range but still refused, with "format 2" as the reason.
    if (format != SavedKardelState::kFormat) return in.Fail("format " + std::to_string(format)), std::nullopt;
    const json* history = in.Field(root, "history");
    SavedKardelState s;
    const history_file::BoardRules rules{kardel_snapshot::Valid, kardel_snapshot::ValidEffect};
    if (!history || !in.History(*history, rules, s.steps, s.cursor)) return std::nullopt;
    return s;
}

// The saved boards are read back at every start, from files that anything may have written or cut short: any
// bytes must be refused or taken without a crash or a hang, and what is taken must be a state the board can
// lay, that writes out and reads back the same. Every input goes to both boards' readers.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "board_classic/history/KardelCardValues.h"
#include "board_classic/history/KardelSaveFile.h"
#include "board_variant/history/VeskCardValues.h"
#include "board_variant/history/VeskSaveFile.h"

namespace {

template <typename State, typename Parse>
void CheckHistory(const State& state, Parse parse, bool (*validCard)(const BoardSnapshot::Card&),
                  bool (*validEffect)(std::int32_t)) {
    if (state.steps.empty() || state.cursor >= state.steps.size()) std::abort();
    if (state.steps.size() > BoardHistory::kMaxSteps + 1) std::abort();
    for (const auto& step : state.steps) {
        for (const auto& row : step.board.rows)
            for (const auto& card : row)
                if (!validCard(card)) std::abort();
        for (const auto& area : step.board.effects)
            for (auto kind : area)
                if (!validEffect(kind)) std::abort();
    }
    std::string why;
    auto again = parse(ToJson(state), why);
    if (!again || again->steps.size() != state.steps.size() || again->cursor != state.cursor) std::abort();
    for (std::size_t i = 0; i < state.steps.size(); ++i)
        if (!(again->steps[i].board == state.steps[i].board) || again->steps[i].text != state.steps[i].text)
            std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string why;
    if (auto state = ParseSavedVeskState(text, why)) {
        if (state->rounds.size() > 3) std::abort();
        CheckHistory(*state, ParseSavedVeskState, vesk_snapshot::Valid, vesk_snapshot::ValidEffect);
    } else if (why.empty()) {
        std::abort();  // a refusal always says why
    }
    if (auto state = ParseSavedKardelState(text, why))
        CheckHistory(*state, ParseSavedKardelState, kardel_snapshot::Valid, kardel_snapshot::ValidEffect);
    else if (why.empty())
        std::abort();
    return 0;
}

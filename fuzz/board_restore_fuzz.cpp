// The saved variant board is read back at every start, from a file that anything may have written or cut
// short: any bytes must be refused or taken without a crash or a hang, and what is taken must be a state the
// board can lay, that writes out and reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "board_variant/history/VeskCardValues.h"
#include "board_variant/history/VeskSaveFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string why;
    auto state = ParseSavedVeskState(text, why);
    if (!state) {
        if (why.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    if (state->steps.empty() || state->cursor >= state->steps.size()) std::abort();
    if (state->steps.size() > BoardHistory::kMaxSteps + 1 || state->rounds.size() > 3) std::abort();
    for (const auto& step : state->steps) {
        for (const auto& row : step.board.rows)
            for (const auto& card : row)
                if (!vesk_snapshot::Valid(card)) std::abort();
        for (const auto& area : step.board.effects)
            for (auto kind : area)
                if (!vesk_snapshot::ValidEffect(kind)) std::abort();
    }
    auto again = ParseSavedVeskState(ToJson(*state), why);
    if (!again || again->steps.size() != state->steps.size() || again->cursor != state->cursor) std::abort();
    for (std::size_t i = 0; i < state->steps.size(); ++i)
        if (!(again->steps[i].board == state->steps[i].board) || again->steps[i].text != state->steps[i].text)
            std::abort();
    return 0;
}

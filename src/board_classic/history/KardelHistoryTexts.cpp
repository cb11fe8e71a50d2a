/*
 * Builds the Czech history lines that only the classic board needs, leaving row numbers, counted
 * nouns and the search for a difference to the shared history texts.
 */
#include "board_classic/history/KardelHistoryTexts.h"

#include "board_history/HistoryTexts.h"

namespace kardel_history_text {

namespace {
// Every kind other than horn is named as weather, so a further kind would need its own branch.
std::string EffectName(KardelManager::toDrop kind) {
    return kind == KardelManager::toDrop::horn ? "Roh" : "Počasí";
}
}  // namespace

std::string Horn(int row) {
    return "Roh → řada " + history_text::RowNumber(row);
}
std::string ClearWeather(std::size_t removed) {
    return "Jasno: " + history_text::Count(removed, "efekt", "efekty", "efektů");
}
std::string EffectRemoved(KardelManager::toDrop kind, int row) {
    return EffectName(kind) + " pryč z řady " + history_text::RowNumber(row);
}
std::string NewGame() {
    return "Nová hra";
}

std::string Difference(const BoardSnapshot& before, const BoardSnapshot& after) {
    // The shared comparison knows effects only as numbers; this callback words the missing one.
    return history_text::Difference(before, after, [](std::int32_t kind, int row) {
        return EffectRemoved(static_cast<KardelManager::toDrop>(kind), row);
    });
}

}  // namespace kardel_history_text

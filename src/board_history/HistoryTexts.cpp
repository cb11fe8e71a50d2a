/*
 * Builds the Czech lines of the history panel from row indexes and base strengths. Row parameters
 * count from 0, and RowNumber adds the one that players expect. Difference compares two snapshots
 * when nobody has named the change.
 */
#include "board_history/HistoryTexts.h"

namespace history_text {

std::string RowNumber(int row) {
    return std::to_string(row + 1);
}

// Zero takes `many`, like five and above.
std::string Count(std::size_t n, const char* one, const char* few, const char* many) {
    const char* word = n == 1 ? one : (n >= 2 && n <= 4) ? few : many;
    return std::to_string(n) + " " + word;
}

std::string NewCard(int row) {
    return "Nová karta → řada " + RowNumber(row);
}
std::string Card(std::int32_t base, int row) {
    return "Karta " + std::to_string(base) + " → řada " + RowNumber(row);
}
// The lower row is named first, whichever was passed first: row 3 with mirrored row 0 gives
// "Počasí na řadu 1 a 4".
std::string Weather(int row, int mirroredRow) {
    std::string text =
        "Počasí na řadu " + RowNumber(row < mirroredRow || mirroredRow < 0 ? row : mirroredRow);
    if (mirroredRow >= 0) text += " a " + RowNumber(row < mirroredRow ? mirroredRow : row);
    return text;
}
std::string Edited(std::int32_t base, int row) {
    return "Karta " + std::to_string(base) + " upravena (řada " + RowNumber(row) + ")";
}
std::string Deleted(std::int32_t base, int row) {
    return "Karta " + std::to_string(base) + " smazána z řady " + RowNumber(row);
}
std::string RoundStart() {
    return "Začátek kola";
}

// Only a row that got shorter is noticed, effects before cards; added or altered items alone give
// the general text at the end.
std::string Difference(const BoardSnapshot& before, const BoardSnapshot& after,
                       std::string (*effectRemoved)(std::int32_t kind, int row)) {
    for (std::size_t r = 0; r < BoardSnapshot::kRows; ++r) {
        const auto& was = before.effects[r];
        const auto& is = after.effects[r];
        if (is.size() < was.size()) {
            // The first position where the lists differ is taken as the missing item: {7, 3, 5}
            // against {7, 5} stops at 1 and names 3. If only the end is gone, `i` stops at
            // is.size(), still a valid index into the longer `was`.
            std::size_t i = 0;
            while (i < is.size() && is[i] == was[i]) ++i;
            return effectRemoved(was[i], static_cast<int>(r));
        }
    }
    for (std::size_t r = 0; r < BoardSnapshot::kRows; ++r) {
        const auto& was = before.rows[r];
        const auto& is = after.rows[r];
        if (is.size() < was.size()) {
            std::size_t i = 0;
            while (i < is.size() && is[i] == was[i]) ++i;
            return Deleted(was[i].values[0], static_cast<int>(r));
        }
    }
    return "Změna na desce";
}

}  // namespace history_text

/*
 * Builds history lines by joining fixed Czech phrases with row numbers, counts or a card's base
 * strength. The functions keep no state and work from their arguments alone. Lines that name an
 * effect share EffectName, while Difference leaves the comparison to history_text and supplies
 * only the wording for a removed effect.
 */
#include "board_variant/history/VeskHistoryTexts.h"

#include "board_variant/VeskManager.h"

namespace vesk_history_text {

using history_text::Count;
using history_text::RowNumber;

namespace {

std::string EffectName(std::int32_t kind) {
    using K = VeskManager::toDrop;
    switch (static_cast<K>(kind)) {
        case K::FRFORA:
            return "Počasí";
        case K::LEZAK:
            return "Ležák";
        case K::ROZBRESK:
            return "Rozbřesk";
        case K::DABLOVA_PECKA:
            return "Ďáblova pečka";
        case K::HROM:
            return "Hrom";
        case K::YRDEN:
            return "Yrden";
        case K::KRVAVY_MESIC:
            return "Krvavý měsíc";
        // A kind outside the list still gets a readable line with a general word.
        default:
            return "Efekt";
    }
}

}  // namespace

std::string Effect(std::int32_t kind, int row) {
    return EffectName(kind) + " → řada " + RowNumber(row);
}
// Czech nouns change with the number, so Count is given three forms, as in 1 karta, 2 karty, 5
// karet.
std::string Scorch(std::size_t cards) {
    return "Sežehnutí: " + Count(cards, "karta", "karty", "karet");
}
std::string RowScorch(int row, std::size_t cards) {
    return "Sežehnutí řady " + RowNumber(row) + ": " + Count(cards, "karta", "karty", "karet");
}
std::string Clearing(int row, std::size_t effects) {
    return "Dwimeritka na řadu " + RowNumber(row) + ": " + Count(effects, "efekt", "efekty", "efektů");
}
std::string Duplicated(std::int32_t base, int row) {
    return "Karta " + std::to_string(base) + " zduplikována → řada " + RowNumber(row);
}
std::string Moved(std::int32_t base, int from, int to) {
    return "Karta " + std::to_string(base) + ": řada " + RowNumber(from) + " → řada " + RowNumber(to);
}
std::string EffectRemoved(std::int32_t kind, int row) {
    return EffectName(kind) + " pryč z řady " + RowNumber(row);
}

std::string Difference(const BoardSnapshot& before, const BoardSnapshot& after) {
    // EffectRemoved is handed over as a function, so a change to its parameters must also suit the
    // shared Difference.
    return history_text::Difference(before, after, EffectRemoved);
}

}  // namespace vesk_history_text

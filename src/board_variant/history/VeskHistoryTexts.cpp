#include "board_variant/history/VeskHistoryTexts.h"

#include "board_variant/VeskManager.h"

namespace vesk_history_text {

namespace {

std::string RowNumber(int row) {
    return std::to_string(row + 1);
}

// Czech counts: 1 karta, 2 až 4 karty, jinak karet.
std::string Count(std::size_t n, const char* one, const char* few, const char* many) {
    const char* word = n == 1 ? one : (n >= 2 && n <= 4) ? few : many;
    return std::to_string(n) + " " + word;
}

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
        default:
            return "Efekt";
    }
}

}  // namespace

std::string NewCard(int row) {
    return "Nová karta → řada " + RowNumber(row);
}
std::string Card(std::int32_t base, int row) {
    return "Karta " + std::to_string(base) + " → řada " + RowNumber(row);
}
std::string Weather(int row, int mirroredRow) {
    std::string text =
        "Počasí na řadu " + RowNumber(row < mirroredRow || mirroredRow < 0 ? row : mirroredRow);
    if (mirroredRow >= 0) text += " a " + RowNumber(row < mirroredRow ? mirroredRow : row);
    return text;
}
std::string Effect(std::int32_t kind, int row) {
    return EffectName(kind) + " → řada " + RowNumber(row);
}
std::string Scorch(std::size_t cards) {
    return "Sežehnutí: " + Count(cards, "karta", "karty", "karet");
}
std::string RowScorch(int row, std::size_t cards) {
    return "Sežehnutí řady " + RowNumber(row) + ": " + Count(cards, "karta", "karty", "karet");
}
std::string Clearing(int row, std::size_t effects) {
    return "Dwimeritka na řadu " + RowNumber(row) + ": " + Count(effects, "efekt", "efekty", "efektů");
}
std::string Edited(std::int32_t base, int row) {
    return "Karta " + std::to_string(base) + " upravena (řada " + RowNumber(row) + ")";
}
std::string Deleted(std::int32_t base, int row) {
    return "Karta " + std::to_string(base) + " smazána z řady " + RowNumber(row);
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
std::string RoundStart() {
    return "Začátek kola";
}

std::string Difference(const BoardSnapshot& before, const BoardSnapshot& after) {
    for (std::size_t r = 0; r < BoardSnapshot::kRows; ++r) {
        const auto& was = before.effects[r];
        const auto& is = after.effects[r];
        if (is.size() < was.size()) {
            std::size_t i = 0;
            while (i < is.size() && is[i] == was[i]) ++i;
            return EffectRemoved(was[i], static_cast<int>(r));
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

}  // namespace vesk_history_text

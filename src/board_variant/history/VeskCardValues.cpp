/*
 * Turns a card into three integers and back, and checks card values and effect kinds that come
 * from outside. Pack and Unpack must agree on slot and bit order, since nothing in the stored
 * numbers names them.
 */
#include "board_variant/history/VeskCardValues.h"

#include "board_variant/VeskManager.h"

namespace vesk_snapshot {

namespace {
constexpr std::int32_t kFlagBits = 7;
}

BoardSnapshot::CardValues Pack(const Konstanty::CardVesk& c) {
    const bool flags[kFlagBits] = {c.Stit(),    c.PevnePouto(), c.Pivo(), c.Povzbuzeni(),
                                   c.Imunita(), c.Demotivace(), c.Quen()};
    std::int32_t bits = 0;
    for (std::int32_t i = 0; i < kFlagBits; ++i)
        if (flags[i]) bits |= 1 << i;
    return {c.ZakladniSila(), c.Zesileni(), bits};
}

// The base fills the first two constructor arguments. Flags of 5 are binary 101, so bits 0 and 2
// come back set, which Pack took from Stit and Pivo.
Konstanty::CardVesk Unpack(const BoardSnapshot::CardValues& v) {
    auto bit = [&](int i) { return (v[2] >> i & 1) != 0; };
    return {v[0], v[0], v[1], bit(0), bit(1), bit(2), bit(3), bit(4), bit(5), bit(6)};
}

bool Valid(const BoardSnapshot::Card& card) {
    // Seven flags put the upper limit at 128, so 127, with all of them set, still passes.
    return (card.look == 0 || card.look == 1) && card.values[0] >= 0 && card.values[1] >= 0 &&
           card.values[2] >= 0 && card.values[2] < (1 << kFlagBits);
}

bool ValidEffect(std::int32_t kind) {
    using K = VeskManager::toDrop;
    switch (static_cast<K>(kind)) {
        case K::FRFORA:
        case K::LEZAK:
        case K::ROZBRESK:
        case K::DABLOVA_PECKA:
        case K::HROM:
        case K::YRDEN:
        case K::KRVAVY_MESIC:
            return true;
        default:
            return false;
    }
}

}  // namespace vesk_snapshot

/*
 * Decides which card and effect numbers from a saved state the board accepts; the save file's
 * parser hands both checks to the history reader.
 */
#include "board_classic/history/KardelCardValues.h"

#include "board_classic/KardelManager.h"

namespace kardel_snapshot {

bool Valid(const BoardSnapshot::Card& card) {
    constexpr std::int32_t kAllFlags = kHero | kHand | kHorn | kPlus;
    // Flags of 5 pass, while 16 leaves a bit outside the mask and fails.
    return (card.look == 1 || card.look == 2) && card.values[0] >= 0 && (card.values[1] & ~kAllFlags) == 0 &&
           card.values[2] == 0;
}

bool ValidEffect(std::int32_t kind) {
    using K = KardelManager::toDrop;
    return kind == static_cast<std::int32_t>(K::FrFoRa) || kind == static_cast<std::int32_t>(K::horn);
}

}  // namespace kardel_snapshot

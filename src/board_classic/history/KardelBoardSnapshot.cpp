/*
 * Turns the live rows and effect areas into plain numbers and lays such numbers out again as
 * objects. Pack and Unpack are the two halves for a single card and must agree on what each value
 * means. Child order becomes vector order, so two snapshots compare equal only when their cards
 * lie in the same sequence. LayOut changes the objects without recounting, so its caller has to
 * recount afterwards.
 */
#include "board_classic/history/KardelBoardSnapshot.h"

#include <vector>
#include "board_classic/history/KardelCardValues.h"

#include "board_classic/CardController.h"
#include "board_classic/KardelManager.h"
#include "board_classic/NewObjectInfo.h"

namespace kardel_snapshot {

namespace {

// The index of the first active look; 0 also comes back when no look is active.
std::int32_t ShownLook(const CardController& card) {
    for (std::size_t i = 0; i < card.looks.size(); ++i)
        if (const engine::Object* look = card.looks[i].get(); look && look->activeSelf())
            return static_cast<std::int32_t>(i);
    return 0;
}

BoardSnapshot::Card Pack(const CardController& c) {
    // A hero with a horn packs to 1 | 4 = 5, and Unpack masks the same bits out again.
    const std::int32_t flags =
        (c.isHero ? kHero : 0) | (c.isHand ? kHand : 0) | (c.isHorn ? kHorn : 0) | (c.isPlus ? kPlus : 0);
    return {ShownLook(c), {c.basePower, flags, 0}};
}

void Unpack(const BoardSnapshot::Card& card, CardController& c) {
    c.basePower = card.values[0];
    // Only a starting value: the recount after the restore works out the current strength.
    c.power = card.values[0];
    const std::int32_t flags = card.values[1];
    c.isHero = flags & kHero;
    c.isHand = flags & kHand;
    c.isHorn = flags & kHorn;
    c.isPlus = flags & kPlus;
    c.setLook(card.look);
}

}  // namespace

BoardSnapshot Take(const KardelManager& manager) {
    BoardSnapshot s;
    for (std::size_t r = 0; r < BoardSnapshot::kRows; ++r) {
        // A card waiting for destruction can still be a child of its row, so the loop leaves it
        // out as already gone.
        if (const engine::Object* row = manager.rows[r].get()) {
            s.rows[r].reserve(row->childCount());
            for (const auto& child : row->children())
                if (const auto* card = child->GetComponent<CardController>();
                    card && !child->destroyPending())
                    s.rows[r].push_back(Pack(*card));
        }
        if (const engine::Object* area = manager.effects[r].get()) {
            s.effects[r].reserve(area->childCount());
            for (const auto& child : area->children())
                if (const auto* marker = child->GetComponent<NewObjectInfo>();
                    marker && !child->destroyPending())
                    s.effects[r].push_back(static_cast<std::int32_t>(marker->type));
        }
    }
    return s;
}

// Cards already on the board are moved rather than built again from their template: an undo usually changes
// one or two cards of many. Each row is filled in order by moving cards to its end, so the ones left over
// (and then removed) never stand between them. Effects are few and differ by row: they are laid anew.
void LayOut(KardelManager& manager, const BoardSnapshot& s) {
    // Collected from all rows before anything moves: SetParent changes the child lists walked
    // here, and a card may end up in a different row.
    std::vector<engine::Ref<CardController>> cards;
    for (std::size_t r = 0; r < BoardSnapshot::kRows; ++r) {
        if (engine::Object* row = manager.rows[r].get())
            for (auto& child : row->children())
                if (auto* card = child->GetComponent<CardController>(); card && !child->destroyPending())
                    cards.emplace_back(*card);
        if (engine::Object* area = manager.effects[r].get())
            while (area->childCount() > 0) area->child(area->childCount() - 1)->DestroyNow();
    }
    std::size_t next = 0;
    for (std::size_t r = 0; r < BoardSnapshot::kRows; ++r) {
        const int rowIndex = static_cast<int>(r);
        engine::Object* row = manager.rows[r].get();
        for (const auto& card : s.rows[r]) {
            // Takes the next collected card that still exists. With three old cards and two in the
            // snapshot, the third is left for the last loop; with four in the snapshot, the fourth
            // comes from LayCard.
            CardController* c = nullptr;
            while (!c && next < cards.size()) c = cards[next++].get();
            if (c && row)
                c->object().SetParent(*row);
            else
                c = manager.LayCard(rowIndex);
            if (c) Unpack(card, *c);
        }
        for (std::int32_t kind : s.effects[r])
            manager.LayEffect(static_cast<KardelManager::toDrop>(kind), rowIndex);
    }
    for (; next < cards.size(); ++next)
        if (CardController* c = cards[next].get()) c->object().DestroyNow();
}

}  // namespace kardel_snapshot

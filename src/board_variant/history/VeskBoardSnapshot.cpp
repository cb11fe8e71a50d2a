#include "board_variant/history/VeskBoardSnapshot.h"

#include "board_variant/CardControllerVesk.h"
#include "board_variant/NewObjectInfoVesk.h"
#include "board_variant/VeskManager.h"

namespace vesk_snapshot {

namespace {
// The look that the card shows (setLook shows exactly one of them).
std::int32_t ShownLook(const CardControllerVesk& card) {
    for (std::size_t i = 0; i < card.looks.size(); ++i)
        if (const engine::Object* look = card.looks[i].get(); look && look->activeSelf())
            return static_cast<std::int32_t>(i);
    return 0;
}
}  // namespace

BoardSnapshot Take(const VeskManager& manager) {
    BoardSnapshot s;
    for (std::size_t r = 0; r < BoardSnapshot::kRows; ++r) {
        if (const engine::Object* row = manager.rows[r].get()) {
            s.rows[r].reserve(row->childCount());
            for (const auto& child : row->children())
                if (const auto* card = child->GetComponent<CardControllerVesk>();
                    card && !child->destroyPending())
                    s.rows[r].push_back({ShownLook(*card), Pack(card->Card())});
        }
        if (const engine::Object* area = manager.effects[r].get()) {
            s.effects[r].reserve(area->childCount());
            for (const auto& child : area->children()) {
                // An effect tapped away stays a child until the end of its frame; it is no longer there.
                if (child->destroyPending()) continue;
                if (const auto* marker = child->GetComponent<NewObjectInfoVesk>())
                    s.effects[r].push_back(static_cast<std::int32_t>(marker->type));
            }
        }
    }
    return s;
}

void LayOut(VeskManager& manager, const BoardSnapshot& s) {
    for (std::size_t r = 0; r < BoardSnapshot::kRows; ++r) {
        for (engine::Object* holder : {manager.rows[r].get(), manager.effects[r].get()})
            if (holder)
                while (holder->childCount()) holder->child(holder->childCount() - 1)->DestroyNow();
        const int row = static_cast<int>(r);
        for (const auto& card : s.rows[r]) manager.LayCard(row, Unpack(card.values), card.look);
        for (std::int32_t kind : s.effects[r]) manager.LayEffect(static_cast<VeskManager::toDrop>(kind), row);
    }
}

}  // namespace vesk_snapshot

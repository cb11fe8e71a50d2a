#include "board_variant/history/VeskBoardSnapshot.h"

#include <vector>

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

// Objects already on the board are reused where they fit (any card; an effect of the same kind and
// template): moving one is far cheaper than building it from its template again, and an undo usually
// changes one or two objects of many. Each row and area is filled in order by moving objects to its end, so
// what is left over (and then removed) never stands between them.
void LayOut(VeskManager& manager, const BoardSnapshot& s) {
    std::vector<engine::Ref<CardControllerVesk>> cards;
    struct PooledEffect {
        engine::Ref<engine::Object> object;
        std::int32_t kind;
        std::size_t variant;  // weather: the row's kind (frost, fog, rain); otherwise 0
    };
    std::vector<PooledEffect> pooled;
    auto variant = [](std::int32_t kind, std::size_t row) {
        return kind == static_cast<std::int32_t>(VeskManager::toDrop::FRFORA) ? row % 3 : 0;
    };
    for (std::size_t r = 0; r < BoardSnapshot::kRows; ++r) {
        if (engine::Object* row = manager.rows[r].get())
            for (auto& child : row->children())
                if (auto* card = child->GetComponent<CardControllerVesk>(); card && !child->destroyPending())
                    cards.emplace_back(*card);
        if (engine::Object* area = manager.effects[r].get())
            for (auto& child : area->children())
                if (auto* marker = child->GetComponent<NewObjectInfoVesk>();
                    marker && !child->destroyPending()) {
                    const auto kind = static_cast<std::int32_t>(marker->type);
                    pooled.push_back({engine::Ref<engine::Object>(*child), kind, variant(kind, r)});
                }
    }

    std::size_t nextCard = 0;
    for (std::size_t r = 0; r < BoardSnapshot::kRows; ++r) {
        const int rowIndex = static_cast<int>(r);
        engine::Object* row = manager.rows[r].get();
        for (const auto& card : s.rows[r]) {
            CardControllerVesk* c = nullptr;
            while (!c && nextCard < cards.size()) c = cards[nextCard++].get();
            if (c && row) {
                c->object().SetParent(*row);
                c->setLook(card.look);
                c->SetCard(Unpack(card.values));
            } else {
                manager.LayCard(rowIndex, Unpack(card.values), card.look);
            }
        }
        engine::Object* area = manager.effects[r].get();
        for (std::int32_t kind : s.effects[r]) {
            engine::Object* reused = nullptr;
            for (auto& p : pooled)
                if (p.object && p.kind == kind && p.variant == variant(kind, r)) {
                    reused = p.object.get();
                    p.object = {};
                    break;
                }
            if (reused && area)
                reused->SetParent(*area);
            else
                manager.LayEffect(static_cast<VeskManager::toDrop>(kind), rowIndex);
        }
    }
    for (; nextCard < cards.size(); ++nextCard)
        if (CardControllerVesk* c = cards[nextCard].get()) c->object().DestroyNow();
    for (auto& p : pooled)
        if (p.object) p.object->DestroyNow();
}

}  // namespace vesk_snapshot

#include "design/board/BoardHalfLayout.h"

#include <algorithm>

#include "design/board/BoardValues.h"
#include "engine/LayoutGroup.h"

namespace v = BoardValues;

void BoardHalfLayout::Fit() {
    engine::Object& half = object();
    const engine::LayoutGroup* column = half.layoutGroup();
    const float gaps = column ? 2 * column->spacing : 0;
    const float rowHeight = std::clamp((half.layoutSize().y - gaps) / 3, 1.0f, v::idealRowHeight);
    const float scale =
        cardHeight > 0 ? std::clamp((rowHeight - 2 * v::cardInset) / cardHeight, 0.1f, 1.0f) : 1.0f;
    for (const Row& row : rows) {
        engine::Object* strip = row.strip.get();
        if (!strip) continue;
        strip->SetSize({strip->size().x, rowHeight});
        engine::Object* cards = row.cards.get();
        if (!cards) continue;
        // Scaled down, the row object is laid out larger by as much, so its cards still fill the row.
        cards->SetLocalScale({scale, scale, 1});
        cards->SetSize({(strip->size().x - cardsLeft - cardsRight) / scale, rowHeight / scale});
    }
}

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VeskBoardFixture.h"
#include "design/board_variant/VeskValues.h"
#include "engine/Automation.h"

// However many effects lie in a row, each is drawn inside that row's effect area, apart from the others,
// and can be tapped away.
namespace {

using F = VeskBoardFixture;

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    constexpr float e = 0.01f;
    return inner.x >= outer.x - e && inner.y >= outer.y - e && inner.x + inner.w <= outer.x + outer.w + e &&
           inner.y + inner.h <= outer.y + outer.h + e;
}
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
std::string Str(const engine::Rect& r) {
    // Appended: g++ 12 warns falsely about "literal" + std::string in optimised builds.
    std::string out = "(";
    out.append(std::to_string(r.x)).append(", ").append(std::to_string(r.y)).append(", ");
    return out.append(std::to_string(r.w)).append(" x ").append(std::to_string(r.h)).append(")");
}

// The kinds a row can hold any number of, with the once-only ones among them.
VeskEffectKind KindNumber(size_t i) {
    static const VeskEffectKind kinds[] = {VeskEffectKind::Frost,       VeskEffectKind::Rozbresk,
                                           VeskEffectKind::Lezak,       VeskEffectKind::Yrden,
                                           VeskEffectKind::Hrom,        VeskEffectKind::KrvavyMesic,
                                           VeskEffectKind::DablovaPecka};
    return i < 7 ? kinds[i] : (i % 2 ? VeskEffectKind::Yrden : VeskEffectKind::Rozbresk);
}

TEST(VeskEffectArea, EveryEffectOfAFullRowIsInsideItsAreaAndTapsAway) {
    struct Case {
        int row;
        size_t count;
    };
    for (const Case c : {Case{1, 4}, Case{1, 7}, Case{4, 7}, Case{1, 12}, Case{4, 12}, Case{5, 12}}) {
        SCOPED_TRACE("row " + std::to_string(c.row) + ", " + std::to_string(c.count) + " effects");
        F f;
        f.addCard(c.row, {5});
        for (size_t i = 0; i < c.count; ++i) f.addEffect(c.row, KindNumber(i));
        f.score->updateCardsPoints();
        f.app.frames(1);

        engine::Object& area = *f.manager->effects[c.row];
        const engine::Rect areaBounds = area.worldBounds();
        std::vector<engine::Rect> drawn;
        for (auto& e : area.children()) drawn.push_back(e->worldBounds());
        ASSERT_EQ(drawn.size(), c.count);
        for (size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_TRUE(Inside(drawn[i], areaBounds))
                << "effect " << i << " at " << Str(drawn[i]) << ", area " << Str(areaBounds);
            for (size_t j = 0; j < i; ++j) EXPECT_FALSE(Overlap(drawn[i], drawn[j])) << i << " over " << j;
        }
        if (c.count <= 4) {
            EXPECT_FLOAT_EQ(drawn.back().w, VeskValues::effectCell.x) << "a few effects keep their full size";
        }

        // Each one, wherever it now lies, takes a tap (the driver fails on a covered or missing target).
        for (size_t left = c.count; left > 0; --left) {
            f.app.tap(engine::PathOf(*area.child(left - 1)));
            f.app.frames(1);
            EXPECT_EQ(area.childCount(), left - 1);
            for (auto& e : area.children()) EXPECT_TRUE(Inside(e->worldBounds(), areaBounds));
        }
        f.app.advance(0.11);
        EXPECT_EQ(f.rowLabel(c.row), "5") << "the row is recounted without its effects";
    }
}

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "VeskBoardFixture.h"
#include "engine/Automation.h"

// However many effects lie in a row, each is drawn inside that row's effect area as a badge large enough for
// a finger, every one is accounted for on screen (its own badge, or the count on a shared one), and each can
// be tapped away.
namespace {

using F = VeskBoardFixture;
using K = VeskEffectKind;

constexpr float kFinger = 110;

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    constexpr float e = 0.01f;
    return inner.x >= outer.x - e && inner.y >= outer.y - e && inner.x + inner.w <= outer.x + outer.w + e &&
           inner.y + inner.h <= outer.y + outer.h + e;
}
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
bool Same(const engine::Rect& a, const engine::Rect& b) {
    constexpr float e = 0.01f;
    return std::abs(a.x - b.x) < e && std::abs(a.y - b.y) < e && std::abs(a.w - b.w) < e &&
           std::abs(a.h - b.h) < e;
}
std::string Str(const engine::Rect& r) {
    // Appended: g++ 12 warns falsely about "literal" + std::string in optimised builds.
    std::string out = "(";
    out.append(std::to_string(r.x)).append(", ").append(std::to_string(r.y)).append(", ");
    return out.append(std::to_string(r.w)).append(" x ").append(std::to_string(r.h)).append(")");
}

// The count plates shown over a row's effect area, as their texts, each checked to lie on a badge.
std::vector<std::string> Counts(F& f, int row, const std::vector<engine::Rect>& badges) {
    std::vector<std::string> out;
    engine::Object& counts = f.app.at(F::RowPath(row) + "/EffectCounts");
    for (auto& plate : counts.children()) {
        if (!plate->activeSelf()) continue;
        const engine::Rect r = plate->worldBounds();
        EXPECT_TRUE(
            std::any_of(badges.begin(), badges.end(), [&](const engine::Rect& b) { return Inside(r, b); }))
            << "a count at " << Str(r) << " lies on no badge";
        out.push_back(plate->Find("Text")->GetComponent<engine::Text>()->text);
    }
    std::sort(out.begin(), out.end());
    return out;
}

struct Case {
    const char* name;
    int row;
    std::vector<K> kinds;
    std::vector<std::string> counts;  // sorted
};

TEST(VeskEffectArea, EveryEffectIsAFingerSizedBadgeInsideItsAreaCountedAndTapsAway) {
    const std::vector<Case> cases = {
        {"one badge each", 4, {K::Frost, K::Rozbresk, K::Lezak, K::Yrden}, {}},
        {"equal kinds share a badge", 1, {K::Yrden, K::Hrom, K::Yrden, K::Yrden}, {"3"}},
        // More kinds than the area has places (four in a row of the 9:16 screen): the last one takes the
        // rest.
        {"every kind",
         5,
         {K::Frost, K::Rozbresk, K::Lezak, K::Yrden, K::Hrom, K::KrvavyMesic, K::DablovaPecka},
         {"+3"}},
        {"twelve",
         1,
         {K::Frost, K::Rozbresk, K::Lezak, K::Rozbresk, K::Yrden, K::Hrom, K::KrvavyMesic, K::DablovaPecka,
          K::Yrden, K::Rozbresk, K::Yrden, K::Yrden},
         {"+6", "3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        F f;
        f.addCard(c.row, {5});
        for (K kind : c.kinds) f.addEffect(c.row, kind);
        f.score->updateCardsPoints();
        f.app.frames(1);

        engine::Object& area = *f.manager->effects[c.row];
        const engine::Rect areaBounds = area.worldBounds();
        std::vector<engine::Rect> badges;  // one per place
        for (auto& e : area.children()) {
            const engine::Rect r = e->worldBounds();
            EXPECT_TRUE(Inside(r, areaBounds)) << "effect at " << Str(r) << ", area " << Str(areaBounds);
            EXPECT_GE(r.w, kFinger - 0.01f);
            EXPECT_GE(r.h, kFinger - 0.01f);
            auto same =
                std::find_if(badges.begin(), badges.end(), [&](const engine::Rect& b) { return Same(b, r); });
            if (same != badges.end()) continue;
            for (const engine::Rect& b : badges) EXPECT_FALSE(Overlap(r, b)) << Str(r) << " over " << Str(b);
            badges.push_back(r);
        }
        EXPECT_EQ(Counts(f, c.row, badges), c.counts);

        // The last effect is always on top of its badge: each one in turn takes a tap (the driver fails on a
        // covered or missing target), and what is left stays inside and counted.
        for (size_t left = c.kinds.size(); left > 0; --left) {
            f.app.tap(engine::PathOf(*area.child(left - 1)));
            f.app.frames(1);
            ASSERT_EQ(area.childCount(), left - 1);
            for (auto& e : area.children()) EXPECT_TRUE(Inside(e->worldBounds(), areaBounds));
        }
        EXPECT_TRUE(Counts(f, c.row, {}).empty()) << "no count is left without its effects";
        f.app.advance(0.11);
        EXPECT_EQ(f.rowLabel(c.row), "5") << "the row is recounted without its effects";
    }
}

}  // namespace

#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "design/kit/Widgets.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Text.h"

// Checks over the cards of either board, through their screen trees.
namespace card_checks {

inline bool Overlap(engine::Rect a, engine::Rect b) {
    constexpr float kTouch = 0.01f;  // rectangles that only touch do not cover each other
    return a.x + kTouch < b.x + b.w && b.x + kTouch < a.x + a.w && a.y + kTouch < b.y + b.h &&
           b.y + kTouch < a.y + a.h;
}

inline bool Inside(engine::Rect inner, engine::Rect outer) {
    constexpr float kSlack = 0.01f;
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.w <= outer.x + outer.w + kSlack && inner.y + inner.h <= outer.y + outer.h + kSlack;
}

inline std::string PathOf(const engine::Object& o, const engine::Object& top) {
    std::string path = o.name();
    for (const engine::Object* p = o.parent(); p && p != &top; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

// Every object under `o` (o included), shown or not.
inline void Walk(engine::Object& o, const std::function<void(engine::Object&)>& visit) {
    visit(o);
    for (auto& c : o.children()) Walk(*c, visit);
}

using Exempt = std::function<bool(const engine::Object& part)>;

// The shown parts of a card that a player reads: its texts and the markers that carry them.
inline std::vector<engine::Object*> ReadParts(engine::Object& card, const Exempt& exempt) {
    std::vector<engine::Object*> out;
    Walk(card, [&](engine::Object& o) {
        if (&o != &card && o.activeInHierarchy() && o.GetComponent<engine::Text>() && !(exempt && exempt(o)))
            out.push_back(&o);
    });
    return out;
}

// A row's cards lie in order, later ones on top: no card may cover what an earlier card shows to be read
// (but the parts `exempt` names), and the cards stay inside their row.
inline void ExpectRowLegible(engine::Object& row, const std::string& what, const Exempt& exempt = {}) {
    const engine::Rect rowRect = row.worldBounds();
    std::vector<engine::Object*> cards;
    for (auto& c : row.children()) cards.push_back(c.get());
    for (size_t i = 0; i < cards.size(); ++i) {
        EXPECT_TRUE(Inside(cards[i]->worldBounds(), rowRect))
            << what << ": card " << i << " runs out of its row";
        for (engine::Object* part : ReadParts(*cards[i], exempt))
            for (size_t j = i + 1; j < cards.size(); ++j)
                if (Overlap(part->worldBounds(), cards[j]->worldBounds())) {
                    ADD_FAILURE() << what << ": card " << j << " covers " << PathOf(*part, *cards[i])
                                  << " of card " << i;
                    return;
                }
    }
}

// A row filled with as many cards as it holds at full size and `beyond` more (which draw them smaller).
struct RowCase {
    const char* name;
    int row;
    int beyond;
    friend void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }
};
inline std::string RowCaseName(const ::testing::TestParamInfo<RowCase>& info) {
    return info.param.name;
}

// How many cards of `cardWidth` the row holds at full size, each `minStride` after the one before.
inline int FullSizeCount(engine::Object& row, float cardWidth) {
    const float stride = row.layoutGroup()->minStride;
    return static_cast<int>((row.layoutSize().x - cardWidth) / stride) + 1;
}

// The full row is legible, and its cards are drawn smaller exactly when they do not fit at full size.
inline void ExpectFullRow(engine::Object& row, const RowCase& c, const Exempt& exempt = {}) {
    ExpectRowLegible(row, c.name, exempt);
    for (auto& card : row.children()) EXPECT_EQ(card->localScale().x<1, c.beyond> 0) << c.name;
}

// The bar that marks a number to be read from one side only, when the label shows it.
inline engine::Object* ShownBar(const engine::Text& label) {
    engine::Object* bar = label.object().FindChild("TurnMark");
    return bar && bar->activeInHierarchy() && bar->image()->color.get().a > 0 ? bar : nullptr;
}
inline bool Barred(const engine::Text& label) {
    return ShownBar(label) != nullptr;
}

// No text of a template's tree (shown or hidden) is smaller than a player can read, and every part of
// it that is drawn lies inside the object itself, so nothing is cut off at its edge.
inline void ExpectReadableAndWhole(engine::Object& object, const std::string& what) {
    const engine::Rect outer = object.worldBounds();
    Walk(object, [&](engine::Object& o) {
        if (auto* t = o.GetComponent<engine::Text>()) {
            EXPECT_GE(t->fontSize, kit::kMinReadableFont)
                << what << ": " << PathOf(o, object) << " \"" << t->text.get() << "\"";
        }
        if (o.activeInHierarchy() && (o.GetComponent<engine::Text>() || o.image())) {
            EXPECT_TRUE(Inside(o.worldBounds(), outer)) << what << ": " << PathOf(o, object) << " sticks out";
        }
    });
}

}  // namespace card_checks

/*
 * Checks a running scene against rules that must hold whatever was clicked, and returns the first
 * broken one as text, or an empty string when all hold. The helpers look up objects by path and
 * read what the user would see: numbers in labels, shown areas and label positions, besides the
 * match state. Each failure text starts with its kind and a colon; FailureKind relies on that to
 * group failures, so a new check has to keep the form.
 */
#include "reliability/monkey/Invariants.h"

#include <charconv>
#include <string_view>

#include "board_variant/VeskManager.h"
#include "common/Konstanty.h"
#include "engine/Automation.h"
#include "engine/EventSystem.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Text.h"

namespace {

using engine::Object;

// The whole text has to be one number in range: "-3" passes, while "", "12 " and "+3" fail. A null
// label gives false too, so callers can pass the result of Find straight in.
bool ReadInt(const Object* label, long& value) {
    auto* text = label ? label->GetComponent<engine::Text>() : nullptr;
    if (!text) return false;
    const std::string& s = text->text;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    return ec == std::errc() && end == s.data() + s.size();
}

// Both boards: a player's total reads the sum of his three row totals.
std::string CheckTotals(Object& root) {
    for (const char* board : {"Pages/Vesk", "Pages/Kardel"}) {
        for (int player = 1; player <= 2; ++player) {
            std::string half = std::string(board) + "/Player" + std::to_string(player) + "Rows/Row";
            long sum = 0;
            // Rows are numbered through both players: player 1 has rows 0 to 2, player 2 has rows
            // 3 to 5.
            for (int row = (player - 1) * 3; row < player * 3; ++row) {
                std::string path = half + std::to_string(row) + "/Total/Value";
                long value = 0;
                if (!ReadInt(root.Find(path), value)) return "totals: no number at " + path;
                sum += value;
            }
            std::string path =
                std::string(board) + "/CenterPanel/Player" + std::to_string(player) + "Sum/Sum";
            long total = 0;
            if (!ReadInt(root.Find(path), total)) return "totals: no number at " + path;
            if (total != sum)
                return "totals: " + path + " reads " + std::to_string(total) + ", its rows add up to " +
                       std::to_string(sum);
        }
    }
    return "";
}

// Drop and move areas belong to a drag: none is left shown once the pointer is up.
std::string CheckAreas(Object& root) {
    for (const char* board : {"Pages/Vesk", "Pages/Kardel"}) {
        for (int row = 0; row < 6; ++row) {
            std::string rowPath = std::string(board) + (row < 3 ? "/Player1Rows/Row" : "/Player2Rows/Row") +
                                  std::to_string(row);
            for (const char* area : {"/DropArea", "/MoveArea"}) {
                Object* o = root.Find(rowPath + area);
                // An area that does not exist is passed over, unlike a missing total, which is a
                // failure.
                if (o && o->activeSelf()) return "areas: " + rowPath + area + " is shown after the drag";
            }
        }
    }
    return "";
}

std::string CheckMatchState() {
    auto* manager = VeskManager::instance;
    if (!manager) return "state: no variant match controller";
    int state = static_cast<int>(manager->ActualGameState());
    // The report that a record was sent starts the next match at once; it is never a state of its own.
    if (state < static_cast<int>(Konstanty::GameState::COIN_FLIP) ||
        state > static_cast<int>(Konstanty::GameState::THIRD_ROUND))
        return "state: the variant match is in state " + std::to_string(state);
    return "";
}

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    constexpr float slack = 1;
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.x + inner.w <= outer.x + outer.w + slack && inner.y + inner.h <= outer.y + outer.h + slack;
}

// A shown label with text lies inside its page; scrolled content is clipped by its mask and not judged.
std::string CheckLabels(const Object& o, const engine::Rect& page) {
    for (auto& child : o.children()) {
        const Object& c = *child;
        // Skipping here leaves out the object's whole subtree, so labels below a hidden parent or
        // inside a scroll view are not looked at.
        if (!c.activeSelf() || c.scrollView()) continue;
        if (auto* text = c.GetComponent<engine::Text>(); text && !text->text.empty()) {
            engine::Rect r = c.worldBounds();
            // A label without width or height covers nothing and is not judged.
            if (r.w > 0 && r.h > 0 && !Inside(r, page))
                return "labels: " + engine::PathOf(c) + " lies outside its page";
        }
        // The page's rectangle is handed down unchanged, so a deeply nested label is measured
        // against the page and not against its parent.
        if (std::string e = CheckLabels(c, page); !e.empty()) return e;
    }
    return "";
}

std::string CheckPages(Object& root) {
    Object* pages = root.Find("Pages");
    if (!pages) return "labels: no pages";
    // Only shown pages are judged, each against its own bounds.
    for (auto& page : pages->children())
        if (page->activeSelf())
            if (std::string e = CheckLabels(*page, page->worldBounds()); !e.empty()) return e;
    return "";
}

}  // namespace

std::string CheckInvariants(engine::Scene& scene) {
    Object& root = scene.root();
    // All three checks run before the loop looks at the first result, so their order only decides
    // which failure is reported when several rules are broken.
    for (std::string e : {CheckTotals(root), CheckMatchState(), CheckPages(root)})
        if (!e.empty()) return e;
    // While the pointer is down a drag may be going on and its areas are shown rightly, so this
    // check waits for the release.
    if (!scene.events().pressed())
        if (std::string e = CheckAreas(root); !e.empty()) return e;
    return "";
}

// "areas: Pages/Vesk/..." gives "areas". Text without a colon comes back whole, because find then
// returns npos, and an empty string stays empty.
std::string FailureKind(const std::string& failure) {
    return failure.substr(0, failure.find(':'));
}

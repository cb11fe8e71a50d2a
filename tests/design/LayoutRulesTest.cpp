#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "board_classic/CardController.h"
#include "board_classic/KardelManager.h"
#include "board_variant/CardControllerVesk.h"
#include "board_variant/VeskManager.h"
#include "design/AppDesign.h"
#include "design/board_variant/VeskTemplates.h"
#include "design/shell/ShellDesign.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Pictures.h"
#include "engine/Text.h"
#include "shell/MenuManager.h"
#include "shell/NastaveniManager.h"
#include "support/LayoutRules.h"
#include "support/TestApp.h"

// The rules every screen keeps, checked over the whole app design through its tree at three screen shapes:
// every page as its menu button opens it, its sub-menu, and every panel of the page shown in turn, each on
// every background that the settings offer.
namespace {

using layout_rules::Rule;

struct Shape {
    const char* name;
    engine::Vec2 size;
};
void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.name;
}
const Shape kShapes[] = {{"9x16", {1080, 1920}}, {"9x20", {1080, 2400}}, {"3x4", {1080, 1440}}};

// Breaks of the rules that today's design still has, each waiting for its fix in the folder of the page it
// belongs to. An entry matches an object path exactly, or every path that starts with it when it ends in
// '*'. Remove an entry when its fix lands; the test names the entries that matched nothing.
struct Known {
    Rule rule;
    std::string path;
    std::string why;
    std::string shape = "";  // only at this shape; empty: at every shape
};
const std::vector<Known> kKnown = {
    // The boards: their totals, and what a 3:4 screen leaves the six rows and the panels over them.
    {Rule::TextFit, "Pages/*/Player*Rows/Row*/Total/Value",
     "a three-digit row total is wider than its plate at 64: the renderer draws it smaller to fit"},
    {Rule::TapSize, "Pages/*/Player*Rows/Row*/Cards/Card*",
     "six rows in a 1290-tall page leave a row 147 tall: a full row's cards shrink to about 70 x 135", "3x4"},
    // The cards: numbers and marks on the card face.
    // The classic card's ends in its 211-unit height: the check counts a text's whole line (31 units at 26,
    // 42 at 36) where the single glyphs and digits drawn there stand about 19 and 27 tall.
    {Rule::TextFit, "Pages/Kardel/Player*Rows/Row*/Cards/Card*/*/Markers/*/Text",
     "26-unit markers in 22-tall cells (glyphs about 19 tall)"},
    {Rule::TextFit, "Pages/Kardel/Player*Rows/Row*/Cards/Card*/*/Power", "36-unit strength in a 34-tall box"},
    {Rule::TextFit, "Pages/Kardel/Player*Rows/Row*/Cards/Card*/Base/Flags/*/Text",
     "26-unit flag glyphs in 26-tall cells, on the shrunk cards of a short row", "3x4"},
    {Rule::TextOverlap, "Pages/Kardel/Player*Rows/Row*/Cards/Card*/*/Markers/*/Text",
     "the marker's and the strength's whole lines touch; their glyphs do not"},
    // The palette fixes the nick field's placeholder at half-transparent grey: 2.9:1 on the white field. The
    // prompt above the field says what to type.
    {Rule::Contrast, "Pages/Turnaj/EnterPlayerName/NameInput/Placeholder", "PLACEHOLDER_DEFAULT is fixed"},
};

// '*' stands for any run of characters, '/' included.
bool Glob(std::string_view pattern, std::string_view text) {
    if (pattern.empty()) return text.empty();
    if (pattern[0] == '*')
        return Glob(pattern.substr(1), text) || (!text.empty() && Glob(pattern, text.substr(1)));
    return !text.empty() && pattern[0] == text[0] && Glob(pattern.substr(1), text.substr(1));
}

// The path with its numbers as '*' and without sibling indices (Row4 is Row*, Card[2] is Card): every card
// of every row is one entry.
std::string Family(const std::string& path) {
    std::string out;
    for (size_t i = 0; i < path.size(); ++i) {
        if (path[i] == '[') {
            while (i < path.size() && path[i] != ']') ++i;  // Card[2] is a Card
        } else if (std::isdigit(static_cast<unsigned char>(path[i]))) {
            if (out.empty() || out.back() != '*') out += '*';
        } else {
            out += path[i];
        }
    }
    return out;
}

// A panel that a page shows over itself: an object the page keeps hidden, large enough to hold controls.
bool IsPanel(engine::Object& o) {
    if (o.activeSelf()) return false;
    auto* image = o.image();
    engine::Rect r = o.worldBounds();
    return image && r.w >= 400 && r.h >= 300;
}

// A full row of eight cards in every row with mixed flags, and effects on several rows: the busiest board.
void FillVeskBoard(VeskManager& board) {
    for (int r = 0; r < 6; ++r)
        for (int i = 0; i < 8; ++i) {
            int k = r * 8 + i;
            Konstanty::CardVesk c(1 + (k * 5) % 12, 0, k % 5 == 0 ? 2 : 0, k % 11 == 0, k % 3 == 0,
                                  k % 17 == 4, k % 7 == 1, k % 6 == 2, k % 13 == 5, k % 9 == 3);
            engine::Instantiate(board.cardPrefab, *board.rows[r])
                .GetComponent<CardControllerVesk>()
                ->SetCard(c);
        }
    const std::pair<int, VeskEffectKind> effects[] = {
        {0, VeskEffectKind::Frost},      {3, VeskEffectKind::Frost}, {1, VeskEffectKind::Lezak},
        {2, VeskEffectKind::Yrden},      {4, VeskEffectKind::Hrom},  {4, VeskEffectKind::Rozbresk},
        {5, VeskEffectKind::KrvavyMesic}};
    for (auto [row, kind] : effects) engine::Instantiate(VeskEffectTemplate(kind), *board.effects[row]);
    board.updateCardsPointsFromAnotherScript();
}

void FillKardelBoard(KardelManager& board) {
    for (int r = 0; r < 6; ++r)
        for (int i = 0; i < 8; ++i) {
            int k = r * 8 + i;
            auto& c = *engine::Instantiate(board.cardPrefab, *board.rows[r]).GetComponent<CardController>();
            c.basePower = 1 + (k * 5) % 12;
            c.isHero = k % 11 == 0;
            c.isHand = k % 3 == 0;
            c.isHorn = k % 17 == 4;
            c.isPlus = k % 7 == 1;
            c.setLook(r < 3 ? 1 : 2);
        }
    engine::Instantiate(board.freezePrefab, *board.effects[0]);
    engine::Instantiate(board.freezePrefab, *board.effects[3]);
    engine::Instantiate(board.hornPrefab, *board.effects[1]);
    board.updateCardsPointsFromAnotherScript();
}

// The boards as a match brings them, step by step through the players' own gestures where they have one.
// What a step may do: tap as a player does, let time pass.
struct Player {
    std::function<void(const char*)> tap;
    std::function<void(double)> advance;
};
struct Step {
    const char* screen;
    std::function<void(Player&)> act;
};
const Step kMatch[] = {
    {"Vesk after the toss",
     [](Player& a) {
         a.tap("MenuBar/BtnVesk");
         a.tap("Pages/Vesk/CoinPanel");
         a.advance(6);
         a.tap("Pages/Vesk/CoinPanel");
         a.advance(1);
     }},
    {"Vesk full board",
     [](Player& a) {
         FillVeskBoard(*VeskManager::instance);
         a.advance(1);
     }},
    {"Vesk tray over the full board", [](Player& a) { a.tap("Pages/Vesk/BtnEfekty"); }},
    {"Vesk timed match countdown",
     [](Player& a) {
         a.tap("Pages/Vesk/EffectsTray/Zavrit");
         a.tap("MenuBar/BtnVesk");
         a.tap("NabidkaVesk/BtnNovaCasovanaHra");
         a.advance(1);
         a.tap("Pages/Vesk/CoinPanel");
         a.advance(6);
         a.tap("Pages/Vesk/CoinPanel");
         a.advance(1.5);
     }},
    {"Vesk running clock",
     [](Player& a) {
         a.tap("Pages/Vesk/CountdownPanel/Box/BtnDone");
         a.advance(1);
         a.tap("Pages/Vesk/CenterPanel/ClockArea/ChessClock");
         a.advance(4);
     }},
    {"Kardel after the toss",
     [](Player& a) {
         a.tap("MenuBar/BtnKardel");
         a.tap("Pages/Kardel/CoinPanel");
         a.advance(6);
         a.tap("Pages/Kardel/CoinPanel");
         a.advance(1);
     }},
    {"Kardel full board",
     [](Player& a) {
         FillKardelBoard(*KardelManager::instance);
         a.advance(1);
     }},
};

// The checker on screens of one or two objects, each built to break one rule, or to come close.
struct CheckerCase {
    const char* name;
    std::function<void(engine::Object& screen)> build;
    std::set<Rule> breaks;
};

engine::Object& Box(engine::Object& parent, const char* name, engine::Rect r, engine::Color colour) {
    auto& o = parent.CreateChild(name);
    o.SetAnchors({0, 0}, {0, 0});
    o.SetPivot({0, 0});
    o.SetLocalPosition({r.x, r.y, 0});
    o.SetSize({r.w, r.h});
    o.AddComponent<engine::Image>(colour);
    return o;
}
engine::Text& Words(engine::Object& parent, const char* name, engine::Rect r, std::string text,
                    engine::Color colour = {0, 0, 0, 1}) {
    auto& o = Box(parent, name, r, {0, 0, 0, 0});
    return o.AddComponent<engine::Text>(std::move(text), 48, colour);
}

const CheckerCase kCheckerCases[] = {
    {"SmallButton",
     [](engine::Object& s) {
         Box(s, "B", {100, 100, 100, 100}, {0, 0, 0, 1}).AddComponent<engine::Button>();
     },
     {Rule::TapSize}},
    {"FingerSizedButton",
     [](engine::Object& s) {
         Box(s, "B", {100, 100, 120, 110}, {0, 0, 0, 1}).AddComponent<engine::Button>();
     },
     {}},
    {"WordWiderThanItsLabel",
     [](engine::Object& s) {
         Words(s, "T", {100, 100, 200, 80}, "Nejdelšíslovo");
     },
     {Rule::TextFit}},
    {"TwoLinesInAOneLineLabel",
     [](engine::Object& s) {
         Words(s, "T", {100, 100, 200, 60}, "jedna dva tři");
     },
     {Rule::TextFit}},
    {"OneLineThatFits",
     [](engine::Object& s) {
         Words(s, "T", {100, 100, 400, 60}, "jedna dva");
     },
     {}},
    {"TwoTextsOnOnePlace",
     [](engine::Object& s) {
         Words(s, "A", {100, 100, 400, 60}, "první");
         Words(s, "B", {100, 100, 400, 60}, "druhý");
     },
     {Rule::TextOverlap}},
    {"APanelBetweenTwoTexts",
     [](engine::Object& s) {
         Words(s, "A", {100, 100, 400, 60}, "první");
         Box(s, "Panel", {0, 0, 1080, 1000}, {1, 1, 1, 1});
         Words(s, "B", {100, 100, 400, 60}, "druhý");
     },
     {}},
    {"GreyOnWhite",
     [](engine::Object& s) {
         Words(s, "T", {100, 100, 400, 60}, "šedá", {0.6f, 0.6f, 0.6f, 1});
     },
     {Rule::Contrast}},
    {"WhiteOnADarkVeilOverWhite",
     [](engine::Object& s) {
         Box(s, "Veil", {0, 0, 1080, 400}, {0, 0, 0, 0.85f});
         Words(s, "T", {100, 100, 400, 60}, "bílá", {1, 1, 1, 1});
     },
     {}},
    {"WhiteOnAThinVeilOverWhite",
     [](engine::Object& s) {
         Box(s, "Veil", {0, 0, 1080, 400}, {0, 0, 0, 0.3f});
         Words(s, "T", {100, 100, 400, 60}, "bílá", {1, 1, 1, 1});
     },
     {Rule::Contrast}},
    {"BlackOnALightPicture",
     [](engine::Object& s) {
         Box(s, "Back", {0, 0, 1080, 1920}, {1, 1, 1, 1}).GetComponent<engine::Image>()->picture =
             "test/light";
         Words(s, "T", {100, 100, 400, 60}, "černá");
     },
     {}},
    {"BlackOnADarkPicture",
     [](engine::Object& s) {
         Box(s, "Back", {0, 0, 1080, 1920}, {1, 1, 1, 1}).GetComponent<engine::Image>()->picture =
             "test/dark";
         Words(s, "T", {100, 100, 400, 60}, "černá");
     },
     {Rule::Contrast}},
    {"PastTheScreensEdge",
     [](engine::Object& s) {
         Words(s, "T", {900, 100, 400, 60}, "okraj");
     },
     {Rule::Outside}},
};

engine::Picture Plain(std::uint8_t level) {
    engine::Picture p;
    p.width = p.height = 4;
    p.rgba.assign(64, level);
    for (size_t i = 3; i < p.rgba.size(); i += 4) p.rgba[i] = 255;
    return p;
}

void PrintTo(const CheckerCase& c, std::ostream* out) {
    *out << c.name;
}

class LayoutRulesCheckerTest : public ::testing::TestWithParam<CheckerCase> {};

TEST_P(LayoutRulesCheckerTest, FindsWhatBreaksARule) {
    engine::PictureLibrary::Register("test/light", [] { return Plain(240); });
    engine::PictureLibrary::Register("test/dark", [] { return Plain(40); });
    TestApp app;
    auto& screen = app.root().CreateChild("Screen");
    screen.Stretch();
    Box(screen, "Paper", {0, 0, 1080, 1920}, {1, 1, 1, 1});  // black text reads on it
    GetParam().build(screen);
    app.frames(1);
    layout_rules::Checker checker;
    std::set<Rule> found;
    std::string all;
    for (auto& v : checker.Check(app.root())) {
        found.insert(v.rule);
        all += std::string(layout_rules::RuleName(v.rule)) + " " + v.path + ": " + v.detail + "\n";
    }
    EXPECT_EQ(found, GetParam().breaks) << all;
}

INSTANTIATE_TEST_SUITE_P(Screens, LayoutRulesCheckerTest, ::testing::ValuesIn(kCheckerCases),
                         [](const auto& info) { return std::string(info.param.name); });

class LayoutRulesTest : public ::testing::TestWithParam<Shape> {
  protected:
    void SetUp() override {
        app.scene.SetReferenceSize(GetParam().size);
        AppConfig config;
        config.dataDir = app.dataDir();
        BuildAppDesign(app.scene, config);
        app.frames(2);
        ASSERT_NE(MenuManager::instance, nullptr);
        ASSERT_NE(NastaveniManager::instance, nullptr);
        backgrounds = static_cast<int>(ShellBackgrounds().size());
    }

    // Every rule on the screen as it is, on each background.
    void CheckScreen(const std::string& screen) {
        auto& settings = *NastaveniManager::instance;
        for (int b = 0; b < backgrounds; ++b) {
            settings.backgroundSlider->SetValue(static_cast<float>(b));
            app.frames(1);
            for (auto& v : checker.Check(app.root(), &app.at("Pages"))) {
                if (b > 0 && v.rule != Rule::Contrast) continue;  // the same on every background
                auto& entry = found[{v.rule, v.path}];
                if (entry.detail.empty()) entry.detail = v.detail;
                entry.screens.insert(screen + (v.rule == Rule::Contrast ? " bg " + std::to_string(b) : ""));
            }
        }
        settings.backgroundSlider->SetValue(0);
        ++screens;
    }

    // A player's tap. A control that the finger cannot reach (covered, off the screen) breaks a rule of its
    // own; the walk goes on through the control's handler.
    void Tap(const char* path, const std::string& screen) {
        engine::Vec2 at;
        std::string why = app.driver.TouchPoint(path, at);
        if (why.empty()) {
            app.tap(path);
            return;
        }
        auto& entry = found[{Rule::Reach, path}];
        entry.detail = why;
        entry.screens.insert(screen);
        engine::PointerEvent press;
        for (auto& c : app.at(path).components())
            if (c->Handles(engine::PointerKind::Tap)) c->OnTap(press);
        app.frames(1);
    }

    // Shows each hidden panel inside `within` in turn, with the panels inside it.
    void CheckPanels(engine::Object& within, const std::string& screen, int depth = 0) {
        std::vector<engine::Ref<engine::Object>> panels;
        within.Visit([&](engine::Object& o) {
            if (&o == &within || !IsPanel(o)) return;
            for (engine::Object* p = o.parent(); p && p != &within; p = p->parent())
                if (!p->activeSelf()) return;  // inside another hidden panel: visited with it
            panels.emplace_back(&o);
        });
        for (auto& ref : panels) {
            if (!ref) continue;
            ref->SetActive(true);
            app.frames(1);
            std::string name = screen + " > " + ref->name();
            CheckScreen(name);
            if (depth < 2) CheckPanels(*ref, name, depth + 1);
            if (ref) ref->SetActive(false);
            app.frames(1);
        }
    }

    // An entry that no shape meets any more is named, to be removed.
    static void TearDownTestSuite() {
        for (size_t k = 0; k < kKnown.size(); ++k)
            if (!usedAtAnyShape.count(k))
                std::cout << "known break no longer seen: " << layout_rules::RuleName(kKnown[k].rule) << " "
                          << kKnown[k].path << '\n';
    }
    static inline std::set<size_t> usedAtAnyShape;

    TestApp app;
    layout_rules::Checker checker;
    int backgrounds = 0;
    int screens = 0;
    struct Entry {
        std::string detail;
        std::set<std::string> screens;
    };
    std::map<std::pair<Rule, std::string>, Entry> found;
};

TEST_P(LayoutRulesTest, EveryScreenKeepsTheRules) {
    auto& menu = *MenuManager::instance;
    for (size_t p = 0; p < std::size(kPageNames); ++p) {
        auto page = static_cast<MenuManager::Pages>(p);
        menu.hideNabidky();
        menu.BtnChangePage(page);
        app.frames(2);
        std::string name = kPageNames[p];
        CheckScreen(name);
        menu.showNabidka(page);
        app.frames(1);
        if (engine::Object* sub = menu.getPage(page).nabidkaGO.get(); sub && sub->activeInHierarchy())
            CheckScreen(name + " menu");
        menu.hideNabidky();
        app.frames(1);
        CheckPanels(*menu.getPage(page).pageGO, name);
    }
    for (const Step& step : kMatch) {
        Player player{[&](const char* path) { Tap(path, step.screen); }, [&](double s) { app.advance(s); }};
        step.act(player);
        CheckScreen(step.screen);
    }
    EXPECT_GT(screens, 9);

    std::set<size_t> used;
    struct Unexpected {
        std::string path, detail, screen;
        int count = 0;
    };
    std::map<std::pair<Rule, std::string>, Unexpected> unexpected;  // by family
    for (auto& [key, entry] : found) {
        auto [rule, path] = key;
        bool known = false;
        for (size_t k = 0; k < kKnown.size(); ++k)
            if (kKnown[k].rule == rule && Glob(kKnown[k].path, path) &&
                (kKnown[k].shape.empty() || kKnown[k].shape == GetParam().name))
                known = true, used.insert(k);
        if (known) continue;
        auto& u = unexpected[{rule, Family(path)}];
        if (u.count++ == 0) u = {path, entry.detail, *entry.screens.begin(), 1};
    }
    std::string list;
    for (auto& [key, u] : unexpected)
        list += std::string("  ") + layout_rules::RuleName(key.first) + " " + key.second + " (" +
                std::to_string(u.count) + "x, e.g. " + u.path + ": " + u.detail + ", on " + u.screen + ")\n";
    EXPECT_TRUE(list.empty()) << "at " << GetParam().name << ":\n" << list;
    usedAtAnyShape.insert(used.begin(), used.end());
}

INSTANTIATE_TEST_SUITE_P(Shapes, LayoutRulesTest, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

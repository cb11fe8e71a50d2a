#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FullAppFixture.h"
#include "VeskBoardActionsTestFixture.h"
#include "board_variant/history/VeskHistory.h"
#include "design/kit/Widgets.h"
#include "engine/Button.h"

namespace {

using Kind = VeskManager::toDrop;

const std::string kControls = "Pages/Vesk/CenterPanel/HistoryControls/";
const std::string kList = "Pages/Vesk/HistoryPanel/Box/ListView/List";

void Drop(VeskActionsFixture& f, Kind kind, int row) {
    f.manager->SetDroppigObject(kind);
    f.manager->CreateNewObjectByDropping(row);
}

bool Enabled(VeskActionsFixture& f, const std::string& control) {
    return f.app.at(kControls + control).GetComponent<engine::Button>()->interactable;
}

std::vector<std::string> Lines(VeskActionsFixture& f) {
    std::vector<std::string> out;
    for (auto& entry : f.app.at(kList).children())
        out.push_back(entry->Find(kit::kCaptionChild)->GetComponent<engine::Text>()->text);
    return out;
}

TEST(VeskHistoryPanel, ControlsFollowWhatCanBeUndoneAndRedone) {
    VeskActionsFixture f;
    EXPECT_FALSE(Enabled(f, "BtnZpet"));
    EXPECT_FALSE(Enabled(f, "BtnZnovu"));
    Drop(f, Kind::YRDEN, 1);
    EXPECT_TRUE(Enabled(f, "BtnZpet"));
    EXPECT_FALSE(Enabled(f, "BtnZnovu"));
    f.app.tap(kControls + "BtnZpet");
    EXPECT_EQ(f.effectKinds(1).size(), 0u);
    EXPECT_FALSE(Enabled(f, "BtnZpet"));
    EXPECT_TRUE(Enabled(f, "BtnZnovu"));
    f.app.tap(kControls + "BtnZnovu");
    EXPECT_EQ(f.effectKinds(1), std::vector<Kind>{Kind::YRDEN});
    // A refused drop (a second row doubling) is no step.
    Drop(f, Kind::LEZAK, 2);
    Drop(f, Kind::LEZAK, 2);
    EXPECT_EQ(VeskHistory::instance->History().Steps().size(), 3u);

    for (const char* control : {"BtnZpet", "BtnZnovu", "BtnHistorie"}) {
        SCOPED_TRACE(control);
        engine::Rect r = f.app.at(kControls + control).worldBounds();
        EXPECT_GE(std::min(r.w, r.h), 110.0f) << "a finger's size";
    }
}

// The editor's own changes are dropped, and the change before it is undone as well.
TEST(VeskHistoryPanel, UndoWithTheEditorOpenClosesItWithoutApplying) {
    VeskActionsFixture f;
    f.addCard(3, {6});
    f.recount();
    VeskHistory::instance->EndRound();
    Drop(f, Kind::HROM, 3);
    f.app.frames(1);  // laid out
    f.app.tap(f.path(*f.card(3, 0)));
    ASSERT_TRUE(f.editorOpen());
    f.manager->cardEdit->setZakladniSila(5);
    f.app.tap("Pages/Vesk/CardEditPanel/BtnZpet");
    EXPECT_FALSE(f.editorOpen());
    EXPECT_EQ(f.card(3, 0)->BasePower(), 6) << "the edit is not applied";
    EXPECT_TRUE(f.effectKinds(3).empty()) << "the thunder is undone";
    EXPECT_EQ(f.rowLabel(3), "6");

    // A new card laid and undone while its editor is still open leaves nothing behind.
    Drop(f, Kind::CARD, 0);
    ASSERT_TRUE(f.editorOpen());
    f.app.tap("Pages/Vesk/CardEditPanel/BtnZpet");
    EXPECT_FALSE(f.editorOpen());
    EXPECT_EQ(f.cards(0), 0u);
}

TEST(VeskHistoryPanel, ListsNewestOnTopAndATapReturnsToThatPoint) {
    VeskActionsFixture f;
    f.addCard(0, {8});
    f.addCard(3, {8});
    f.recount();
    VeskHistory::instance->EndRound();
    Drop(f, Kind::FRFORA, 0);
    Drop(f, Kind::SEZEHNUTI, 0);
    f.app.advance(0.3);
    Drop(f, Kind::YRDEN, 4);
    f.app.tap(kControls + "BtnHistorie");
    ASSERT_TRUE(f.app.at("Pages/Vesk/HistoryPanel").activeSelf());
    EXPECT_EQ(Lines(f), (std::vector<std::string>{"Yrden → řada 5", "Sežehnutí: 2 karty",
                                                  "Počasí na řadu 1 a 4", "Začátek kola"}));

    // Back to the point after the weather: both cards again, frozen to 1.
    f.app.tap(kList + "/Entry1");
    f.app.advance(0.3);
    EXPECT_EQ(f.cards(0), 1u);
    EXPECT_EQ(f.cards(3), 1u);
    EXPECT_TRUE(f.effectKinds(3) == std::vector<Kind>{Kind::FRFORA});
    EXPECT_TRUE(f.effectKinds(4).empty());
    EXPECT_EQ(f.labels(), (std::vector<std::string>{"1", "0", "0", "1", "0", "0", "1", "1"}));
    EXPECT_EQ(VeskHistory::instance->History().Cursor(), 1u);
    EXPECT_EQ(Lines(f).size(), 4u) << "the later steps stay until something new is done";

    // Turned for player 2 and back; closed.
    f.app.tap("Pages/Vesk/HistoryPanel/Box/BtnOtocit");
    EXPECT_NEAR(f.app.at("Pages/Vesk/HistoryPanel").localRotation().z, 180.0f, 0.01);
    f.app.tap("Pages/Vesk/HistoryPanel/Box/BtnZavrit");
    EXPECT_FALSE(f.app.at("Pages/Vesk/HistoryPanel").activeSelf());

    // A new change from there drops the steps that came after it.
    Drop(f, Kind::ROZBRESK, 2);
    EXPECT_EQ(VeskHistory::instance->History().Steps().size(), 3u);
    EXPECT_EQ(VeskHistory::instance->History().Steps().back().text, "Rozbřesk → řada 3");
}

// On the shortest screen (3:4, a 1290-tall page) a long round's list scrolls inside the panel, and the panel
// with its controls stays on the page: the oldest line is reached by scrolling, not cut off under the menu
// bar.
TEST(VeskHistoryPanel, OnTheShortestScreenTheListScrollsAndTheControlsStayOnThePage) {
    VeskActionsFixture f;
    f.app.scene.SetReferenceSize({1080, 1440});
    for (int i = 0; i < 16; ++i) {
        Drop(f, Kind::CARD, i % 6);
        f.manager->CloseEdit();
    }
    f.app.tap(kControls + "BtnHistorie");
    const std::string panel = "Pages/Vesk/HistoryPanel/Box";
    const engine::Rect page = f.app.at("Pages/Vesk").worldBounds();
    ASSERT_NEAR(page.h, 1290, 0.5f);
    for (const char* part : {"", "/Title", "/ListView", "/BtnOtocit", "/BtnZavrit"}) {
        SCOPED_TRACE(part);
        const engine::Rect r = f.app.at(panel + part).worldBounds();
        EXPECT_GE(r.y, page.y);
        EXPECT_LE(r.y + r.h, page.y + page.h);
    }

    const std::string oldest = kList + "/Entry0";
    const engine::Rect view = f.app.at(panel + "/ListView").worldBounds();
    engine::Vec2 at;
    EXPECT_NE(f.app.driver.TouchPoint(oldest, at), "") << "the oldest line starts below the list's end";
    const engine::Vec2 start{view.x + view.w / 2, view.y + view.h - 40};
    f.app.pointerDown(start);
    for (float up = 100; up <= 2000; up += 100) {
        f.app.pointerMove({start.x, start.y - up});
        f.app.frames(1);
    }
    f.app.pointerUp({start.x, start.y - 2000});
    f.app.frames(2);
    ASSERT_EQ(f.app.driver.TouchPoint(oldest, at), "");
    f.app.tap(oldest);
    f.app.advance(0.3);
    for (int row = 0; row < 6; ++row) EXPECT_EQ(f.cards(row), 0u) << "back at the round's start";
}

TEST(VeskHistoryPanel, ANewRoundEndsTheHistory) {
    VeskActionsFixture f;
    Drop(f, Kind::CARD, 1);
    f.manager->CloseEdit();
    ASSERT_TRUE(VeskHistory::instance->History().CanUndo());
    f.manager->OnClickNewRound();
    f.app.advance(0.3);
    EXPECT_FALSE(VeskHistory::instance->History().CanUndo());
    EXPECT_FALSE(Enabled(f, "BtnZpet"));
    EXPECT_EQ(Lines(f), std::vector<std::string>{"Začátek kola"});
    EXPECT_EQ(f.cards(1), 0u);
}

}  // namespace

namespace {

// Frames with real time between them until the live-score server's latest request carries `body`.
bool LatestScoreIs(FullApp& m, const std::string& body) {
    for (int i = 0; i < 10; ++i) {
        m.WaitForLiveScore(m.liveScore.requestCount() + 1);
        auto r = m.liveScore.requests();
        if (!r.empty() && r.back().path == "/api/kardelka/score" && r.back().body == body) return true;
    }
    return false;
}

// An undone change reaches the live-score service like any other: the totals of the board it returns to.
TEST(VeskHistoryPanel, AnUndoPostsTheTotalsOfTheBoardItReturnsTo) {
    FullApp m;
    m.app.tap("MenuBar/BtnVesk");
    m.TossCoin();
    VeskManager& manager = *VeskManager::instance;
    manager.SetDroppigObject(Kind::CARD);
    manager.CreateNewObjectByDropping(0);
    manager.cardEdit->setZakladniSila(5);
    manager.CloseEdit();
    ASSERT_TRUE(LatestScoreIs(m, R"({"scoreA":5,"scoreB":0})"));
    const size_t before = m.liveScore.requestCount();
    m.app.tap(kControls + "BtnZpet");
    EXPECT_TRUE(LatestScoreIs(m, R"({"scoreA":0,"scoreB":0})"));
    EXPECT_GT(m.liveScore.requestCount(), before);
}

}  // namespace

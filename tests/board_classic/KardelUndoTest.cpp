#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "KardelBoardFixture.h"
#include "board_classic/history/KardelHistory.h"
#include "design/kit/Widgets.h"

namespace {

using F = KardelBoardFixture;
using Kind = KardelManager::toDrop;

// The board as a player sees and scores it: every card (base, strength, flags, look), every effect, every
// label.
std::string Board(F& f) {
    std::string out;
    for (int r = 0; r < 6; ++r) {
        out.append("row").append(std::to_string(r)).append(":");  // g++ 12's false -Wrestrict otherwise
        for (auto& child : f.parts.rows[r].cards->children()) {
            auto* c = child->GetComponent<CardController>();
            out.append(" ").append(std::to_string(c->basePower)).append("/").append(std::to_string(c->power));
            out.append(c->isHero ? "H" : "").append(c->isHand ? "B" : "").append(c->isHorn ? "R" : "");
            out.append(c->isPlus ? "P" : "").append(c->looks[1]->activeSelf() ? "@1" : "");
            out.append(c->looks[2]->activeSelf() ? "@2" : "");
        }
        out += " |";
        for (const auto& name : f.effectNames(r)) out.append(" ").append(name);
        out += "\n";
    }
    for (const auto& label : f.labels()) out += label + " ";
    return out;
}

// Something in most rows, weather on rows 3 and 6, a horn on row 5.
void Lay(F& f) {
    f.addCard(0, {8});
    f.addCard(0, {5, F::HAND});
    f.addCard(1, {9, F::HERO});
    f.addCard(2, {6});
    f.addCard(3, {7, F::PLUS});
    f.addCard(4, {4, F::HORN});
    f.addCard(5, {3});
    f.addEffect(2, KardelEffectKind::Rain);
    f.addEffect(5, KardelEffectKind::Rain);
    f.addEffect(4, KardelEffectKind::Horn);
    f.manager->updateCardsPoints();
    KardelHistory::instance->Record("Rozehráno");  // the effects above were laid past the board's actions
}

void Drop(F& f, Kind kind, int row) {
    f.manager->SetDroppigObject(kind);
    f.manager->CreateNewObjectByDropping(row);
}

struct ActionCase {
    const char* name;
    std::function<void(F&)> act;
    const char* line;  // the history panel's line for it
};

const ActionCase kActions[] = {
    {"NewCard", [](F& f) { Drop(f, Kind::card, 2); }, "Nová karta → řada 3"},
    {"WeatherRow1", [](F& f) { Drop(f, Kind::FrFoRa, 0); }, "Počasí na řadu 1 a 4"},
    {"WeatherRow5", [](F& f) { Drop(f, Kind::FrFoRa, 4); }, "Počasí na řadu 2 a 5"},
    {"Horn", [](F& f) { Drop(f, Kind::horn, 0); }, "Roh → řada 1"},
    {"ClearWeatherKeepsHorns", [](F& f) { Drop(f, Kind::sun, 1); }, "Jasno: 2 efekty"},
    {"EditorConfirm",
     [](F& f) {
         f.card(0, 1)->OpenEdit();
         f.parts.editor.card->basePower = 2;
         f.parts.editor.card->isHorn = true;
         f.manager->CloseEdit();
     },
     "Karta 2 upravena (řada 1)"},
    {"Delete",
     [](F& f) {
         f.card(3, 0)->OpenEdit();
         f.manager->DeleteCard();
     },
     "Karta 7 smazána z řady 4"},
    {"EffectTappedAway",
     [](F& f) { f.parts.rows[4].effects->child(0)->GetComponent<NewObjectInfo>()->DestroySelf(); },
     "Roh pryč z řady 5"},
    {"NewGame", [](F& f) { f.manager->newGame(); }, "Nová hra"},
};

class KardelUndo : public ::testing::TestWithParam<ActionCase> {};

// Each kind of change: undone, the board, its totals and labels are those before it; redone, those after.
TEST_P(KardelUndo, UndoAndRedoReturnExactly) {
    const ActionCase& c = GetParam();
    F f;
    Lay(f);
    f.app.advance(0.3);
    const std::string before = Board(f);
    KardelHistory& history = *KardelHistory::instance;
    const size_t prepared = history.History().Cursor();
    c.act(f);
    f.app.advance(0.3);  // the delayed recount of a removal
    ASSERT_EQ(history.History().Cursor(), prepared + 1) << "one step";
    EXPECT_EQ(history.History().Steps().back().text, c.line);
    const std::string after = Board(f);
    ASSERT_NE(before, after);

    history.Undo();
    f.app.advance(0.3);
    EXPECT_FALSE(f.editorOpen());
    EXPECT_EQ(Board(f), before);
    history.Redo();
    f.app.advance(0.3);
    EXPECT_EQ(Board(f), after);
    EXPECT_FALSE(history.History().CanRedo());
}

INSTANTIATE_TEST_SUITE_P(EveryChange, KardelUndo, ::testing::ValuesIn(kActions),
                         [](const auto& info) { return std::string(info.param.name); });

// A refused drop changes nothing and is no step: a second weather or horn on a row, a clear weather with no
// weather on the board, the editor closed unchanged.
TEST(KardelUndoSteps, ChangesThatLeaveTheBoardAsItWasAreNoSteps) {
    F f;
    Lay(f);
    KardelHistory& history = *KardelHistory::instance;
    Drop(f, Kind::FrFoRa, 2);
    Drop(f, Kind::FrFoRa, 5);
    Drop(f, Kind::horn, 4);
    f.card(0, 0)->OpenEdit();
    f.manager->CloseEdit();
    f.app.advance(0.3);
    const size_t steps = history.History().Steps().size();
    Drop(f, Kind::sun, 0);
    f.app.advance(0.3);
    Drop(f, Kind::sun, 0);
    f.app.advance(0.3);
    EXPECT_EQ(history.History().Steps().size(), steps + 1)
        << "only the first clear weather changed the board";
}

// An undo while the editor is open closes it without applying what was set in it, then undoes the last step.
TEST(KardelUndoSteps, UndoWithTheEditorOpenDropsTheEdit) {
    F f;
    Lay(f);
    const std::string before = Board(f);
    KardelHistory& history = *KardelHistory::instance;

    Drop(f, Kind::card, 1);  // the new card's editor opens
    ASSERT_TRUE(f.editorOpen());
    f.parts.editor.card->basePower = 10;
    f.app.tap(F::Editor("BtnZpet"));
    EXPECT_FALSE(f.editorOpen());
    EXPECT_EQ(Board(f), before) << "the new card is gone again";

    f.card(0, 0)->OpenEdit();
    f.parts.editor.card->basePower = 1;
    history.Undo();  // closes the editor, then takes the effects laid last back
    EXPECT_FALSE(f.editorOpen());
    EXPECT_EQ(f.card(0, 0)->basePower, 8) << "the edit was not applied";
    EXPECT_TRUE(f.effectNames(4).empty());
    history.Redo();
    EXPECT_EQ(Board(f), before);
}

// The centre panel's controls follow the history: faded and deaf with nothing to do.
TEST(KardelUndoSteps, ControlsAreDisabledWithNothingToDo) {
    F f;
    auto enabled = [&](const char* name) {
        return f.page->Find(std::string("CenterPanel/") + name)->GetComponent<engine::Button>()->interactable;
    };
    EXPECT_FALSE(enabled("BtnZpet"));
    EXPECT_FALSE(enabled("BtnZnovu"));
    f.addCard(0, {8});
    EXPECT_TRUE(enabled("BtnZpet"));
    EXPECT_FALSE(enabled("BtnZnovu"));
    f.app.tap("Pages/Kardel/CenterPanel/BtnZpet");
    f.app.tap("Pages/Kardel/CenterPanel/BtnZpet");
    EXPECT_EQ(f.cards(0), 0u);
    EXPECT_FALSE(enabled("BtnZpet"));
    EXPECT_TRUE(enabled("BtnZnovu"));
    f.app.tap("Pages/Kardel/CenterPanel/BtnZnovu");
    EXPECT_EQ(f.cards(0), 1u);
}

// The panel lists the round newest on top; a tap on a line returns the board to that point.
TEST(KardelUndoSteps, HistoryPanelReturnsToATappedPoint) {
    F f;
    f.addCard(0, {8});  // steps 1 and 2
    const std::string atTwo = Board(f);
    Drop(f, Kind::FrFoRa, 0);  // 3
    f.addCard(4, {6});         // 4 and 5
    f.app.tap("Pages/Kardel/CenterPanel/BtnHistorie");
    const std::string list = "Pages/Kardel/HistoryPanel/Box/ListView/List";
    engine::Object* top = f.app.root().Find(list)->child(0);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->name(), "Entry5");
    EXPECT_EQ(top->Find(kit::kCaptionChild)->GetComponent<engine::Text>()->text, "Karta 6 upravena (řada 5)");
    EXPECT_EQ(f.app.root().Find(list + "/Entry0/" + kit::kCaptionChild)->GetComponent<engine::Text>()->text,
              "Začátek kola");
    f.app.tap(list + "/Entry2");
    EXPECT_EQ(Board(f), atTwo);
    EXPECT_EQ(KardelHistory::instance->History().Cursor(), 2u);
    EXPECT_EQ(f.app.root().Find(list)->childCount(), 6u) << "the undone points stay, to be returned to";
}

}  // namespace

/*
 * Proves that each kind of board change can be undone and redone exactly. A board is turned into
 * one text that holds its cards, effects and labels, and the texts before the change, after it,
 * after Undo() and after Redo() are compared. Every case starts from the same laid-out board, may
 * prepare it further, performs one action through the manager or an effect object, and must add
 * exactly one step to the history with the expected panel line. Removals recount with a delay, so
 * time is advanced before a board is read.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "VeskBoardActionsTestFixture.h"
#include "board_variant/history/VeskHistory.h"

namespace {

using F = VeskBoardFixture;
using Kind = VeskManager::toDrop;

// The board as a player sees and scores it: every card (record and look), every effect, every label.
std::string Board(VeskActionsFixture& f) {
    std::string out;
    for (int r = 0; r < 6; ++r) {
        out += "row" + std::to_string(r) + ":";
        for (auto& child : f.manager->rows[r]->children()) {
            auto* c = child->GetComponent<CardControllerVesk>();
            const auto& k = c->Card();
            // A card reads as base/strength+boost, a letter for each flag that is set, then
            // whether its second look is active. Base 4, strength 7 and boost 2 with Quen and that
            // look off give "4/7+2Q@0".
            out += " " + std::to_string(k.ZakladniSila()) + "/" + std::to_string(k.Sila()) + "+" +
                   std::to_string(k.Zesileni()) + (k.Stit() ? "S" : "") + (k.PevnePouto() ? "P" : "") +
                   (k.Pivo() ? "B" : "") + (k.Povzbuzeni() ? "V" : "") + (k.Imunita() ? "I" : "") +
                   (k.Demotivace() ? "D" : "") + (k.Quen() ? "Q" : "") +
                   (c->looks[1]->activeSelf() ? "@1" : "@0");
        }
        // The bar keeps cards and effects apart, so neither can be read as the other when texts
        // are compared.
        out += " |";
        for (const auto& name : f.effectNames(r)) out += " " + name;
        out += "\n";
    }
    for (const auto& label : f.labels()) out += label + " ";
    return out;
}

// A board with something in most rows, recounted, as the round's start.
void Lay(VeskActionsFixture& f) {
    f.addCard(0, {8});
    f.addCard(0, {5, 0, F::HAND});
    f.addCard(1, {9, 0, F::HERO});
    f.addCard(3, {7});
    f.addCard(4, {8, 0, F::QUEN});
    f.addCard(5, {4, 2});
    f.addEffect(2, VeskEffectKind::Yrden);
    f.addEffect(1, VeskEffectKind::Rozbresk);
    // Two effects in row 4 give the clearing action something to count, and Lezak must be added
    // first because the tap action removes child 0.
    f.addEffect(4, VeskEffectKind::Lezak);
    f.addEffect(4, VeskEffectKind::Hrom);
    f.recount();
    VeskHistory::instance->EndRound();
}

void Drop(VeskActionsFixture& f, Kind kind, int row) {
    // The kind has to be set first: the call that creates the object is told only the row.
    f.manager->SetDroppigObject(kind);
    f.manager->CreateNewObjectByDropping(row);
}

void Edit(VeskActionsFixture& f, int row, size_t i) {
    CardControllerVesk* c = f.card(row, i);
    // Leaves the editor open on the card; the caller finishes with CloseEdit, DeleteCard or
    // DuplicateCard, which take no card themselves.
    f.manager->OpenEdit(c, c->Card(), row);
}

struct ActionCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    std::function<void(VeskActionsFixture&)> act;
    // The panel counts rows from 1 and the code from 0, so a drop into row 2 reads "řada 3".
    const char* line;  // the history panel's line for it
    std::function<void(VeskActionsFixture&)> prepare = [](auto&) {};
};

const ActionCase kActions[] = {
    {"NewCard", [](auto& f) { Drop(f, Kind::CARD, 2); }, "Nová karta → řada 3"},
    {"LastCard", [](auto& f) { Drop(f, Kind::LAST_CARD, 0); }, "Karta 4 → řada 1",
     [](auto& f) {
         Edit(f, 5, 0);
         f.manager->CloseEdit();  // the last played card becomes 4 without its boost
     }},
    {"WeatherPair", [](auto& f) { Drop(f, Kind::FRFORA, 0); }, "Počasí na řadu 1 a 4"},
    {"RowDoubling", [](auto& f) { Drop(f, Kind::LEZAK, 0); }, "Ležák → řada 1"},
    {"Daybreak", [](auto& f) { Drop(f, Kind::ROZBRESK, 3); }, "Rozbřesk → řada 4"},
    {"Halving", [](auto& f) { Drop(f, Kind::DABLOVA_PECKA, 0); }, "Ďáblova pečka → řada 1"},
    {"Thunder", [](auto& f) { Drop(f, Kind::HROM, 5); }, "Hrom → řada 6"},
    {"Yrden", [](auto& f) { Drop(f, Kind::YRDEN, 2); }, "Yrden → řada 3"},
    {"BloodMoon", [](auto& f) { Drop(f, Kind::KRVAVY_MESIC, 1); }, "Krvavý měsíc → řada 2"},
    {"Scorch", [](auto& f) { Drop(f, Kind::SEZEHNUTI, 0); }, "Sežehnutí: 1 karta"},
    {"RowScorch", [](auto& f) { Drop(f, Kind::SEZEHNUTI_RADA, 0); }, "Sežehnutí řady 1: 1 karta"},
    {"EffectClearing", [](auto& f) { Drop(f, Kind::DWIMERITKA, 4); }, "Dwimeritka na řadu 5: 2 efekty"},
    {"EditorConfirm",
     [](auto& f) {
         // Two changes within one editor session still have to end up as a single step once the
         // editor closes.
         Edit(f, 0, 1);
         f.manager->cardEdit->setZakladniSila(3);
         f.manager->cardEdit->setDemotivace();
         f.manager->CloseEdit();
     },
     "Karta 8 upravena (řada 1)"},
    {"Delete",
     [](auto& f) {
         Edit(f, 3, 0);
         f.manager->DeleteCard();
     },
     "Karta 7 smazána z řady 4"},
    {"Duplicate",
     [](auto& f) {
         Edit(f, 5, 0);
         f.manager->DuplicateCard();
     },
     "Karta 4 zduplikována → řada 6"},
    {"Move",
     [](auto& f) {
         // The card and the target row are handed over through the manager, so both must be set
         // before the move.
         f.manager->SetTmpCardControllerVesk(f.card(0, 0));
         f.manager->SetRowToDrop(4);
         f.manager->MoveCardToRow();
     },
     "Karta 8: řada 1 → řada 5"},
    {"EffectTappedAway",
     [](auto& f) {
         f.manager->effects[4]->child(0)->template GetComponent<NewObjectInfoVesk>()->DestroySelf();
     },
     "Ležák pryč z řady 5"},
};

class VeskUndo : public ::testing::TestWithParam<ActionCase> {};

// Each kind of change: undone, the board, its totals and labels are those before it; redone, those after.
TEST_P(VeskUndo, UndoAndRedoReturnExactly) {
    const ActionCase& c = GetParam();
    std::string before, after;
    {
        // The "before" text comes from a twin board, so the board under test goes from preparation
        // to action with no time passing. The block ends the twin first, since both reach the
        // history through VeskHistory::instance.
        VeskActionsFixture f;
        Lay(f);
        c.prepare(f);
        f.app.advance(0.3);
        before = Board(f);
    }
    VeskActionsFixture f;
    Lay(f);
    c.prepare(f);
    VeskHistory& history = *VeskHistory::instance;
    // Read after the preparation, which may add steps of its own; the action is then measured from
    // here.
    const size_t prepared = history.History().Cursor();
    c.act(f);
    f.app.advance(0.3);  // the delayed recount of a removal
    ASSERT_EQ(history.History().Cursor(), prepared + 1) << "one step";
    EXPECT_EQ(history.History().Steps().back().text, c.line);
    after = Board(f);
    // An action that changed nothing would let the undo check below pass without proving anything.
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

INSTANTIATE_TEST_SUITE_P(EveryChange, VeskUndo, ::testing::ValuesIn(kActions),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

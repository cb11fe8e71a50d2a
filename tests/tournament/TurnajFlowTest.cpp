/*
 * Walks the tournament set-up from its confirmation to the game screen, checking the screens and
 * the stored record on the way. Tournament builds the whole app and offers taps and typing by
 * path; WholeSetUp uses it for a full run of both match lengths, the TurnajFlow tests for refused
 * input, skipped states, ending early and won factions. The states run in a fixed order from 0 to
 * 11, and a helper needs its own screen to be up. Players are 0 and 1 in arrays, but 1 and 2 in
 * paths and texts. The last test builds the page alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "common/Konstanty.h"
#include "design/AppDesign.h"
#include "design/ControllerSlots.h"
#include "design/kit/Widgets.h"
#include "design/tournament/TurnajPageDesign.h"
#include "engine/Text.h"
#include "engine/TextInput.h"
#include "match_aids/TimerController.h"
#include "support/TestApp.h"
#include "tournament/FractionSelectorController.h"
#include "tournament/NickText.h"
#include "tournament/TurnajManager.h"

namespace {

using F = Konstanty::Frakce;
using TS = Konstanty::TurnajStates;

constexpr const char* kPage = "Pages/Turnaj/";
constexpr const char* kScreens[] = {"NewTournamentConfirmation", "ChooseGameType",    "EnterPlayerName",
                                    "ChooseFractions",           "FractionBan",       "ChooseFractionForGame",
                                    "FractionSelectionSummary",  "DeckCreationTimer", "Game"};

// Indexed by the enum's value, so the codes must keep its order from NONE to ZA. The same codes
// end the button paths and appear as icon texts.
std::string Code(F f) {
    constexpr const char* codes[] = {"None", "MO", "NG", "SK", "SO", "ST", "ZA"};
    return codes[static_cast<int>(f)];
}

// The whole app with the tournament page open, driven through its screens by taps and typing.
struct Tournament {
    TestApp app;
    TurnajManager* m = nullptr;

    Tournament() {
        AppConfig config;
        config.dataDir = app.dataDir();
        // A loopback address, so a live-score request made during a test stays on this machine.
        config.liveScoreUrl = "http://127.0.0.1:9/api/kardelka";
        BuildAppDesign(app.scene, config);
        app.frames(2);
        app.tap("MenuBar/BtnTurnaj");
        m = app.at("Controllers/TurnajManager").GetComponent<TurnajManager>();
    }

    std::string path(const std::string& p) const { return kPage + p; }
    void tap(const std::string& p) { app.tap(path(p)); }
    std::string text(const std::string& p) { return app.at(path(p)).GetComponent<engine::Text>()->text; }
    bool shown(const std::string& p) { return app.at(path(p)).activeInHierarchy(); }
    // The one screen shown, or "" when none or several are.
    std::string screen() {
        // Looks at the screens' own flags. Two active ones give "several", which equals no screen
        // name, so a comparison with a name fails.
        std::string found;
        for (const char* s : kScreens)
            if (app.at(path(s)).activeSelf()) {
                if (!found.empty()) return "several";
                found = s;
            }
        return found;
    }
    engine::Color placeholder() {
        return app.at(path("EnterPlayerName/NameInput/Placeholder")).GetComponent<engine::Text>()->color;
    }

    // Confirms whichever nick is being asked for, so the first call on a fresh set-up stores
    // player 1's and the next one player 2's.
    void typeNick(const std::string& nick) {
        tap("EnterPlayerName/NameInput");
        app.type(nick);
        tap("EnterPlayerName/BtnConfirm");
    }
    // Works from the confirmation screen and ends at the first nick. 1 takes best of three; other
    // values take best of five.
    void start(int gameType) {
        tap("NewTournamentConfirmation/BtnStart");
        tap(gameType == 1 ? "ChooseGameType/BtnBO3" : "ChooseGameType/BtnBO5");
    }
    // A tap toggles a faction, so choosing one a second time takes it back. player is 0 or 1,
    // while the path counts from 1.
    void choose(int player, const std::vector<F>& factions) {
        for (F f : factions)
            tap("ChooseFractions/Player" + std::to_string(player + 1) + "/Fractions/Fraction" + Code(f));
    }
    std::string banButton(F f) { return "FractionBan/Content/Fractions/Fraction" + Code(f); }
    std::string pickButton(F f) { return "ChooseFractionForGame/Content/Fractions/Fraction" + Code(f); }
    FractionSelectorController& pickController(F f) {
        return *app.at(path(pickButton(f))).GetComponent<FractionSelectorController>();
    }
    // Returns the shown factions in enum order, not in the order they were chosen, so expected
    // lists are sorted before comparing.
    std::vector<F> visible(const std::string& group) {
        std::vector<F> out;
        for (F f : {F::MO, F::NG, F::SK, F::SO, F::ST, F::ZA})
            if (shown(group + "/Fraction" + Code(f))) out.push_back(f);
        return out;
    }
};

bool SameColour(engine::Color a, Color32 b) {
    engine::Color c = b.ToColor();
    return a.r == c.r && a.g == c.g && a.b == c.b && a.a == c.a;
}

// One run of the set-up. p1 and p2 must have as many factions as the match length asks for, three
// or four; ban1 and pick2 must be different members of p2, and ban2 and pick1 different members of
// p1. Otherwise a confirm is refused and the run stops short.
struct MatchCase {
    const char* name;
    int gameType;
    std::vector<F> p1, p2;
    F ban1, ban2;  // player 1 bans ban1 of player 2, player 2 bans ban2 of player 1
    F pick2, pick1;
    const char* prompt;
    const char* length;
};

void PrintTo(const MatchCase& c, std::ostream* os) {
    *os << c.name;
}

class WholeSetUp : public ::testing::TestWithParam<MatchCase> {};

// At several screens a confirm that must be refused is tried before the valid one, and the state
// is read to show that nothing moved. Selections survive a refusal, so the next attempt builds on
// the one before.
TEST_P(WholeSetUp, FromConfirmationToGameScreen) {
    const MatchCase& c = GetParam();
    Tournament t;
    ASSERT_EQ(t.screen(), "NewTournamentConfirmation");
    t.start(c.gameType);
    EXPECT_EQ(t.m->Record().GameType(), static_cast<Konstanty::GameType>(c.gameType));
    EXPECT_EQ(t.screen(), "EnterPlayerName");
    t.typeNick("Žofie Řeháčková");
    t.typeNick("Ondra");
    EXPECT_EQ(t.m->Record().Nicks()[0], "Žofie Řeháčková");
    EXPECT_EQ(t.m->Record().Nicks()[1], "Ondra");

    ASSERT_EQ(t.screen(), "ChooseFractions");
    EXPECT_EQ(t.text("ChooseFractions/Player1/Prompt"), c.prompt);
    EXPECT_EQ(t.text("ChooseFractions/Player2/Prompt"), c.prompt);
    EXPECT_EQ(t.text("ChooseFractions/Player1/Nick"), "Žofie Řeháčková");
    // One faction short for player 2: both counts are checked together.
    t.choose(0, c.p1);
    t.choose(1, std::vector<F>(c.p2.begin(), c.p2.end() - 1));
    t.tap("ChooseFractions/BtnConfirm");
    EXPECT_EQ(t.m->State(), TS::CHOOSE_FRACTIONS);
    t.choose(1, {c.p2.back()});
    // One too many for player 1.
    F extra = F::NONE;
    // Ends with the last faction missing from p1: ZA for the three-faction case, SO for the
    // four-faction one.
    for (F f : {F::MO, F::NG, F::SK, F::SO, F::ST, F::ZA})
        if (std::find(c.p1.begin(), c.p1.end(), f) == c.p1.end()) extra = f;
    t.choose(0, {extra});
    t.tap("ChooseFractions/BtnConfirm");
    EXPECT_EQ(t.m->State(), TS::CHOOSE_FRACTIONS);
    t.choose(0, {extra});
    t.tap("ChooseFractions/BtnConfirm");

    ASSERT_EQ(t.screen(), "FractionBan");
    EXPECT_EQ(t.text("FractionBan/Content/Prompt"), "Hráč 1 banuje");
    std::vector<F> sorted2 = c.p2;
    std::sort(sorted2.begin(), sorted2.end());
    EXPECT_EQ(t.visible("FractionBan/Content/Fractions"), sorted2);
    t.tap("FractionBan/Content/BtnConfirm");  // nothing selected
    EXPECT_EQ(t.m->State(), TS::PLAYER_1_IS_BANNING);
    t.tap(t.banButton(c.ban1));
    t.tap("FractionBan/Content/BtnConfirm");
    EXPECT_EQ(t.text("FractionBan/Content/Prompt"), "Hráč 2 banuje");
    EXPECT_EQ(t.text("FractionBan/Content/Nick"), "Ondra");
    std::vector<F> sorted1 = c.p1;
    std::sort(sorted1.begin(), sorted1.end());
    EXPECT_EQ(t.visible("FractionBan/Content/Fractions"), sorted1);
    t.tap(t.banButton(c.ban2));
    t.tap("FractionBan/Content/BtnConfirm");
    // Indexed by the player who loses the faction, not by the one who bans it: player 1's ban
    // lands in entry 1.
    EXPECT_EQ(t.m->Record().BannedFractions()[1], c.ban1);
    EXPECT_EQ(t.m->Record().BannedFractions()[0], c.ban2);

    // Player 2 picks first among his own factions, the banned one crossed and not selectable.
    ASSERT_EQ(t.screen(), "ChooseFractionForGame");
    // The state named for player 1 is the one in which player 2 picks; the prompt and the nick
    // show whose turn it is.
    EXPECT_EQ(t.m->State(), TS::CHOOSE_FRACTION_FOR_GAME_PLAYER_1);
    EXPECT_EQ(t.text("ChooseFractionForGame/Content/Prompt"), "Hráč 2 vybírá");
    EXPECT_EQ(t.text("ChooseFractionForGame/Content/Nick"), "Ondra");
    EXPECT_EQ(t.visible("ChooseFractionForGame/Content/Fractions"), sorted2);
    EXPECT_TRUE(t.shown(t.pickButton(c.ban1) + "/Cross"));
    t.tap(t.pickButton(c.ban1));
    EXPECT_FALSE(t.pickController(c.ban1).IsSelected());
    t.tap(t.pickButton(c.pick2));
    EXPECT_TRUE(t.shown(t.pickButton(c.pick2) + "/Circle"));
    t.tap("ChooseFractionForGame/Content/BtnConfirm");
    EXPECT_EQ(t.text("ChooseFractionForGame/Content/Prompt"), "Hráč 1 vybírá");
    EXPECT_EQ(t.visible("ChooseFractionForGame/Content/Fractions"), sorted1);
    t.tap("ChooseFractionForGame/Content/BtnConfirm");  // nothing selected yet
    EXPECT_EQ(t.m->State(), TS::CHOOSE_FRACTION_FOR_GAME_PLAYER_2);
    t.tap(t.pickButton(c.pick1));
    t.tap("ChooseFractionForGame/Content/BtnConfirm");
    // Stored by player, although player 2 picked first.
    EXPECT_EQ(t.m->Record().GameData()[0].Frakce()[0], c.pick1);
    EXPECT_EQ(t.m->Record().GameData()[0].Frakce()[1], c.pick2);

    ASSERT_EQ(t.screen(), "FractionSelectionSummary");
    EXPECT_EQ(t.text("FractionSelectionSummary/Player1/Icon/Code"), Code(c.pick1));
    EXPECT_EQ(t.text("FractionSelectionSummary/Player2/Icon/Code"), Code(c.pick2));
    EXPECT_EQ(t.text("FractionSelectionSummary/Player2/Nick"), "Ondra");
    t.tap("FractionSelectionSummary/BtnConfirm");

    ASSERT_EQ(t.screen(), "DeckCreationTimer");
    auto* countdown = t.app.at(t.path("DeckCreationTimer/DeckCountdown")).GetComponent<TimerController>();
    EXPECT_TRUE(countdown->IsClockRunning());
    t.app.advance(3);
    EXPECT_NEAR(countdown->Time(), countdown->defaultTime - 3, 0.01);
    t.tap("DeckCreationTimer/BtnDecksReady");

    ASSERT_EQ(t.screen(), "Game");
    EXPECT_EQ(t.m->State(), TS::GAME);
    EXPECT_EQ(t.text("Game/Player1/Nick"), "Žofie Řeháčková");
    EXPECT_EQ(t.text("Game/Player1/Icon/Code"), Code(c.pick1));
    EXPECT_EQ(t.text("Game/Player2/Icon/Code"), Code(c.pick2));
    EXPECT_EQ(t.text("Game/Player1/Banned"), "Zakázaná frakce: " + Code(c.ban2));
    EXPECT_EQ(t.text("Game/Player2/Banned"), "Zakázaná frakce: " + Code(c.ban1));
    EXPECT_EQ(t.text("Game/Player2/MatchLength"), c.length);
    t.tap("Game/BtnOpenBoard");
    EXPECT_TRUE(t.app.at("Pages/Vesk").activeSelf());
}

// In the first case the players have no faction in common, so a list shown for the wrong one
// cannot pass. In the second both hold MO and ZA, and each loses one of these while the other
// keeps his.
INSTANTIATE_TEST_SUITE_P(Lengths, WholeSetUp,
                         ::testing::Values(MatchCase{"BestOfThree",
                                                     1,
                                                     {F::MO, F::NG, F::SK},
                                                     {F::SO, F::ST, F::ZA},
                                                     F::ST,
                                                     F::MO,
                                                     F::ZA,
                                                     F::NG,
                                                     "Vyber 3 frakce",
                                                     "Na dvě vítězné hry (BO3)"},
                                           MatchCase{"BestOfFive",
                                                     2,
                                                     {F::MO, F::SK, F::ST, F::ZA},
                                                     {F::MO, F::NG, F::SO, F::ZA},
                                                     F::MO,
                                                     F::ZA,
                                                     F::SO,
                                                     F::ST,
                                                     "Vyber 4 frakce",
                                                     "Na tři vítězné hry (BO5)"}),
                         [](const ::testing::TestParamInfo<MatchCase>& info) {
                             return std::string(info.param.name);
                         });

// An empty nick is refused and marked by the placeholder's colour, which returns to normal with
// the prompt for the second player. Spaces count as a nick and are not trimmed.
TEST(TurnajFlow, EmptyNickTurnsThePlaceholderRedUntilTheNextPrompt) {
    Tournament t;
    t.start(1);
    t.tap("EnterPlayerName/BtnConfirm");
    EXPECT_TRUE(SameColour(t.placeholder(), Konstanty::PLACEHOLDER_RED));
    EXPECT_EQ(t.m->State(), TS::ENTER_PLAYER_1_NAME);
    t.typeNick("  Eva ");
    EXPECT_EQ(t.m->Record().Nicks()[0], "  Eva ");  // kept as typed
    EXPECT_EQ(t.text("EnterPlayerName/Prompt"), "Zadejte nick DRUHÉHO hráče");
    EXPECT_TRUE(SameColour(t.placeholder(), Konstanty::PLACEHOLDER_DEFAULT));
    EXPECT_EQ(t.m->nameInputField->text(), "");
}

TEST(TurnajFlow, NickFieldKeepsItsLimitAndReplacesBrokenText) {
    Tournament t;
    t.start(1);
    t.tap("EnterPlayerName/NameInput");
    t.app.type(std::string(40, 'x'));
    EXPECT_EQ(engine::Utf8Length(t.m->nameInputField->text()), kNickCharacterLimit);
    t.m->nameInputField->SetText("");
    // A lone continuation byte, a cut letter and a surrogate from the platform.
    t.app.type(
        "a\x80"
        "b\xC5"
        "\xED\xA0\x80"
        "č");
    // After a stands one replacement for the lone byte; after b stand four, one for the cut letter
    // and three for the surrogate's bytes. The literals above are split because a hex escape would
    // take a following b as another digit.
    EXPECT_EQ(t.m->nameInputField->text(),
              "a\xEF\xBF\xBD"
              "b\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"
              "č");
    t.m->nameInputField->SetText("");
    // Each broken byte becomes a replacement character of three bytes, and these count towards the
    // limit: a hundred of them are cut to kNickCharacterLimit.
    t.app.type(std::string(100, '\x80'));
    EXPECT_EQ(engine::Utf8Length(t.m->nameInputField->text()), kNickCharacterLimit);
}

// OnClickActionDone moves on when its argument equals the current state, without checking or
// storing what the screen holds. The walk uses it to reach screens in conditions the buttons would
// refuse.
TEST(TurnajFlow, ActionDoneMovesOnUncheckedOnlyFromItsOwnState) {
    Tournament t;
    t.m->OnClickActionDone(1);  // not the current state
    EXPECT_EQ(t.screen(), "NewTournamentConfirmation");
    t.tap("NewTournamentConfirmation/BtnStart");
    t.m->OnClickActionDone(1);  // leaves the type screen without a type
    EXPECT_EQ(t.m->Record().GameType(), Konstanty::GameType::NONE);
    EXPECT_EQ(t.screen(), "EnterPlayerName");

    // Skipping the first nick stores none and keeps the first prompt; the next nick is the second player's.
    t.m->OnClickActionDone(2);
    EXPECT_EQ(t.m->State(), TS::ENTER_PLAYER_2_NAME);
    EXPECT_EQ(t.text("EnterPlayerName/Prompt"), "Zadejte nick PRVNÍHO hráče");
    t.typeNick("Jan");
    EXPECT_EQ(t.m->Record().Nicks()[0], "");
    EXPECT_EQ(t.m->Record().Nicks()[1], "Jan");

    // Without a game type the count labels keep their text and no count is ever right.
    ASSERT_EQ(t.screen(), "ChooseFractions");
    EXPECT_EQ(t.text("ChooseFractions/Player1/Prompt"), "Vyber frakce");
    // Adds one faction per player and round, from one to six, so the counts 3 and 4 that suit a
    // match length are tried too.
    for (int n = 0; n < 6; ++n) {
        t.choose(0, {static_cast<F>(n + 1)});
        t.choose(1, {static_cast<F>(n + 1)});
        t.tap("ChooseFractions/BtnConfirm");
        EXPECT_EQ(t.m->State(), TS::CHOOSE_FRACTIONS) << n + 1 << " selected";
    }
    // Leaves the six selected factions unstored, which is why the ban screen has none to show.
    t.m->OnClickActionDone(4);
    EXPECT_EQ(t.screen(), "FractionBan");
    EXPECT_TRUE(t.visible("FractionBan/Content/Fractions").empty());  // nothing was chosen
    for (int s = 5; s <= 10; ++s) t.m->OnClickActionDone(s);
    EXPECT_EQ(t.screen(), "Game");
    t.m->OnClickActionDone(11);
    EXPECT_EQ(t.m->State(), TS::GAME);
    EXPECT_EQ(t.screen(), "Game");
}

// Completes the screen of state `s` through its own controls, storing what that screen stores.
void CompleteThroughTheScreen(Tournament& t, int s) {
    // s must be the current state, as the controls used here belong to that state's screen. Later
    // states build on earlier ones: the picks rely on the lists of state 4 and the bans of 5 and
    // 6. State 11 has no case because nothing follows it.
    switch (s) {
        case 0:
            t.tap("NewTournamentConfirmation/BtnStart");
            break;
        case 1:
            t.tap("ChooseGameType/BtnBO5");
            break;
        case 2:
            t.typeNick("A");
            break;
        case 3:
            t.typeNick("B");
            break;
        case 4:
            t.choose(0, {F::MO, F::NG, F::SK, F::SO});
            t.choose(1, {F::NG, F::SO, F::ST, F::ZA});
            t.tap("ChooseFractions/BtnConfirm");
            break;
        case 5:
        case 6:
            // In state 5 player 1 bans ZA from player 2, in state 6 player 2 bans MO from player
            // 1.
            t.tap(t.banButton(s == 5 ? F::ZA : F::MO));
            t.tap("FractionBan/Content/BtnConfirm");
            break;
        case 7:
        case 8:
            // NG is in both players' lists and banned for neither, so one button serves both
            // picks.
            t.tap(t.pickButton(F::NG));
            t.tap("ChooseFractionForGame/Content/BtnConfirm");
            break;
        case 9:
            t.tap("FractionSelectionSummary/BtnConfirm");
            break;
        case 10:
            t.tap("DeckCreationTimer/BtnDecksReady");
            break;
    }
}

TEST(TurnajFlow, EndTournamentFromAnyStateStartsAFreshRecord) {
    // Stops in each state from 0 to 11 with a new app, so that no run inherits anything from the
    // one before.
    for (int stop = 0; stop <= 11; ++stop) {
        Tournament t;
        for (int s = 0; s < stop; ++s) CompleteThroughTheScreen(t, s);
        ASSERT_EQ(static_cast<int>(t.m->State()), stop);
        // Leaves unconfirmed text in the field, which the end of this run expects to be gone.
        if (stop == 3) {  // in the middle of typing the second nick
            t.tap("EnterPlayerName/NameInput");
            t.app.type("Bo");
        }
        t.tap("EndBar/BtnEndTournament");
        EXPECT_EQ(t.m->State(), TS::NEW_TOURNAMENT_CONFIRMATION) << stop;
        EXPECT_EQ(t.screen(), "NewTournamentConfirmation") << stop;
        const Turnaj& r = t.m->Record();
        const Turnaj fresh;
        EXPECT_EQ(r.GameType(), fresh.GameType()) << stop;
        EXPECT_EQ(r.Nicks(), fresh.Nicks()) << stop;
        EXPECT_EQ(r.ChosenFractions(), fresh.ChosenFractions()) << stop;
        EXPECT_EQ(r.BannedFractions(), fresh.BannedFractions()) << stop;
        EXPECT_EQ(r.CurrentPicks(), fresh.CurrentPicks()) << stop;

        // The next set-up starts from its first screen with an empty field.
        CompleteThroughTheScreen(t, 0);
        CompleteThroughTheScreen(t, 1);
        EXPECT_EQ(t.text("EnterPlayerName/Prompt"), "Zadejte nick PRVNÍHO hráče") << stop;
        EXPECT_EQ(t.m->nameInputField->text(), "") << stop;
    }
}

// A faction already won is checked and cannot be picked again; if it is also banned, the cross
// takes precedence.
TEST(TurnajFlow, WonFactionsAreCheckedUnlessBanned) {
    Tournament t;
    t.start(2);
    t.typeNick("A");
    t.typeNick("B");
    t.choose(0, {F::MO, F::NG, F::SK, F::SO});
    t.choose(1, {F::NG, F::SO, F::ST, F::ZA});
    t.tap("ChooseFractions/BtnConfirm");
    t.tap(t.banButton(F::ZA));
    t.tap("FractionBan/Content/BtnConfirm");
    t.tap(t.banButton(F::MO));
    // Changes a copy and writes it back through SetRecord. This comes before the second ban is
    // confirmed, because that confirm opens the pick screen which shows the won factions.
    Turnaj record = t.m->Record();
    Turnaj::FractionTable won{};
    // Entry 1 is player 2, who picks first. ST stands twice, which must change nothing.
    won[1] = {F::ST, F::ZA, F::ST};  // ZA is also the banned one
    record.SetWinFractions(won);
    t.m->SetRecord(record);
    t.tap("FractionBan/Content/BtnConfirm");

    EXPECT_TRUE(t.shown(t.pickButton(F::ST) + "/Check"));
    EXPECT_TRUE(t.pickController(F::ST).IsDisabled());
    EXPECT_TRUE(t.shown(t.pickButton(F::ZA) + "/Cross"));
    EXPECT_FALSE(t.shown(t.pickButton(F::ZA) + "/Check"));
    EXPECT_FALSE(t.pickController(F::NG).IsDisabled());
    // The tap selects nothing, so the confirm is refused and player 2 is still to pick.
    t.tap(t.pickButton(F::ST));
    t.tap("ChooseFractionForGame/Content/BtnConfirm");
    EXPECT_EQ(t.m->State(), TS::CHOOSE_FRACTION_FOR_GAME_PLAYER_1);
}

// Storing does not depend on the state: the confirm handler stores the lists once the counts are
// right, and the game type handler stores the type, even on the ban screen, while the state stays
// where it is.
TEST(TurnajFlow, ChosenFactionsAreStoredOnceTheCountsAreRightInAnyState) {
    Tournament t;
    t.start(1);
    t.typeNick("A");
    t.typeNick("B");
    t.choose(0, {F::MO, F::NG, F::SK});
    t.choose(1, {F::SO, F::ST, F::ZA});
    t.m->OnClickActionDone(4);  // leaves without storing
    EXPECT_EQ(t.m->Record().ChosenFractions()[0][0], F::NONE);
    t.m->OnClickChooseFractionConfirm();  // the counts are right: stored, but the state stays
    EXPECT_EQ(t.m->Record().ChosenFractions()[0][2], F::SK);
    EXPECT_EQ(t.m->Record().ChosenFractions()[1][0], F::SO);
    EXPECT_EQ(t.m->State(), TS::PLAYER_1_IS_BANNING);
    t.m->OnClickChooseGameType(2);  // stored in any state
    EXPECT_EQ(t.m->Record().GameType(), Konstanty::GameType::BO5);
    EXPECT_EQ(t.m->State(), TS::PLAYER_1_IS_BANNING);
}

}  // namespace

namespace {

// Builds just the page instead of the whole app and moves a foreign button into its entry slot.
// The button must work there, leave BtnStart reachable, and come and go with the confirmation
// screen.
TEST(TurnajPageEntry, AnotherToolsButtonShowsWithTheConfirmationScreenOnly) {
    TestApp app;
    const ControllerSlots slots = BuildControllerSlots(app.root());
    engine::Object& page = app.root().CreateChild("Turnaj");
    page.Stretch();
    TurnajPage built = BuildTurnajPage(page, slots);
    int opened = 0;
    engine::Object& entry =
        kit::Button(page, {.name = "BtnOther", .caption = "Jiný nástroj", .onClick = [&opened] { ++opened; }})
            .object;
    PlaceInEntrySlot(built, entry);
    app.frames(2);

    app.tap("Turnaj/NewTournamentConfirmation/EntrySlot/BtnOther");
    EXPECT_EQ(opened, 1);
    app.tap("Turnaj/NewTournamentConfirmation/BtnStart");  // not covered by the entry
    EXPECT_FALSE(entry.activeInHierarchy());
    app.tap("Turnaj/EndBar/BtnEndTournament");
    EXPECT_TRUE(entry.activeInHierarchy());
    // The page handed back and the manager must refer to the same screen object, not to two alike.
    EXPECT_EQ(&built.confirmationScreen, built.manager.newTournamentConfirmationScreen.get());
}

}  // namespace

/*
 * Builds the whole app design once and runs one test per row of a table of controller fields. A
 * row fails when the field is empty on some object, or when a controller that must exist is
 * nowhere to be found. Each row wraps a member pointer in a function that walks the object tree
 * and returns a Count, while the IsSet overloads decide what empty means for the field's type. The
 * row's index is the test parameter, and its two names form the test's name. The shared app is
 * built, stepped and given two players before the first row is counted.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "board_classic/CardController.h"
#include "board_classic/KardelManager.h"
#include "board_classic/history/KardelHistory.h"
#include "board_variant/CardEditControllerVesk.h"
#include "board_variant/SliderController.h"
#include "board_variant/VeskManager.h"
#include "board_variant/VeskScoreManager.h"
#include "board_variant/history/VeskHistory.h"
#include "board_variant/live_score/BRAXO_API.h"
#include "design/AppDesign.h"
#include "match_aids/CoinFlipManager.h"
#include "match_aids/Countdown.h"
#include "match_aids/TimerBetwennRoundsController.h"
#include "match_aids/TimerController.h"
#include "match_aids/TimerManager.h"
#include "records/CloudStoreManager.h"
#include "records/GameDataManager.h"
#include "records/MatchBar.h"
#include "records/PastMatchesPanel.h"
#include "records/RoundResult.h"
#include "shell/ArrowsHiderController.h"
#include "shell/CustomChangesManager.h"
#include "shell/MenuManager.h"
#include "shell/NastaveniManager.h"
#include "shell/NoticeBoard.h"
#include "shell/PatchesDatabaze.h"
#include "shell/SizeEditor_Rows.h"
#include "shell/TestovaniManager.h"
#include "support/TestApp.h"
#include "tournament/FractionIconController.h"
#include "tournament/FractionSelectorController.h"
#include "tournament/PlayerController.h"
#include "tournament/PointsController.h"
#include "tournament/TurnajDataManager.h"
#include "tournament/TurnajGameScreen.h"
#include "tournament/TurnajManager.h"
#include "tournament/TurnajManagerUnused.h"

// The whole app design, built once: every field of a controller that the design must set is set, on every
// object that carries the controller. A renamed or moved object would otherwise leave an empty reference that
// only shows when a player reaches it.
namespace {

// Templates and the notice board's line maker.
template <class Signature>
bool IsSet(const std::function<Signature>& f) {
    // True when a callable is stored. It is not called here, since a call could change the design
    // that the other cases share. The cast is needed because the conversion of std::function to
    // bool is explicit.
    return static_cast<bool>(f);
}
// A page of the menu needs its page; its sub-menu and its button's image or text may be missing.
bool IsSet(const MenuManager::Page& p) {
    return p.pageGO.get() != nullptr;
}
// Each side of the match bar and of the round result needs all its parts.
bool IsSet(const MatchBar::Side& s);
// Both Side overloads are declared here, ahead of the container templates, and defined after them.
// A template's ordinary name lookup sees only what is declared before it, and argument-dependent
// lookup does not reach into this unnamed namespace. An overload for a new element type therefore
// has to be declared above the templates too.
bool IsSet(const RoundResult::Side& s);
// Where a board is kept between runs (the design is built with a data folder).
bool IsSet(const std::filesystem::path& p) {
    // Tests only that a path was given, not that a file exists there, so a board that has not been
    // saved yet still passes.
    return !p.empty();
}
// The overload for single references to objects, components and templates. It catches a null only:
// a reference that points at the wrong object still counts as set.
template <class T>
bool IsSet(const engine::Ref<T>& r) {
    return r.get() != nullptr;
}
// An array is set when each element is, judged by the overload for the element type. Elements can
// be of the types declared above or arrays themselves. An array of vectors would not find the
// vector template, which is declared further down.
template <class T, std::size_t N>
bool IsSet(const std::array<T, N>& all) {
    // Stops at the first unset element, so an array of six references with two nulls makes one
    // empty field, not two.
    for (const auto& each : all)
        if (!IsSet(each)) return false;
    // The length is part of the type, so there is no size to check here, unlike in the vector
    // overload below.
    return true;
}
// Vectors follow the rule for arrays, with one addition: their length is known only at run time,
// so the design may have put nothing in them.
template <class T>
bool IsSet(const std::vector<T>& all) {
    // Without this line the loop below would run zero times and a list that was never filled would
    // pass as set.
    if (all.empty()) return false;
    for (const auto& each : all)
        if (!IsSet(each)) return false;
    return true;
}

// One missing part makes the side unset, and with it the whole sides field. The failure message
// then names MatchBar::sides but not the part, so look through these three members to find it.
bool IsSet(const MatchBar::Side& s) {
    return IsSet(s.round) && IsSet(s.marks) && IsSet(s.timedFlag);
}
// Works as for the match bar: all four parts have to be set, and the message names only
// RoundResult::sides.
bool IsSet(const RoundResult::Side& s) {
    return IsSet(s.title) && IsSet(s.totals) && IsSet(s.plates) && IsSet(s.verdict);
}

// How many objects of the design carry the controller, and how many of them leave the field empty.
struct Count {
    // Counted per component, so an object with two components of the class adds two. Zero means
    // that the design never made the controller.
    int carriers = 0;
    // At most equal to carriers, since it only goes up for a component that was counted there
    // first.
    int empty = 0;
};

// One row of the table. The controller's class and the field's type differ from row to row, so
// they are hidden inside the count function, which lets all rows share one vector. The two strings
// are not used to find anything: they only name the test and fill the failure message, so they
// have to be kept in step with the member pointer by hand.
struct FieldCase {
    std::string controller;
    std::string field;
    // Takes the root of a built design and counts from scratch on each call. It keeps no result
    // between calls.
    std::function<Count(engine::Object& root)> count;
    // Rows written with three values in braces keep this default, and FieldWhenBuilt is the one
    // place that clears it.
    bool alwaysBuilt = true;  // else the design adds the controller only on some screen shapes
};

// C and F are deduced from the member pointer, so a row needs no template arguments. For a member
// inherited from a base class, C is the base that declares it, and the row then counts the
// components of every class derived from that base. A field whose type has no matching IsSet
// overload does not compile.
template <class C, class F>
FieldCase Field(std::string controller, std::string field, F C::*member) {
    // The member pointer is captured by value because the function outlives this call. The
    // controller inside the lambda is the component just found and hides the parameter of the same
    // name, which has already been moved into the row.
    return {std::move(controller), std::move(field), [member](engine::Object& root) {
                Count n;
                // Looks at every component of each visited object. The cast gives null for
                // components of other classes, and it also accepts classes derived from C.
                root.Visit([&](engine::Object& o) {
                    for (auto& c : o.components())
                        if (auto* controller = dynamic_cast<C*>(c.get())) {
                            ++n.carriers;
                            // Applies the stored member pointer to this component, so the field is
                            // judged separately on each carrier. With three carriers of which one
                            // has a null reference, the result is carriers 3 and empty 1.
                            if (!IsSet(controller->*member)) ++n.empty;
                        }
                });
                return n;
            }};
}

// For a controller that may be absent. With no carriers the row passes with 0 empty, but where the
// controller does exist its field has to be set as in any other row: two carriers with one null
// still fail.
template <class C, class F>
FieldCase FieldWhenBuilt(std::string controller, std::string field, F C::*member) {
    FieldCase c = Field(std::move(controller), std::move(field), member);
    // Turns off only the check that a carrier exists. The check for empty fields stays on.
    c.alwaysBuilt = false;
    return c;
}

// A controller with nothing for the design to set, which must still be there.
template <class C>
FieldCase Carried(std::string controller) {
    // The word present stands where a field name would, so the test is called
    // TurnajDataManager_present. No field is read and empty stays 0, which leaves the check for
    // carriers as the only one that can fail. For the same reason alwaysBuilt has to stay true
    // here. C must be written out by the caller, as nothing in the arguments names the class.
    return {std::move(controller), "present", [](engine::Object& root) {
                Count n;
                root.Visit([&](engine::Object& o) {
                    for (auto& c : o.components())
                        if (dynamic_cast<C*>(c.get())) ++n.carriers;
                });
                return n;
            }};
}

// Not listed: fields documented as optional (NoticeBoard::givesWay, CoinFlipManager::timerManager,
// TurnajManager's banScreenContent, pickScreenContent and gameScreenView, TurnajManagerUnused::dataDir and
// onTableBuilt), the
// testing toggle's (TestovaniManager::testovaniButtonGO, testovaniText: the toggle has no behaviour and no
// object yet), and DimensionTransfer, which no page uses.
const std::vector<FieldCase>& Cases() {
    // Built on the first call and kept until the program ends, so it does not depend on the order
    // in which globals are initialised, and references to its rows stay valid. Each pair of
    // controller and field may appear once only, because GoogleTest rejects two parameters with
    // the same name. Those names may hold only letters, digits and underscores.
    static const std::vector<FieldCase> cases = {
        Field("VeskManager", "rows", &VeskManager::rows),
        Field("VeskManager", "effects", &VeskManager::effects),
        Field("VeskManager", "cardEditPanel", &VeskManager::cardEditPanel),
        Field("VeskManager", "cardEdit", &VeskManager::cardEdit),
        Field("VeskManager", "movingCardParent", &VeskManager::movingCardParent),
        Field("VeskManager", "cardPrefab", &VeskManager::cardPrefab),
        Field("VeskManager", "freezePrefab", &VeskManager::freezePrefab),
        Field("VeskManager", "fogPrefab", &VeskManager::fogPrefab),
        Field("VeskManager", "rainPrefab", &VeskManager::rainPrefab),
        Field("VeskManager", "hornPrefab", &VeskManager::hornPrefab),
        Field("VeskManager", "rozbreskPrefab", &VeskManager::rozbreskPrefab),
        Field("VeskManager", "dablovaPeckaPrefab", &VeskManager::dablovaPeckaPrefab),
        Field("VeskManager", "hromPrefab", &VeskManager::hromPrefab),
        Field("VeskManager", "yrdenPrefab", &VeskManager::yrdenPrefab),
        Field("VeskManager", "krvavyMesicPrefab", &VeskManager::krvavyMesicPrefab),
        Field("VeskManager", "lastPlayedCardPower", &VeskManager::lastPlayedCardPower),
        Field("VeskManager", "lastPlayedCardHand", &VeskManager::lastPlayedCardHand),
        Field("VeskManager", "lastPlayedCardHorn", &VeskManager::lastPlayedCardHorn),
        Field("VeskManager", "lastPlayedCardPlus", &VeskManager::lastPlayedCardPlus),
        Field("VeskManager", "lastPlayedCardImunity", &VeskManager::lastPlayedCardImunity),
        Field("VeskManager", "lastPlayedCardQuen", &VeskManager::lastPlayedCardQuen),
        Field("VeskManager", "lastPlayedCardDemotivace", &VeskManager::lastPlayedCardDemotivace),
        Field("VeskManager", "lastPlayedCardHeroImage", &VeskManager::lastPlayedCardHeroImage),
        Field("VeskManager", "effectsPanel", &VeskManager::effectsPanel),
        Field("VeskManager", "coinFlipController", &VeskManager::coinFlipController),
        Field("VeskManager", "timerManager", &VeskManager::timerManager),
        Field("VeskManager", "braxo_api", &VeskManager::braxo_api),
        Field("VeskManager", "timerBetweenRounds", &VeskManager::timerBetweenRounds),
        Field("VeskManager", "MenuBtnNoveKolo", &VeskManager::MenuBtnNoveKolo),
        Field("VeskManager", "onMatchChanged", &VeskManager::onMatchChanged),
        Field("VeskManager", "onRoundEnded", &VeskManager::onRoundEnded),
        Field("VeskScoreManager", "rowsText", &VeskScoreManager::rowsText),
        Field("VeskScoreManager", "p1Sum", &VeskScoreManager::p1Sum),
        Field("VeskScoreManager", "p2Sum", &VeskScoreManager::p2Sum),
        Field("VeskScoreManager", "braxo_api", &VeskScoreManager::braxo_api),
        Field("VeskScoreManager", "effects", &VeskScoreManager::effects),
        Field("VeskScoreManager", "rows", &VeskScoreManager::rows),
        Field("VeskHistory", "undoButton", &VeskHistory::undoButton),
        Field("VeskHistory", "redoButton", &VeskHistory::redoButton),
        Field("VeskHistory", "editorUndoButton", &VeskHistory::editorUndoButton),
        Field("VeskHistory", "historyPanel", &VeskHistory::historyPanel),
        Field("VeskHistory", "historyList", &VeskHistory::historyList),
        Field("VeskHistory", "entryPrefab", &VeskHistory::entryPrefab),
        Field("VeskHistory", "saveFile", &VeskHistory::saveFile),
        Field("KardelHistory", "undoButton", &KardelHistory::undoButton),
        Field("KardelHistory", "redoButton", &KardelHistory::redoButton),
        Field("KardelHistory", "editorUndoButton", &KardelHistory::editorUndoButton),
        Field("KardelHistory", "historyPanel", &KardelHistory::historyPanel),
        Field("KardelHistory", "historyList", &KardelHistory::historyList),
        Field("KardelHistory", "entryPrefab", &KardelHistory::entryPrefab),
        Field("KardelHistory", "saveFile", &KardelHistory::saveFile),
        Field("CardEditControllerVesk", "powerText", &CardEditControllerVesk::powerText),
        Field("CardEditControllerVesk", "zesileniText", &CardEditControllerVesk::zesileniText),
        Field("CardEditControllerVesk", "stitGameObject", &CardEditControllerVesk::stitGameObject),
        Field("CardEditControllerVesk", "pevnePoutoGameObject",
              &CardEditControllerVesk::pevnePoutoGameObject),
        Field("CardEditControllerVesk", "pivoGameObject", &CardEditControllerVesk::pivoGameObject),
        Field("CardEditControllerVesk", "povzbuzeniGameObject",
              &CardEditControllerVesk::povzbuzeniGameObject),
        Field("CardEditControllerVesk", "imunitaGameObject", &CardEditControllerVesk::imunitaGameObject),
        Field("CardEditControllerVesk", "demotivaceGameObject",
              &CardEditControllerVesk::demotivaceGameObject),
        Field("CardEditControllerVesk", "quenGameObject", &CardEditControllerVesk::quenGameObject),
        Field("CardEditControllerVesk", "kosGameObject", &CardEditControllerVesk::kosGameObject),
        Field("CardEditControllerVesk", "duplikaceGameObject", &CardEditControllerVesk::duplikaceGameObject),
        Field("CardEditControllerVesk", "effectPanelGameObject",
              &CardEditControllerVesk::effectPanelGameObject),
        Field("CardEditControllerVesk", "effectScrollMaskGameObject",
              &CardEditControllerVesk::effectScrollMaskGameObject),
        Field("CardEditControllerVesk", "effectScrollGameObject",
              &CardEditControllerVesk::effectScrollGameObject),
        Field("SliderController", "card", &SliderController::card),
        Field("KardelManager", "cardEditPanel", &KardelManager::cardEditPanel),
        Field("KardelManager", "cardEdit", &KardelManager::cardEdit),
        Field("KardelManager", "trash", &KardelManager::trash),
        Field("KardelManager", "rows", &KardelManager::rows),
        Field("KardelManager", "effects", &KardelManager::effects),
        Field("KardelManager", "rowsText", &KardelManager::rowsText),
        Field("KardelManager", "p1Sum", &KardelManager::p1Sum),
        Field("KardelManager", "p2Sum", &KardelManager::p2Sum),
        Field("KardelManager", "movingCardParent", &KardelManager::movingCardParent),
        Field("KardelManager", "centerPanel", &KardelManager::centerPanel),
        Field("KardelManager", "cardPrefab", &KardelManager::cardPrefab),
        Field("KardelManager", "freezePrefab", &KardelManager::freezePrefab),
        Field("KardelManager", "fogPrefab", &KardelManager::fogPrefab),
        Field("KardelManager", "rainPrefab", &KardelManager::rainPrefab),
        Field("KardelManager", "hornPrefab", &KardelManager::hornPrefab),
        Field("CoinFlipManager", "coin", &CoinFlipManager::coin),
        Field("CoinFlipManager", "coinP1", &CoinFlipManager::coinP1),
        Field("CoinFlipManager", "coinP2", &CoinFlipManager::coinP2),
        Field("CoinFlipManager", "textTapToFlip", &CoinFlipManager::textTapToFlip),
        Field("CoinFlipManager", "playerStarts", &CoinFlipManager::playerStarts),
        Field("CoinFlipManager", "textStarts", &CoinFlipManager::textStarts),
        Field("Countdown", "textTime", &Countdown::textTime),
        Field("TimerManager", "player1Text", &TimerManager::player1Text),
        Field("TimerManager", "player1Background", &TimerManager::player1Background),
        Field("TimerManager", "player2Text", &TimerManager::player2Text),
        Field("TimerManager", "player2Background", &TimerManager::player2Background),
        Field("GameDataManager", "goPanelPotvrzeniOdeslani", &GameDataManager::goPanelPotvrzeniOdeslani),
        Field("GameDataManager", "goPanelVyberFrakce", &GameDataManager::goPanelVyberFrakce),
        Field("GameDataManager", "goPanelDekovani", &GameDataManager::goPanelDekovani),
        Field("GameDataManager", "goVyberFrakce1", &GameDataManager::goVyberFrakce1),
        Field("GameDataManager", "goVyberFrakce2", &GameDataManager::goVyberFrakce2),
        Field("GameDataManager", "txtDekovani", &GameDataManager::txtDekovani),
        Field("GameDataManager", "offerTotals", &GameDataManager::offerTotals),
        Field("MatchBar", "sides", &MatchBar::sides),
        Field("RoundResult", "panel", &RoundResult::panel),
        Field("RoundResult", "sides", &RoundResult::sides),
        Field("PastMatchesPanel", "panel", &PastMatchesPanel::panel),
        Field("PastMatchesPanel", "list", &PastMatchesPanel::list),
        Field("PastMatchesPanel", "status", &PastMatchesPanel::status),
        Field("PastMatchesPanel", "store", &PastMatchesPanel::store),
        Field("PastMatchesPanel", "addEntry", &PastMatchesPanel::addEntry),
        Field("MenuManager", "textsApplicationVersion", &MenuManager::textsApplicationVersion),
        Field("MenuManager", "turnajConfirmation", &MenuManager::turnajConfirmation),
        Field("MenuManager", "pages", &MenuManager::pages),
        Field("NastaveniManager", "coinFlipController", &NastaveniManager::coinFlipController),
        Field("NastaveniManager", "coinFlipControllerKardel", &NastaveniManager::coinFlipControllerKardel),
        Field("NastaveniManager", "backgroundSlider", &NastaveniManager::backgroundSlider),
        Field("NastaveniManager", "background", &NastaveniManager::background),
        Field("NastaveniManager", "textsBackgroungDependent", &NastaveniManager::textsBackgroungDependent),
        Field("NastaveniManager", "objectsBackgrounDependent", &NastaveniManager::objectsBackgrounDependent),
        Field("NastaveniManager", "audioSlider", &NastaveniManager::audioSlider),
        Field("NastaveniManager", "audioSource", &NastaveniManager::audioSource),
        Field("CustomChangesManager", "zelmariTextGameObject", &CustomChangesManager::zelmariTextGameObject),
        // Only where the board's halves are taller than the smallest panel (not at the reference size).
        FieldWhenBuilt("SizeEditor_Rows", "panelPlayer1", &SizeEditor_Rows::panelPlayer1),
        FieldWhenBuilt("SizeEditor_Rows", "panelPlayer2", &SizeEditor_Rows::panelPlayer2),
        Field("ArrowsHiderController", "goSipkaVpravo", &ArrowsHiderController::goSipkaVpravo),
        Field("ArrowsHiderController", "goSipkaVlevo", &ArrowsHiderController::goSipkaVlevo),
        Field("ArrowsHiderController", "goPanel", &ArrowsHiderController::goPanel),
        Field("PatchesDatabaze", "container", &PatchesDatabaze::container),
        Field("PatchesDatabaze", "patchPrefab", &PatchesDatabaze::patchPrefab),
        Field("TestovaniManager", "testovaniTextNaPozadi1", &TestovaniManager::testovaniTextNaPozadi1),
        Field("TestovaniManager", "testovaniTextNaPozadi2", &TestovaniManager::testovaniTextNaPozadi2),
        Field("TestovaniManager", "testovaniTextNaPozadiHome", &TestovaniManager::testovaniTextNaPozadiHome),
        Field("TurnajManager", "newTournamentConfirmationScreen",
              &TurnajManager::newTournamentConfirmationScreen),
        Field("TurnajManager", "chooseGameTypeScreen", &TurnajManager::chooseGameTypeScreen),
        Field("TurnajManager", "enterPlayerNameScreen", &TurnajManager::enterPlayerNameScreen),
        Field("TurnajManager", "ChooseFractionsScreen", &TurnajManager::ChooseFractionsScreen),
        Field("TurnajManager", "FractionBanScreen", &TurnajManager::FractionBanScreen),
        Field("TurnajManager", "ChooseFractionForGameScreen", &TurnajManager::ChooseFractionForGameScreen),
        Field("TurnajManager", "FractionSelectionSummaryScreen",
              &TurnajManager::FractionSelectionSummaryScreen),
        Field("TurnajManager", "DeckCreationTimerScreen", &TurnajManager::DeckCreationTimerScreen),
        Field("TurnajManager", "GameScreen", &TurnajManager::GameScreen),
        Field("TurnajManager", "nameInputField", &TurnajManager::nameInputField),
        Field("TurnajManager", "enterNameText", &TurnajManager::enterNameText),
        Field("TurnajManager", "chooseFractionsTextPlayer1", &TurnajManager::chooseFractionsTextPlayer1),
        Field("TurnajManager", "nickTextPlayer1", &TurnajManager::nickTextPlayer1),
        Field("TurnajManager", "fractionSelectorControllersPlayer1",
              &TurnajManager::fractionSelectorControllersPlayer1),
        Field("TurnajManager", "chooseFractionsTextPlayer2", &TurnajManager::chooseFractionsTextPlayer2),
        Field("TurnajManager", "nickTextPlayer2", &TurnajManager::nickTextPlayer2),
        Field("TurnajManager", "fractionSelectorControllersPlayer2",
              &TurnajManager::fractionSelectorControllersPlayer2),
        Field("TurnajManager", "playerIsBanningText", &TurnajManager::playerIsBanningText),
        Field("TurnajManager", "nickText", &TurnajManager::nickText),
        Field("TurnajManager", "fractionSelectorControllersBan",
              &TurnajManager::fractionSelectorControllersBan),
        Field("TurnajManager", "fractionSelectorControllersChooseForGame",
              &TurnajManager::fractionSelectorControllersChooseForGame),
        Field("TurnajManager", "playerIsChoosingText", &TurnajManager::playerIsChoosingText),
        Field("TurnajManager", "nickText2", &TurnajManager::nickText2),
        Field("TurnajManager", "fractionIconController1", &TurnajManager::fractionIconController1),
        Field("TurnajManager", "fractionIconController2", &TurnajManager::fractionIconController2),
        Field("TurnajManager", "nickText3Player1", &TurnajManager::nickText3Player1),
        Field("TurnajManager", "nickText3Player2", &TurnajManager::nickText3Player2),
        Field("TurnajManager", "deckCreationTimer", &TurnajManager::deckCreationTimer),
        Carried<TurnajDataManager>("TurnajDataManager"),
        Field("TurnajGameScreen", "nickTexts", &TurnajGameScreen::nickTexts),
        Field("TurnajGameScreen", "bannedTexts", &TurnajGameScreen::bannedTexts),
        Field("TurnajGameScreen", "matchLengthTexts", &TurnajGameScreen::matchLengthTexts),
        Field("TurnajGameScreen", "pickedIcons", &TurnajGameScreen::pickedIcons),
        Field("FractionSelectorController", "connectedControllers",
              &FractionSelectorController::connectedControllers),
        Field("FractionSelectorController", "ButtonImage", &FractionSelectorController::ButtonImage),
        Field("FractionSelectorController", "ButtonText", &FractionSelectorController::ButtonText),
        Field("FractionSelectorController", "cross", &FractionSelectorController::cross),
        Field("FractionSelectorController", "check", &FractionSelectorController::check),
        Field("FractionSelectorController", "circle", &FractionSelectorController::circle),
        Field("FractionIconController", "ButtonImage", &FractionIconController::ButtonImage),
        Field("FractionIconController", "ButtonText", &FractionIconController::ButtonText),
        Field("TurnajManagerUnused", "container", &TurnajManagerUnused::container),
        Field("TurnajManagerUnused", "playerEdit", &TurnajManagerUnused::playerEdit),
        Field("TurnajManagerUnused", "pointsEdit", &TurnajManagerUnused::pointsEdit),
        Field("TurnajManagerUnused", "newPlayerEdit", &TurnajManagerUnused::newPlayerEdit),
        Field("TurnajManagerUnused", "crossPrefab", &TurnajManagerUnused::crossPrefab),
        Field("TurnajManagerUnused", "playerPrefab", &TurnajManagerUnused::playerPrefab),
        Field("TurnajManagerUnused", "pointsPrefab", &TurnajManagerUnused::pointsPrefab),
        Field("TurnajManagerUnused", "pointsSumPrefab", &TurnajManagerUnused::pointsSumPrefab),
        Field("TurnajManagerUnused", "blankPrefab", &TurnajManagerUnused::blankPrefab),
        Field("TurnajManagerUnused", "inputFieldNewPlayerName",
              &TurnajManagerUnused::inputFieldNewPlayerName),
        Field("TurnajManagerUnused", "inputFieldPlayerEditName",
              &TurnajManagerUnused::inputFieldPlayerEditName),
        Field("TurnajManagerUnused", "textNoPlayer", &TurnajManagerUnused::textNoPlayer),
        Field("TurnajManagerUnused", "textPointsEdit", &TurnajManagerUnused::textPointsEdit),
        Field("TurnajManagerUnused", "textPlayerRowName", &TurnajManagerUnused::textPlayerRowName),
        Field("TurnajManagerUnused", "textPlayerColName", &TurnajManagerUnused::textPlayerColName),
        // The table's cells, made from the templates above for the two players the suite enters.
        Field("PlayerController", "nameGameObject", &PlayerController::nameGameObject),
        Field("PointsController", "pointsText", &PointsController::pointsText),
        Field("NoticeBoard", "noticePanel", &NoticeBoard::noticePanel),
        Field("NoticeBoard", "lineTemplate", &NoticeBoard::lineTemplate),
    };
    return cases;
}

// The fixture for all rows. Its parameter is an index into Cases(), so the test body and the name
// generator read the same row. A case must leave the app as it found it, because the cases that
// run later count in the same object tree.
class DesignFields : public ::testing::TestWithParam<std::size_t> {
  protected:
    // One design for every case: building it is the slow part, and no case changes it.
    static void SetUpTestSuite() {
        // GoogleTest calls this once before the first case of the suite, also when a filter
        // selects a single row.
        app = new TestApp;
        AppConfig config;
        // Has to be set before the build, which receives the config. The saveFile rows of both
        // histories expect a path that is not empty.
        config.dataDir = app->dataDir();
        BuildAppDesign(app->scene, config);
        app->frames(1);  // the creation steps, which wire what a controller takes from its neighbours
        // Two players in the round-robin table, so that its cells are made from the design's templates.
        TurnajManagerUnused& table = *TurnajManagerUnused::instance;
        // The PlayerController and PointsController rows rely on these two entries. The loop uses
        // the table's instance and its name field, so it has to come after the build and the first
        // frame. The name field is itself a row of the table, yet the setup already needs it to be
        // set.
        for (const char* name : {"Jana", "Petr"}) {
            // AddNewPlayer takes no argument, so the name goes into the input field first, as it
            // would when a player types it.
            table.inputFieldNewPlayerName->SetText(name);
            table.AddNewPlayer();
        }
        // Lets the new table cells go through a frame before they are counted, as the controllers
        // did after the build.
        app->frames(1);
    }
    // Runs after the last case of the suite, when no test reads the tree any more.
    static void TearDownTestSuite() {
        delete app;
        // Leaves no dangling pointer behind, and a repeated run of the suite starts from null
        // again.
        app = nullptr;
    }
    // Static because GoogleTest makes a new fixture object for each case, while the app has to
    // outlive them all. The inline keyword allows the definition to stand inside the class.
    static inline TestApp* app = nullptr;
};

// Runs once per row: it walks the whole tree, counts, and then checks first that the controller
// exists and second that no carrier leaves the field empty.
TEST_P(DesignFields, AreSetOnEveryCarrier) {
    const FieldCase& c = Cases()[GetParam()];
    Count n = c.count(app->root());
    if (c.alwaysBuilt) {
        // Without carriers there are no empty fields either, so the check below would pass for a
        // controller that has vanished from the design. This assertion closes that gap and ends
        // the case.
        ASSERT_GT(n.carriers, 0) << "no object of the design carries " << c.controller;
    }
    // A failure reads like "VeskManager::rows is empty on 1 of 1 objects". The two numbers tell a
    // field that is never set from one that is missed on some carriers only.
    EXPECT_EQ(n.empty, 0) << c.controller << "::" << c.field << " is empty on " << n.empty << " of "
                          << n.carriers << " objects";
}

// The end of the range is exclusive, so the indexes run from 0 to the number of rows minus one and
// a new row is picked up without a change here. The type is spelled out because 0 is an int and
// size() is not, and the two could not be deduced to one type.
INSTANTIATE_TEST_SUITE_P(App, DesignFields, ::testing::Range<std::size_t>(0, Cases().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             const FieldCase& c = Cases()[info.param];
                             return c.controller + "_" + c.field;
                         });

}  // namespace

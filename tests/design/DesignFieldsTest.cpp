#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "board_classic/CardController.h"
#include "board_classic/KardelManager.h"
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
#include "match_aids/TimerManager.h"
#include "records/GameDataManager.h"
#include "shell/ArrowsHiderController.h"
#include "shell/CustomChangesManager.h"
#include "shell/MenuManager.h"
#include "shell/NastaveniManager.h"
#include "shell/NoticeBoard.h"
#include "shell/PatchesDatabaze.h"
#include "shell/SizeEditor_Rows.h"
#include "shell/TestovaniManager.h"
#include "support/TestApp.h"

// The whole app design, built once: every field of a controller that the design must set is set, on every
// object that carries the controller. A renamed or moved object would otherwise leave an empty reference that
// only shows when a player reaches it.
namespace {

// Templates and the notice board's line maker.
template <class Signature>
bool IsSet(const std::function<Signature>& f) {
    return static_cast<bool>(f);
}
// A page of the menu needs its page; its sub-menu and its button's image or text may be missing.
bool IsSet(const MenuManager::Page& p) {
    return p.pageGO.get() != nullptr;
}
template <class T>
bool IsSet(const engine::Ref<T>& r) {
    return r.get() != nullptr;
}
template <class T, std::size_t N>
bool IsSet(const std::array<T, N>& all) {
    for (const auto& each : all)
        if (!IsSet(each)) return false;
    return true;
}
template <class T>
bool IsSet(const std::vector<T>& all) {
    if (all.empty()) return false;
    for (const auto& each : all)
        if (!IsSet(each)) return false;
    return true;
}

// How many objects of the design carry the controller, and how many of them leave the field empty.
struct Count {
    int carriers = 0;
    int empty = 0;
};

struct FieldCase {
    std::string controller;
    std::string field;
    std::function<Count(engine::Object& root)> count;
    bool alwaysBuilt = true;  // else the design adds the controller only on some screen shapes
};

template <class C, class F>
FieldCase Field(std::string controller, std::string field, F C::*member) {
    return {std::move(controller), std::move(field), [member](engine::Object& root) {
                Count n;
                root.Visit([&](engine::Object& o) {
                    for (auto& c : o.components())
                        if (auto* controller = dynamic_cast<C*>(c.get())) {
                            ++n.carriers;
                            if (!IsSet(controller->*member)) ++n.empty;
                        }
                });
                return n;
            }};
}

template <class C, class F>
FieldCase FieldWhenBuilt(std::string controller, std::string field, F C::*member) {
    FieldCase c = Field(std::move(controller), std::move(field), member);
    c.alwaysBuilt = false;
    return c;
}

// Not listed: fields documented as optional (NoticeBoard::givesWay, CoinFlipManager::timerManager), the
// testing toggle's (TestovaniManager::testovaniButtonGO, testovaniText: the toggle has no behaviour and no
// object yet), and DimensionTransfer, which no page uses.
const std::vector<FieldCase>& Cases() {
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
        Field("NoticeBoard", "noticePanel", &NoticeBoard::noticePanel),
        Field("NoticeBoard", "lineTemplate", &NoticeBoard::lineTemplate),
    };
    return cases;
}

class DesignFields : public ::testing::TestWithParam<std::size_t> {
  protected:
    // One design for every case: building it is the slow part, and no case changes it.
    static void SetUpTestSuite() {
        app = new TestApp;
        AppConfig config;
        config.dataDir = app->dataDir();
        BuildAppDesign(app->scene, config);
        app->frames(1);  // the creation steps, which wire what a controller takes from its neighbours
    }
    static void TearDownTestSuite() {
        delete app;
        app = nullptr;
    }
    static inline TestApp* app = nullptr;
};

TEST_P(DesignFields, AreSetOnEveryCarrier) {
    const FieldCase& c = Cases()[GetParam()];
    Count n = c.count(app->root());
    if (c.alwaysBuilt) {
        ASSERT_GT(n.carriers, 0) << "no object of the design carries " << c.controller;
    }
    EXPECT_EQ(n.empty, 0) << c.controller << "::" << c.field << " is empty on " << n.empty << " of "
                          << n.carriers << " objects";
}

INSTANTIATE_TEST_SUITE_P(App, DesignFields, ::testing::Range<std::size_t>(0, Cases().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             const FieldCase& c = Cases()[info.param];
                             return c.controller + "_" + c.field;
                         });

}  // namespace

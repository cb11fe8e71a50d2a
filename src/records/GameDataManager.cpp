/*
 * Collects the round scores of one match, asks the players whether to send the record and for both
 * factions, then completes it and hands it to the store. NewGame must come first, since it resets
 * the round counter and the faction flag that steer the rest. NextRound takes the scores of the
 * earlier rounds and SendData those of the last. Whether the players decline, the match does not
 * qualify or the record is submitted, the path ends in ReportDataSent, which lets the game go on.
 */
#include "records/GameDataManager.h"

#include "board_variant/VeskManager.h"
#include "engine/Scene.h"
#include "records/CloudStoreManager.h"
#include "records/MatchTexts.h"
#include "shell/TestManager.h"

GameDataManager::~GameDataManager() {
    if (instance == this) instance = nullptr;
}

void GameDataManager::OnCreate() {
    instance = this;
}

void GameDataManager::OnFirstRun() {
    SetShown(goPanelPotvrzeniOdeslani, false);
    SetShown(goPanelVyberFrakce, false);
    SetShown(goPanelDekovani, false);
    NewGame(false);
}

// Panels are optional: an unset or expired reference is skipped, so the flow works without them.
void GameDataManager::SetShown(const engine::Ref<engine::Object>& o, bool shown) {
    if (o) o->SetActive(shown);
}

void GameDataManager::ReportDataSent() {
    if (VeskManager::instance) VeskManager::instance->ActionDone(Konstanty::GameState::DATA_SENT);
}

void GameDataManager::NewGame(bool isTimedGame) {
    gameRound = 0;
    gameData = GameData{};
    gameData.is_timed_game = isTimedGame;
    isDruhaFrakceVybrana = false;
}

// `gameRound` counts the rounds stored so far and so is also the index of the next: at 1 the
// scores go to round 2 and the counter becomes 2.
void GameDataManager::StoreRound(std::int32_t bodyHrac1, std::int32_t bodyHrac2) {
    switch (gameRound) {
        case 0:
            gameData.round1_player1_score = bodyHrac1;
            gameData.round1_player2_score = bodyHrac2;
            break;
        case 1:
            gameData.round2_player1_score = bodyHrac1;
            gameData.round2_player2_score = bodyHrac2;
            break;
        case 2:
            gameData.round3_player1_score = bodyHrac1;
            gameData.round3_player2_score = bodyHrac2;
            break;
        default:
            break;  // a fourth result only counts
    }
    gameRound += 1;
}

void GameDataManager::NextRound(std::int32_t bodyHrac1, std::int32_t bodyHrac2) {
    StoreRound(bodyHrac1, bodyHrac2);
}

void GameDataManager::SendData(std::int32_t bodyHrac1, std::int32_t bodyHrac2) {
    StoreRound(bodyHrac1, bodyHrac2);
    // StoreRound has already counted the last round. NextRound followed by SendData gives 2, which
    // is offered for sending; SendData alone gives 1 and the match is reported as done without a
    // question.
    if (IsValidGame()) {
        if (offerTotals) offerTotals->text = match_texts::MatchTotals(gameData);
        SetShown(goPanelPotvrzeniOdeslani, true);
    } else {
        ReportDataSent();
    }
}

bool GameDataManager::IsValidGame() const {
    return gameRound == 2 || gameRound == 3;
}

void GameDataManager::OnClickNeposlatZaznam() {
    SetShown(goPanelPotvrzeniOdeslani, false);
    ReportDataSent();
}

void GameDataManager::OnClickPoslatZaznam() {
    SetShown(goPanelPotvrzeniOdeslani, false);
    // Both groups are shown again because each was hidden by its pick in the previous match.
    SetShown(goVyberFrakce1, true);
    SetShown(goVyberFrakce2, true);
    SetShown(goPanelVyberFrakce, true);
}

// Called once for each player, in either order. The first pick only sets the flag; the second
// submits the record. The flag stays set until NewGame.
void GameDataManager::OnFactionPicked(const engine::Ref<engine::Object>& group) {
    SetShown(group, false);
    if (isDruhaFrakceVybrana) {
        SentGameData();
        SetShown(goPanelVyberFrakce, false);
    } else {
        isDruhaFrakceVybrana = true;
    }
}

void GameDataManager::OnClickSetFrakce1(const std::string& frakce) {
    // The faction must be in the record before OnFactionPicked, which may submit it at once.
    gameData.player1_faction = frakce;
    OnFactionPicked(goVyberFrakce1);
}

void GameDataManager::OnClickSetFrakce2(const std::string& frakce) {
    gameData.player2_faction = frakce;
    OnFactionPicked(goVyberFrakce2);
}

void GameDataManager::ShowOutcome(const char* text, bool reopen) {
    if (txtDekovani) txtDekovani->text = text;
    if (reopen) SetShown(goPanelDekovani, true);
}

void GameDataManager::SentGameData() {
    // Must run before submitGame, which receives a copy: later changes to `gameData` do not reach
    // the stored record.
    completeGameData();
    // The panel claims nothing until the store has answered, which takes a frame or two.
    ShowOutcome(kTextUkladani, true);
    CloudStoreManager* cloud = CloudStoreManager::instance;
    if (!cloud) {
        ShowOutcome(kTextNeulozeno, true);
    } else {
        cloud->submitGame(gameData, [self = engine::Ref<GameDataManager>(this),
                                     store = engine::Ref<CloudStoreManager>(cloud)](bool committed) {
            // The answer comes in a later frame, when either object may be gone. Without this one
            // there is no text to set; without the store manager `uploads` is false and the text
            // speaks of this device only.
            if (!self) return;
            bool uploads = store && store->uploads();
            // Shown again only when it fails: the players must learn that the record is lost even if they
            // closed the panel, while a good outcome must not cover the next match's toss.
            if (!committed)
                self->ShowOutcome(kTextNeulozeno, true);
            else
                self->ShowOutcome(uploads ? kTextOdeslano : kTextUlozenoVZarizeni, false);
        });
    }
    // Does not wait for the commit, so the next match can begin while the record is still being
    // written.
    ReportDataSent();
}

void GameDataManager::completeGameData() {
    gameData.winner_player = VyhralHrac();
    // Reads `winner_player`, so it must follow the line above. With winner 2 it gives player 2's
    // faction, and with neither 1 nor 2 an empty text.
    gameData.winning_faction = VyherniFrakce();
    gameData.date = std::chrono::system_clock::now();
    gameData.app_version = scene() ? scene()->platform().Version() : std::string();
    gameData.is_test = IsTest();
    gameData.device_id = GetDeviceId();
}

std::int32_t GameDataManager::VyhralHrac() const {
    return MatchWinner(gameData);
}

std::string GameDataManager::VyherniFrakce() const {
    if (gameData.winner_player == 2) return gameData.player2_faction;
    if (gameData.winner_player == 1) return gameData.player1_faction;
    return {};
}

bool GameDataManager::IsTest() const {
    // The test manager decides when there is one; `testBuild` counts only without it.
    return TestManager::instance ? TestManager::instance->IsTest() : testBuild;
}

// Only Android gives an identifier of the device itself; the other kinds get a fixed text shared
// by all their devices. Without a scene `kind` is empty and the last text is returned.
std::string GameDataManager::GetDeviceId() const {
    std::string kind = scene() ? scene()->platform().PlatformKind() : std::string();
    if (kind == "Android") return scene()->platform().DeviceId();
    if (kind == "WebGL") return "WebGL";
    if (kind == "Editor") return "Simulated Device Id For Editor";
    return "Unsupported Platform";
}

#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "records/GameData.h"
#include "records/MatchStanding.h"

// The record of the variant match in progress and the flow that offers it for sending when the next match
// is started: confirmation, each player's faction, upload, thanks. Reports DATA_SENT to VeskManager when
// done.
class GameDataManager : public engine::Behaviour {
  public:
    static inline GameDataManager* instance = nullptr;

    ~GameDataManager() override;
    void OnCreate() override;
    void OnFirstRun() override;

    // --- set in the screen design ---
    engine::Ref<engine::Object> goPanelPotvrzeniOdeslani;
    engine::Ref<engine::Object> goPanelVyberFrakce;
    engine::Ref<engine::Object> goPanelDekovani;
    engine::Ref<engine::Object> goVyberFrakce1;
    engine::Ref<engine::Object> goVyberFrakce2;
    engine::Ref<engine::Text> txtDekovani;  // the thank-you panel's text: it says what became of the record
    engine::Ref<engine::Text> offerTotals;  // the send offer's round totals and verdict
    bool testBuild = false;                 // used when there is no TestManager

    // What the thank-you panel says: while the record is being stored, once it is stored (sent to the cloud
    // store, or kept on this device when none is set), and when it could not be stored.
    static constexpr const char* kTextUkladani = "Ukládám záznam zápasu…";
    static constexpr const char* kTextOdeslano = "Děkujeme! Záznam zápasu byl odeslán.";
    static constexpr const char* kTextUlozenoVZarizeni =
        "Děkujeme! Záznam zápasu byl uložen v tomto zařízení.";
    static constexpr const char* kTextNeulozeno = "Záznam zápasu se bohužel nepodařilo uložit.";

    void NewGame(bool isTimedGame);
    void NextRound(std::int32_t bodyHrac1, std::int32_t bodyHrac2);
    // Hands the match over, with the totals now on the board as the round in progress.
    void SendData();
    void SendData(std::int32_t bodyHrac1, std::int32_t bodyHrac2);
    bool IsValidGame() const;
    void OnClickPoslatZaznam();
    void OnClickNeposlatZaznam();
    void OnClickSetFrakce1(const std::string& frakce);
    void OnClickSetFrakce2(const std::string& frakce);
    void SentGameData();
    void completeGameData();
    std::int32_t VyhralHrac() const;
    std::string VyherniFrakce() const;
    std::string GetDeviceId() const;

    std::int32_t GameRound() const { return gameRound; }
    MatchStanding Standing() const { return StandingOf(gameData, gameRound); }
    const GameData& Data() const { return gameData; }
    bool IsDruhaFrakceVybrana() const { return isDruhaFrakceVybrana; }

  private:
    void StoreRound(std::int32_t bodyHrac1, std::int32_t bodyHrac2);
    void OnFactionPicked(const engine::Ref<engine::Object>& group);
    static void SetShown(const engine::Ref<engine::Object>& o, bool shown);
    // Writes the thank-you panel's text; `reopen` shows the panel even if the players have closed it.
    void ShowOutcome(const char* text, bool reopen);
    static void ReportDataSent();
    bool IsTest() const;

    std::int32_t gameRound = 0;
    GameData gameData;
    bool isDruhaFrakceVybrana = false;
};

#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "engine/TextInput.h"
#include "tournament/TurnajSave.h"

// The round-robin cross table: its players, the result of every pair, the totals, and the file that keeps
// them between runs. The table on screen is rebuilt whole after every change, and the file rewritten.
class TurnajManagerUnused : public engine::Behaviour {
  public:
    using Player = TurnajPlayer;
    using SavePlayer = TurnajSavePlayer;
    using Save_t = TurnajSave;

    // Width and height of one cell of the table, layout units.
    static constexpr float kCellSize = 130;

    static inline TurnajManagerUnused* instance = nullptr;

    ~TurnajManagerUnused() override;
    void OnCreate() override;
    void OnFirstRun() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    // --- set in the screen design ---
    engine::Ref<engine::Object> container;
    engine::Ref<engine::Object> playerEdit;
    engine::Ref<engine::Object> pointsEdit;
    engine::Ref<engine::Object> newPlayerEdit;
    engine::Template crossPrefab;
    engine::Template playerPrefab;     // carries a PlayerController
    engine::Template pointsPrefab;     // carries a PointsController
    engine::Template pointsSumPrefab;  // carries a PointsController
    engine::Template blankPrefab;
    engine::Ref<engine::TextInput> inputFieldNewPlayerName;
    engine::Ref<engine::TextInput> inputFieldPlayerEditName;
    engine::Ref<engine::Text> textNoPlayer;
    engine::Ref<engine::Text> textPointsEdit;
    engine::Ref<engine::Text> textPlayerRowName;
    engine::Ref<engine::Text> textPlayerColName;
    std::filesystem::path dataDir;  // empty: the platform's persistent data folder
    // Whatever else the design shows of the table (the header row and name column kept in view) follows
    // each rebuild from here.
    std::function<void()> onTableBuilt;

    // --- handlers ---
    void ShowNewPlayer();
    void AddNewPlayer();
    void HideNewPlayerEdit();
    void ShowPlayerEdit(int id);
    void HidePlayerEdit();
    void RemovePlayer();
    void ShowPointsEdit(int idProw, int idPcol);
    void AddPointsToPlayerRow(int point);
    void AddPointsToPlayerCol(int point);
    void HidePointsEdit();
    void StornoPointsEdit();
    void NovyTurnaj();

    // --- internal steps, public for the tests and the benchmarks ---
    void CreateNewTable();
    static void DestroyAllChildren(engine::Object& parent);
    // One name cell and one total cell, filled for the player at index id, as the table has them.
    engine::Object& AddNameCell(engine::Object& parent, int id);
    engine::Object& AddSumCell(engine::Object& parent, int id);
    void SaveData();
    void Load();

    const std::vector<Player>& Players() const { return players; }
    int ActualPlayerID() const { return actualPlayerID; }
    int ActualPlayer2ID() const { return actualPlayer2ID; }
    std::filesystem::path SavePath() const;

  private:
    bool ValidPlayer(int id) const { return id >= 0 && static_cast<size_t>(id) < players.size(); }
    bool ValidPair() const;
    static void AddPoints(int& points, int point);
    void WritePointsEdit();

    std::vector<Player> players;
    int actualPlayerID = 0;
    int actualPlayer2ID = 0;
    // Nothing is written before the file has been read, nor over a file that could not be read or kept
    // aside: an empty list there would replace the only copy of a tournament.
    bool saveAllowed_ = false;
};

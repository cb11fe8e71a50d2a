#include "tournament/TurnajManagerUnused.h"

#include <climits>

#include "common/AtomicFile.h"
#include "engine/Scene.h"
#include "shell/MenuManager.h"
#include "tournament/PlayerController.h"
#include "tournament/PointsController.h"
#include "tournament/TurnajSaveFile.h"

namespace {

void SetShown(const engine::Ref<engine::Object>& o, bool shown) {
    if (auto* object = o.get()) object->SetActive(shown);
}

void HideNabidky() {
    if (MenuManager::instance) MenuManager::instance->hideNabidky();
}

engine::Platform* PlatformOf(const engine::Component& c) {
    engine::Scene* scene = c.scene();
    return scene ? &scene->platform() : nullptr;
}

}  // namespace

TurnajManagerUnused::~TurnajManagerUnused() {
    if (instance == this) instance = nullptr;
}

void TurnajManagerUnused::OnCreate() {
    instance = this;
}

void TurnajManagerUnused::OnFirstRun() {
    players.clear();
    Load();
}

void TurnajManagerUnused::OnPause(bool paused) {
    if (paused) SaveData();
}

void TurnajManagerUnused::OnQuit() {
    SaveData();
}

std::filesystem::path TurnajManagerUnused::SavePath() const {
    std::filesystem::path dir = dataDir;
    if (dir.empty())
        if (engine::Platform* platform = PlatformOf(*this)) dir = platform->PersistentDataPath();
    return TurnajSavePath(dir);
}

// ---- the table ----

void TurnajManagerUnused::DestroyAllChildren(engine::Object& parent) {
    while (parent.childCount() > 0) parent.child(parent.childCount() - 1)->DestroyNow();
}

void TurnajManagerUnused::CreateNewTable() {
    if (engine::Object* cells = container.get()) {
        DestroyAllChildren(*cells);
        const int n = static_cast<int>(players.size());
        if (auto* label = textNoPlayer.get()) label->object().SetActive(n == 0);
        if (n > 0) {
            cells->SetSize({static_cast<float>(n + 2) * kCellSize, static_cast<float>(n + 1) * kCellSize});
            engine::Instantiate(blankPrefab, *cells);
            engine::Instantiate(blankPrefab, *cells);
            for (int i = 0; i < n; ++i) AddNameCell(*cells, i);
            for (int r = 0; r < n; ++r) {
                AddSumCell(*cells, r);
                AddNameCell(*cells, r);
                for (int col = 0; col < n; ++col) {
                    if (col == r) {
                        engine::Instantiate(crossPrefab, *cells);
                        continue;
                    }
                    engine::Object& cell = engine::Instantiate(pointsPrefab, *cells);
                    if (auto* c = cell.GetComponent<PointsController>()) {
                        c->idProw = r;
                        c->idPcol = col;
                        c->pointsProw = players[r].body[col];
                        c->pointsPcol = players[col].body[r];
                        c->odehrano = players[r].odehrano[col];
                        c->UpdatePointsPrefab();
                    }
                }
            }
        }
    }
    if (onTableBuilt) {
        auto callback = onTableBuilt;
        callback();
    }
    HideNabidky();
    SaveData();
}

engine::Object& TurnajManagerUnused::AddNameCell(engine::Object& parent, int id) {
    engine::Object& cell = engine::Instantiate(playerPrefab, parent);
    if (auto* c = cell.GetComponent<PlayerController>(); c && ValidPlayer(id)) {
        c->playerName = players[id].playerName;
        c->id = id;
        c->UpdatePlayerPrefab();
    }
    return cell;
}

engine::Object& TurnajManagerUnused::AddSumCell(engine::Object& parent, int id) {
    engine::Object& cell = engine::Instantiate(pointsSumPrefab, parent);
    if (auto* c = cell.GetComponent<PointsController>(); c && ValidPlayer(id)) {
        c->idProw = id;
        c->pointsProw = static_cast<int>(TurnajTotal(players[id]));
        c->pointsSum = true;
        c->UpdatePointsPrefab();
    }
    return cell;
}

// ---- adding, renaming, removing ----

void TurnajManagerUnused::ShowNewPlayer() {
    if (auto* field = inputFieldNewPlayerName.get()) field->SetText("");
    SetShown(newPlayerEdit, true);
    HideNabidky();
}

void TurnajManagerUnused::AddNewPlayer() {
    Player player(inputFieldNewPlayerName ? inputFieldNewPlayerName->text() : std::string());
    const size_t n = players.size() + 1;
    player.body.assign(n, 0);
    player.odehrano.assign(n, false);
    for (Player& p : players) {
        p.body.push_back(0);
        p.odehrano.push_back(false);
    }
    players.push_back(std::move(player));
    HideNewPlayerEdit();
    CreateNewTable();
    SaveData();
}

void TurnajManagerUnused::HideNewPlayerEdit() {
    if (auto* field = inputFieldNewPlayerName.get()) field->SetFocused(false);
    SetShown(newPlayerEdit, false);
}

void TurnajManagerUnused::ShowPlayerEdit(int id) {
    actualPlayerID = id;
    if (auto* field = inputFieldPlayerEditName.get())
        field->SetText(ValidPlayer(id) ? players[id].playerName : std::string());
    SetShown(playerEdit, true);
}

void TurnajManagerUnused::HidePlayerEdit() {
    if (auto* field = inputFieldPlayerEditName.get()) {
        field->SetFocused(false);
        if (ValidPlayer(actualPlayerID)) players[actualPlayerID].playerName = field->text();
    }
    SetShown(playerEdit, false);
    CreateNewTable();
}

void TurnajManagerUnused::RemovePlayer() {
    if (ValidPlayer(actualPlayerID)) {
        for (Player& p : players) {
            p.body.erase(p.body.begin() + actualPlayerID);
            p.odehrano.erase(p.odehrano.begin() + actualPlayerID);
        }
        players.erase(players.begin() + actualPlayerID);
    }
    if (auto* field = inputFieldPlayerEditName.get()) field->SetFocused(false);
    SetShown(playerEdit, false);
    CreateNewTable();
}

// ---- a pair's result ----

bool TurnajManagerUnused::ValidPair() const {
    return ValidPlayer(actualPlayerID) && ValidPlayer(actualPlayer2ID) && actualPlayerID != actualPlayer2ID;
}

void TurnajManagerUnused::WritePointsEdit() {
    auto* label = textPointsEdit.get();
    if (!label || !ValidPair()) return;
    label->text = std::to_string(players[actualPlayer2ID].body[actualPlayerID]) + "\\" +
                  std::to_string(players[actualPlayerID].body[actualPlayer2ID]);
}

void TurnajManagerUnused::ShowPointsEdit(int idProw, int idPcol) {
    actualPlayerID = idPcol;
    actualPlayer2ID = idProw;
    if (ValidPair()) {
        if (auto* label = textPlayerRowName.get()) label->text = players[idProw].playerName;
        if (auto* label = textPlayerColName.get()) label->text = players[idPcol].playerName;
    }
    WritePointsEdit();
    SetShown(pointsEdit, true);
}

void TurnajManagerUnused::AddPoints(int& points, int point) {
    // A step that would take the points below zero is refused whole, as is one past what a total can hold.
    long long next = static_cast<long long>(points) + point;
    if (next >= 0 && next <= INT_MAX) points = static_cast<int>(next);
}

void TurnajManagerUnused::AddPointsToPlayerRow(int point) {
    if (!ValidPair()) return;
    AddPoints(players[actualPlayer2ID].body[actualPlayerID], point);
    WritePointsEdit();
}

void TurnajManagerUnused::AddPointsToPlayerCol(int point) {
    if (!ValidPair()) return;
    AddPoints(players[actualPlayerID].body[actualPlayer2ID], point);
    WritePointsEdit();
}

void TurnajManagerUnused::HidePointsEdit() {
    if (ValidPair()) {
        players[actualPlayer2ID].odehrano[actualPlayerID] = true;
        players[actualPlayerID].odehrano[actualPlayer2ID] = true;
    }
    SetShown(pointsEdit, false);
    CreateNewTable();
}

void TurnajManagerUnused::StornoPointsEdit() {
    if (ValidPair()) {
        players[actualPlayer2ID].odehrano[actualPlayerID] = false;
        players[actualPlayerID].odehrano[actualPlayer2ID] = false;
        players[actualPlayer2ID].body[actualPlayerID] = 0;
        players[actualPlayerID].body[actualPlayer2ID] = 0;
    }
    SetShown(pointsEdit, false);
    CreateNewTable();
}

void TurnajManagerUnused::NovyTurnaj() {
    players.clear();
    CreateNewTable();
    if (MenuManager::instance) MenuManager::instance->HideTurnajConfirmation();
}

// ---- the file ----

void TurnajManagerUnused::SaveData() {
    engine::Platform* platform = PlatformOf(*this);
    const std::filesystem::path path = SavePath();
    if (!saveAllowed_) {
        if (platform) platform->LogError("Round-robin table not saved: " + path.string() + " was not read");
        return;
    }
    // A first run on a device may not have its data folder yet.
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    std::string error = WriteFileAtomically(path, SerializeTurnajSave(SaveFromPlayers(players)));
    if (!error.empty() && platform)
        platform->LogError("Round-robin table not saved to " + path.string() + ": " + error);
}

void TurnajManagerUnused::Load() {
    engine::Platform* platform = PlatformOf(*this);
    const std::filesystem::path path = SavePath();
    TurnajLoad load = LoadTurnajTable(path.parent_path(), true);
    using Outcome = TurnajLoad::Outcome;
    switch (load.outcome) {
        case Outcome::Missing:
            saveAllowed_ = true;
            return;
        case Outcome::Unreadable:
            saveAllowed_ = false;
            if (platform)
                platform->LogError("Round-robin table " + path.string() + " " + load.error +
                                   "; it is left as it is and the table is not saved");
            return;
        case Outcome::KeptAside:
            saveAllowed_ = true;
            if (platform)
                platform->LogWarning("Round-robin table " + path.string() + " is damaged (" + load.error +
                                     "); kept as " + load.keptAs.filename().string() +
                                     ", starting with an empty table");
            return;
        case Outcome::Loaded:
            saveAllowed_ = true;
            players = std::move(load.players);
            CreateNewTable();
            return;
    }
}

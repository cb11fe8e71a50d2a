#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "net/StoreClient.h"
#include "records/GameData.h"
#include "records/PastMatch.h"

// Hands sent match records to the document store, collection "gamesData". The store works in the background;
// its completion comes back inside a frame on the main thread: it is logged ("Updated gamesData" only once
// the record is committed on this device, an error otherwise) and told to the caller of submitGame.
class CloudStoreManager : public engine::Behaviour {
  public:
    static inline CloudStoreManager* instance = nullptr;
    static constexpr const char* kCollection = "gamesData";

    ~CloudStoreManager() override;
    void OnCreate() override;
    void OnFirstRun() override;

    // --- set in the screen design ---
    std::filesystem::path dataDir;         // empty: the platform's persistent data folder
    std::string storeUrl;                  // empty: documents stay on this device
    std::string storeToken;                // checked before it is set; never logged or shown
    std::filesystem::path storeTokenFile;  // when set, the token is read from it before each upload
    std::chrono::milliseconds firstRetry{2000};
    // May be empty. Called on the main thread with a short Czech text for the players whenever the record
    // store was found damaged (and kept aside), is not the app's own, or cannot be opened: records may then
    // not be kept. Once per change of that state.
    std::function<void(const std::string&)> onProblem;

    std::unique_ptr<StoreClient> db;

    // Returns at once; the record is copied, so the caller may reset its own. `onDone` (may be empty) runs on
    // the main thread once the record is committed on this device (true) or could not be (false).
    void submitGame(GameData data, std::function<void(bool committed)> onDone = {});
    // Reads every stored record, newest first, on the store's thread; `onDone` runs on the main thread with
    // them, or with nothing when they cannot be read whole (which is logged as an error).
    void listGames(std::function<void(std::optional<std::vector<PastMatch>>)> onDone);
    // The players' text for the store's latest problem; empty when there is none.
    const std::string& problemText() const { return problemText_; }

    // Committed records also go to a cloud store; false: they are kept on this device only.
    bool uploads() const { return db && db->uploads(); }

    // The players' texts for the store's problems.
    static std::string ProblemText(DocumentStore::Problem problem);

  private:
    void OpenDb();
    std::string problemText_;
};

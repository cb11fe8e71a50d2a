#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "net/StoreClient.h"
#include "records/GameData.h"

// Hands sent match records to the document store, collection "gamesData". The store works in the background;
// its completion comes back inside a frame on the main thread and is only logged.
class CloudStoreManager : public engine::Behaviour {
  public:
    static inline CloudStoreManager* instance = nullptr;
    static constexpr const char* kCollection = "gamesData";

    ~CloudStoreManager() override;
    void OnCreate() override;
    void OnFirstRun() override;

    // --- set in the screen design ---
    std::filesystem::path dataDir;  // empty: the platform's persistent data folder
    std::string storeUrl;           // empty: documents stay on this device
    std::string storeToken;         // never logged or shown
    std::chrono::milliseconds firstRetry{2000};

    std::unique_ptr<StoreClient> db;

    // Returns at once; the record is copied, so the caller may reset its own.
    void submitGame(GameData data);

  private:
    void OpenDb();
};

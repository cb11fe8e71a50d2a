#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "design/ControllerSlots.h"
#include "design/records/RecordsDesign.h"
#include "net/DocumentStore.h"
#include "records/CloudStoreManager.h"
#include "records/GameData.h"
#include "records/GameDataManager.h"
#include "support/TestApp.h"

// A stored match of two rounds with the same totals, won by the higher one (dated now).
inline GameData PastMatchRecord(const char* faction1, const char* faction2, int p1, int p2) {
    GameData d;
    d.date = std::chrono::system_clock::now();
    d.player1_faction = faction1;
    d.player2_faction = faction2;
    d.round1_player1_score = p1;
    d.round1_player2_score = p2;
    d.round2_player1_score = p1;
    d.round2_player2_score = p2;
    d.winner_player = p1 > p2 ? 1 : 2;
    d.winning_faction = p1 > p2 ? faction1 : faction2;
    return d;
}

// The variant page with nothing but the record panels and their two controllers, storing into the app's
// temporary data folder unless the config names another.
struct RecordsApp : TestApp {
    ControllerSlots slots;
    explicit RecordsApp(AppConfig config = {},
                        std::chrono::milliseconds firstRetry = std::chrono::seconds(2)) {
        slots = BuildControllerSlots(root());
        if (config.dataDir.empty()) config.dataDir = dataDir();
        storeDir = config.dataDir;
        engine::Object& pages = root().CreateChild("Pages");
        pages.Stretch(0, 0, 0, 150);  // above the menu bar
        engine::Object& vesk = pages.CreateChild("Vesk");
        vesk.Stretch();
        BuildVeskRecordPanels(vesk, slots, config);
        slots[Slot::CloudStoreManager].GetComponent<CloudStoreManager>()->firstRetry = firstRetry;
        frames(1);
    }

    GameDataManager& records() { return *GameDataManager::instance; }
    CloudStoreManager& cloud() { return *CloudStoreManager::instance; }

    std::filesystem::path storeDir;

    // Runs frames until the condition holds; the store works on its own thread, so real time must pass.
    bool framesUntil(const std::function<bool()>& done,
                     std::chrono::milliseconds limit = std::chrono::seconds(5)) {
        auto end = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    // The stored gamesData documents, newest first, read through a connection of their own.
    std::vector<StoredDocument> storedRecords() {
        DocumentStore store;
        if (!store.Open(DocumentStore::DefaultFile(storeDir), DocumentStore::Mode::ReadOnly)) return {};
        return store.List(CloudStoreManager::kCollection).value_or(std::vector<StoredDocument>{});
    }
};

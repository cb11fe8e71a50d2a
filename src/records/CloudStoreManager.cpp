#include "records/CloudStoreManager.h"

#include "engine/Scene.h"
#include "net/DocumentStore.h"

CloudStoreManager::~CloudStoreManager() {
    db.reset();  // joins the store's thread while this object is still whole
    if (instance == this) instance = nullptr;
}

void CloudStoreManager::OnCreate() {
    instance = this;
}

void CloudStoreManager::OnFirstRun() {
    if (!db) OpenDb();
}

void CloudStoreManager::OpenDb() {
    engine::Scene* s = scene();
    if (!s) return;
    engine::Platform* platform = &s->platform();
    StoreClient::Options options;
    options.databaseFile =
        DocumentStore::DefaultFile(dataDir.empty() ? platform->PersistentDataPath() : dataDir);
    options.cloudBaseUrl = storeUrl;
    options.token = storeToken;
    options.firstRetry = firstRetry;
    options.log = [platform](const std::string& message) { platform->LogInfo(message); };
    db = std::make_unique<StoreClient>(std::move(options), s->mainThread());
}

void CloudStoreManager::submitGame(GameData data) {
    if (!db) OpenDb();
    if (!db) return;
    engine::Platform* platform = &scene()->platform();
    // The outcome is deliberately not looked at: the document is queued on this device either way.
    db->Add(kCollection, ToDocumentFields(data),
            [platform](const StoreClient::AddResult&) { platform->LogInfo("Updated gamesData"); });
}

/*
 * Connects the match screens to the background document store. The store is opened on the first
 * run or by the first submit or list, whichever comes first, and a failed opening is tried again
 * at the next call. Records are turned into document fields on the way in and into past matches on
 * the way out. Results return through callbacks that hold the platform pointer or a checked
 * reference, not a bare pointer to this object.
 */
#include "records/CloudStoreManager.h"

#include "engine/Ref.h"
#include "engine/Scene.h"
#include "net/DocumentStore.h"

CloudStoreManager::~CloudStoreManager() {
    db.reset();  // joins the store's thread while this object is still whole
    // A newer manager may have registered itself meanwhile; its registration must survive this
    // one's end.
    if (instance == this) instance = nullptr;
}

void CloudStoreManager::OnCreate() {
    instance = this;
}

void CloudStoreManager::OnFirstRun() {
    // A submit or list may have opened the store already, and replacing it would join its thread
    // here.
    if (!db) OpenDb();
}

// None shares the text of CannotOpen, so the result is never empty; callers ask only when there is
// a problem.
std::string CloudStoreManager::ProblemText(DocumentStore::Problem problem) {
    switch (problem) {
        case DocumentStore::Problem::Damaged:
            return "Soubor se záznamy zápasů byl poškozený. Uložili jsme ho stranou a začali nový.";
        case DocumentStore::Problem::Foreign:
            return "Na místě záznamů zápasů je cizí soubor. Nechali jsme ho být, záznamy se teď neuloží.";
        case DocumentStore::Problem::CannotOpen:
        case DocumentStore::Problem::None:
            break;
    }
    return "Záznamy zápasů nelze uložit: jejich soubor nejde otevřít.";
}

void CloudStoreManager::OpenDb() {
    engine::Scene* s = scene();
    // Without a scene there is neither a platform nor a main-thread queue, so `db` stays null and
    // callers must test it.
    if (!s) return;
    engine::Platform* platform = &s->platform();
    StoreClient::Options options;
    options.databaseFile =
        DocumentStore::DefaultFile(dataDir.empty() ? platform->PersistentDataPath() : dataDir);
    options.cloudBaseUrl = storeUrl;
    options.token = storeToken;
    options.tokenFile = storeTokenFile;
    options.firstRetry = firstRetry;
    options.log = [platform](engine::LogLevel level, const std::string& message) {
        platform->Log(level, message);
    };
    // Runs from the main thread's queue, which may outlive this object.
    options.onProblem = [self = engine::Ref<CloudStoreManager>(this)](DocumentStore::Problem problem,
                                                                      const std::string&) {
        if (!self) return;
        // Stored before the callback runs, so a listener that calls problemText() already sees the
        // new text.
        self->problemText_ = ProblemText(problem);
        if (self->onProblem) self->onProblem(self->problemText_);
    };
    db = std::make_unique<StoreClient>(std::move(options), s->mainThread());
}

void CloudStoreManager::submitGame(GameData data, std::function<void(bool)> onDone) {
    if (!db) OpenDb();
    // Still null when there was no scene: the failure is told at once, inside this call, and not
    // from the queue. Past this point scene() is used unchecked.
    if (!db) {
        if (onDone) onDone(false);
        return;
    }
    engine::Platform* platform = &scene()->platform();
    db->Add(kCollection, ToDocumentFields(data),
            [platform, onDone = std::move(onDone)](const StoreClient::AddResult& result) {
                if (result.ok)
                    platform->LogInfo("Updated gamesData");
                else
                    platform->LogError("The match record could not be stored: " + result.error);
                if (onDone) onDone(result.ok);
            });
}

void CloudStoreManager::listGames(std::function<void(std::optional<std::vector<PastMatch>>)> onDone) {
    if (!db) OpenDb();
    if (!db) {
        // `onDone` is called without a test here, so unlike in submitGame it must not be empty.
        onDone(std::nullopt);
        return;
    }
    engine::Platform* platform = &scene()->platform();
    db->List(kCollection, [platform, onDone = std::move(onDone)](const StoreClient::ListResult& result) {
        if (!result.ok) {
            platform->LogError("The match records could not be read: " + result.error);
            onDone(std::nullopt);
            return;
        }
        std::vector<PastMatch> matches;
        matches.reserve(result.documents.size());
        for (const StoredDocument& d : result.documents) matches.push_back(ReadPastMatch(d));
        // An empty collection gives an empty vector, which callers can tell from nullopt, the
        // failed read.
        onDone(std::move(matches));
    });
}

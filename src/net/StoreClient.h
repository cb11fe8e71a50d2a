#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/MainThreadQueue.h"
#include "net/StoreValue.h"

class DocumentStore;
class DocumentUploader;

// The document-store client. Adds are written to the embedded database on a background thread and their
// completion is handed to the main thread. With a cloud store configured, the same thread uploads every
// document not yet uploaded (also those left from earlier runs), retrying failures with growing pauses.
// A commit never waits for the network: an upload in flight gives way to a new add and is sent again after
// it. Nothing that goes wrong on the thread ends it; it is logged and retried after the pause.
// Destroying the client finishes the adds already handed over, abandons an upload in flight (it stays
// queued) and joins the thread.
class StoreClient {
  public:
    struct Options {
        std::filesystem::path databaseFile;
        std::string cloudBaseUrl;  // empty: embedded only; else ".../databases/(default)"
        std::string token;         // bearer token of the cloud store, may be empty
        std::chrono::milliseconds firstRetry{2000};
        std::chrono::milliseconds maxRetry{std::chrono::minutes(5)};
        long requestTimeoutMs = 15000;
        // Receives messages about the store (upload outcomes) on the main thread.
        std::function<void(const std::string&)> log;
    };

    struct AddResult {
        bool ok = false;
        std::string id;     // the new document's identifier
        std::string error;  // why it was not written
    };

    StoreClient(Options options, engine::MainThreadQueue& mainThread);
    ~StoreClient();
    StoreClient(const StoreClient&) = delete;
    StoreClient& operator=(const StoreClient&) = delete;

    // Adds a document with a new identifier; returns at once. onDone runs on the main thread once the
    // document is committed (or the write has failed).
    void Add(std::string collection, StoreFields fields, std::function<void(const AddResult&)> onDone);

    // A new random document identifier (20 letters and digits).
    static std::string NewDocumentId();

  private:
    struct PendingAdd {
        std::string collection;
        StoreFields fields;
        std::function<void(const AddResult&)> onDone;
    };
    using Clock = std::chrono::steady_clock;
    enum class UploadOutcome { Uploaded, GaveWay, Failed };

    std::unique_ptr<DocumentUploader> MakeUploader();
    void Run();
    // The adds handed over so far; the caller holds mutex_.
    std::deque<PendingAdd> TakeAddsLocked();
    void CommitHandedOver(DocumentStore& store);
    void WriteAdds(DocumentStore& store, std::deque<PendingAdd>& adds);
    // Uploads what is queued; false when an upload failed (the service is not answering as it should) or its
    // outcome could not be stored.
    bool UploadPending(DocumentStore& store);
    UploadOutcome UploadOne(DocumentStore& store, const std::string& collection, const std::string& id);
    // Never throws: a message that cannot be handed over is lost, the worker carries on.
    void PostToMain(std::function<void()> work) noexcept;
    void PostLog(const std::string& message) noexcept;

    Options options_;
    engine::MainThreadQueue& mainThread_;
    std::unique_ptr<DocumentUploader> uploader_;  // null without a usable cloud store
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<PendingAdd> adds_;
    std::atomic<bool> stopping_{false};
    std::atomic<bool> giveWay_{false};  // adds are waiting or the client is going: an upload in flight stops
    std::thread worker_;                // last: starts when everything above exists
};

#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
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

    void Run();
    void WriteAdds(DocumentStore& store, std::deque<PendingAdd>& adds);
    // Uploads what is queued; false when an upload failed (the service is not answering as it should).
    bool UploadPending(DocumentStore& store, DocumentUploader& uploader);
    void PostLog(std::string message);

    Options options_;
    engine::MainThreadQueue& mainThread_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<PendingAdd> adds_;
    std::atomic<bool> stopping_{false};
    std::thread worker_;  // last: starts when everything above exists
};

#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/MainThreadQueue.h"
#include "engine/Platform.h"
#include "net/DocumentStore.h"
#include "net/StoreValue.h"

class DocumentUploader;

// The document-store client. Adds are written to the embedded database on a background thread and their
// completion is handed to the main thread. With a cloud store configured, the same thread uploads every
// document not yet uploaded (also those left from earlier runs). Documents are independent: each one the
// service answers with an error waits for its own growing pause, one it refuses for good is marked so and
// not sent again, and neither holds up the others. No answer at all (or an access token that is not
// accepted) pauses every upload, with the same growing pauses.
// A commit never waits for the network: an upload in flight gives way to a new add and is sent again after
// it. Nothing that goes wrong on the thread ends it; it is logged and retried after the pause.
// A database that is damaged when it is opened is kept aside and a new one begun; a foreign one is left as
// it is and nothing can be stored.
// Destroying the client finishes the adds already handed over, abandons an upload in flight (it stays
// queued) and joins the thread.
class StoreClient {
  public:
    struct Options {
        std::filesystem::path databaseFile;
        std::string cloudBaseUrl;  // empty: embedded only; else ".../databases/(default)"
        std::string token;         // bearer token of the cloud store, may be empty; checked by the caller
        // When set, the token is read from this file before each upload and again after a 401, so that a
        // refresher outside the app can replace it; `token` is then not used.
        std::filesystem::path tokenFile;
        std::chrono::milliseconds firstRetry{2000};
        std::chrono::milliseconds maxRetry{std::chrono::minutes(5)};
        long requestTimeoutMs = 15000;
        // Receives messages about the store (upload outcomes, errors) on the main thread.
        std::function<void(engine::LogLevel, const std::string&)> log;
        // Told on the main thread when the database is found damaged (and kept aside), foreign, or cannot be
        // opened; once per change of that state. The text is the log's, in English.
        std::function<void(DocumentStore::Problem, const std::string&)> onProblem;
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

    struct ListResult {
        bool ok = false;
        std::vector<StoredDocument> documents;  // newest first
        std::string error;                      // why they could not be read whole
    };
    // Reads every document of a collection on the store's thread, after the adds handed over before it;
    // returns at once. onDone runs on the main thread with all of them or with the reason why not.
    void List(std::string collection, std::function<void(const ListResult&)> onDone);

    // A new random document identifier (20 letters and digits).
    static std::string NewDocumentId();

    // Documents are sent to a cloud store; false: they are kept on this device only.
    bool uploads() const { return uploader_ != nullptr; }

  private:
    struct PendingAdd {
        std::string collection;
        StoreFields fields;
        std::function<void(const AddResult&)> onDone;
    };
    struct PendingList {
        std::string collection;
        std::function<void(const ListResult&)> onDone;
    };
    using Clock = std::chrono::steady_clock;
    enum class UploadOutcome {
        Uploaded,
        Refused,       // the service will never take it
        GaveWay,       // abandoned for an add; sent again at once
        RetryLater,    // this document waits for its own pause
        ServiceFailed  // no answer, no usable token, or the outcome could not be stored: every upload waits
    };
    struct RoundResult {
        bool serviceFailed = false;
        std::optional<Clock::time_point> nextDue;  // when the next document's pause ends
    };
    struct Pause {
        Clock::time_point until;
        std::chrono::milliseconds length{0};
    };

    std::unique_ptr<DocumentUploader> MakeUploader();
    void Run();
    // The adds handed over so far; the caller holds mutex_.
    std::deque<PendingAdd> TakeAddsLocked();
    // Answers the reads handed over so far, each after the adds handed over before it.
    void AnswerLists(DocumentStore& store);
    // Opens the database, keeping a damaged one aside and beginning a new one.
    void OpenStore(DocumentStore& store);
    void ReportProblem(DocumentStore::Problem problem, const std::string& message);
    // True when there was something to commit.
    bool CommitHandedOver(DocumentStore& store);
    void WriteAdds(DocumentStore& store, std::deque<PendingAdd>& adds);
    // Uploads each queued document whose own pause is over.
    RoundResult UploadPending(DocumentStore& store);
    UploadOutcome UploadOne(DocumentStore& store, const std::string& collection, const std::string& id);
    UploadOutcome Send(DocumentStore& store, const StoredDocument& doc, const std::string& body);
    // The token for the next request, read again from its file when there is one; false when none is usable.
    bool RefreshToken();
    // Never throws: a message that cannot be handed over is lost, the worker carries on.
    void PostToMain(std::function<void()> work) noexcept;
    void PostLog(const std::string& message, engine::LogLevel level = engine::LogLevel::Info) noexcept;

    Options options_;
    engine::MainThreadQueue& mainThread_;
    std::unique_ptr<DocumentUploader> uploader_;  // null without a usable cloud store
    // Worker thread only:
    std::map<std::string, Pause> pauses_;  // by "collection/id": documents waiting after a failed upload
    std::string tokenInUse_;
    DocumentStore::Problem reportedProblem_ = DocumentStore::Problem::None;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<PendingAdd> adds_;
    std::deque<PendingList> lists_;
    std::atomic<bool> stopping_{false};
    std::atomic<bool> giveWay_{false};  // adds are waiting or the client is going: an upload in flight stops
    std::thread worker_;                // last: starts when everything above exists
};

#include "net/StoreClient.h"

#include <algorithm>
#include <memory>
#include <random>

#include "net/DocumentJson.h"
#include "net/DocumentStore.h"
#include "net/DocumentUploader.h"

namespace {
std::int64_t NowUnixMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// What the exception being handled says; only for use inside a catch block.
std::string CurrentExceptionText() {
    try {
        throw;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an unknown error";
    }
}
}  // namespace

std::string StoreClient::NewDocumentId() {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937_64 random{std::random_device{}()};
    std::uniform_int_distribution<size_t> pick(0, sizeof kAlphabet - 2);
    std::string id(20, ' ');
    for (char& c : id) c = kAlphabet[pick(random)];
    return id;
}

StoreClient::StoreClient(Options options, engine::MainThreadQueue& mainThread)
    : options_(std::move(options)),
      mainThread_(mainThread),
      uploader_(MakeUploader()),
      worker_([this] { Run(); }) {}

StoreClient::~StoreClient() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        giveWay_ = true;
    }
    wake_.notify_all();
    if (uploader_) uploader_->Wake();
    worker_.join();
}

std::unique_ptr<DocumentUploader> StoreClient::MakeUploader() {
    if (options_.cloudBaseUrl.empty()) return nullptr;
    std::string refusal = DocumentUploader::CheckBaseUrl(options_.cloudBaseUrl);
    if (!refusal.empty()) {
        PostLog("The cloud store is not used: " + refusal + "; documents are kept on this device");
        return nullptr;
    }
    return std::make_unique<DocumentUploader>(options_.cloudBaseUrl, options_.token,
                                              options_.requestTimeoutMs);
}

void StoreClient::Add(std::string collection, StoreFields fields,
                      std::function<void(const AddResult&)> onDone) {
    {
        std::lock_guard lock(mutex_);
        adds_.push_back({std::move(collection), std::move(fields), std::move(onDone)});
        giveWay_ = true;
    }
    wake_.notify_all();
    if (uploader_) uploader_->Wake();  // an upload in flight gives way to the commit
}

void StoreClient::PostToMain(std::function<void()> work) noexcept {
    try {
        mainThread_.Post(std::move(work));
    } catch (...) {
    }
}

void StoreClient::PostLog(const std::string& message) noexcept {
    if (!options_.log) return;
    try {
        PostToMain([log = options_.log, message] { log(message); });
    } catch (...) {
    }
}

std::deque<StoreClient::PendingAdd> StoreClient::TakeAddsLocked() {
    std::deque<PendingAdd> adds;
    adds.swap(adds_);
    giveWay_ = stopping_.load();
    return adds;
}

void StoreClient::CommitHandedOver(DocumentStore& store) {
    std::deque<PendingAdd> adds;
    {
        std::lock_guard lock(mutex_);
        adds = TakeAddsLocked();
    }
    WriteAdds(store, adds);
}

void StoreClient::WriteAdds(DocumentStore& store, std::deque<PendingAdd>& adds) {
    for (PendingAdd& add : adds) {
        AddResult result;
        try {
            if (!store.isOpen()) store.Open(options_.databaseFile);  // the folder may have become writable
            if (!store.isOpen()) {
                result.error = store.error().empty() ? "the document store is not open" : store.error();
            } else {
                // An id collision is next to impossible; a fresh id makes it harmless anyway.
                for (int attempt = 0; attempt < 3 && !result.ok; ++attempt) {
                    result.id = NewDocumentId();
                    result.ok = store.Insert(add.collection, result.id, add.fields, NowUnixMillis());
                }
                if (!result.ok) result.error = store.error();
            }
        } catch (...) {
            result.error = CurrentExceptionText();
        }
        if (!result.ok) PostLog("Storing a document in " + add.collection + " failed: " + result.error);
        if (add.onDone) PostToMain([done = std::move(add.onDone), result] { done(result); });
    }
    adds.clear();
}

StoreClient::UploadOutcome StoreClient::UploadOne(DocumentStore& store, const std::string& collection,
                                                  const std::string& id) {
    const std::string name = collection + "/" + id;
    try {
        auto doc = store.Get(collection, id);
        if (!doc) {  // unreadable now: try again later rather than spin on it
            PostLog("Reading " + name + " for its upload failed: " + store.error());
            return UploadOutcome::Failed;
        }
        auto result = uploader_->Upload(collection, id, DocumentJsonBody(doc->fields), giveWay_);
        if (result.cancelled) return UploadOutcome::GaveWay;
        if (result.delivered) {
            if (store.MarkUploaded(collection, id)) {
                PostLog("Uploaded " + name);
                return UploadOutcome::Uploaded;
            }
            // It goes out again after the pause, which the service answers with 409: no copy, no tight loop.
            PostLog("Marking " + name + " as uploaded failed (" + store.error() +
                    "); it is sent again later");
            return UploadOutcome::Failed;
        }
        PostLog("Upload of " + name + " failed (" + result.error + "); it stays queued");
    } catch (...) {
        PostLog("Upload of " + name + " failed (" + CurrentExceptionText() + "); it stays queued");
    }
    if (!store.CountFailedUpload(collection, id))
        PostLog("Counting the failed upload of " + name + " failed: " + store.error());
    return UploadOutcome::Failed;
}

bool StoreClient::UploadPending(DocumentStore& store) {
    for (;;) {
        auto pending = store.PendingUploads(16);
        if (pending.empty()) return true;
        for (auto& [collection, id] : pending) {
            UploadOutcome outcome;
            do {
                // Anything handed over meanwhile is committed first: a commit never waits for an upload.
                CommitHandedOver(store);
                if (stopping_) return true;
                outcome = UploadOne(store, collection, id);
            } while (outcome == UploadOutcome::GaveWay);
            if (outcome == UploadOutcome::Failed) return false;
        }
    }
}

void StoreClient::Run() {
    DocumentStore store;
    auto retryDelay = options_.firstRetry;
    bool uploadDue = uploader_ != nullptr;  // documents left from earlier runs go at once
    Clock::time_point nextTry = Clock::now();
    auto backOff = [&] {
        nextTry = Clock::now() + retryDelay;
        retryDelay = std::min(retryDelay * 2, options_.maxRetry);
    };
    try {
        if (!store.Open(options_.databaseFile))
            PostLog("The document store could not be opened: " + store.error());
    } catch (...) {
        PostLog("The document store could not be opened: " + CurrentExceptionText());
    }

    for (;;) {
        try {
            std::deque<PendingAdd> adds;
            {
                std::unique_lock lock(mutex_);
                auto ready = [&] {
                    return stopping_ || !adds_.empty() || (uploadDue && Clock::now() >= nextTry);
                };
                if (uploadDue)
                    wake_.wait_until(lock, nextTry, ready);
                else
                    wake_.wait(lock, ready);
                adds = TakeAddsLocked();
            }
            if (!adds.empty()) {
                WriteAdds(store, adds);
                if (uploader_) uploadDue = true;
            }
            if (stopping_) {
                std::lock_guard lock(mutex_);
                if (adds_.empty()) break;
                continue;
            }
            if (!store.isOpen()) uploadDue = false;  // nothing to read the queue from
            if (!uploadDue || Clock::now() < nextTry) continue;
            if (UploadPending(store)) {
                uploadDue = false;
                retryDelay = options_.firstRetry;
            } else {
                backOff();
            }
        } catch (...) {
            PostLog("The document store ran into an error (" + CurrentExceptionText() +
                    "); it tries again after a pause");
            if (uploader_) uploadDue = true;
            backOff();
        }
    }
}

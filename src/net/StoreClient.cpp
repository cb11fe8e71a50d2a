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
    : options_(std::move(options)), mainThread_(mainThread), worker_([this] { Run(); }) {}

StoreClient::~StoreClient() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void StoreClient::Add(std::string collection, StoreFields fields,
                      std::function<void(const AddResult&)> onDone) {
    {
        std::lock_guard lock(mutex_);
        adds_.push_back({std::move(collection), std::move(fields), std::move(onDone)});
    }
    wake_.notify_all();
}

void StoreClient::PostLog(std::string message) {
    if (!options_.log) return;
    mainThread_.Post([log = options_.log, message = std::move(message)] { log(message); });
}

void StoreClient::WriteAdds(DocumentStore& store, std::deque<PendingAdd>& adds) {
    for (PendingAdd& add : adds) {
        AddResult result;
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
        if (!result.ok) PostLog("Storing a document in " + add.collection + " failed: " + result.error);
        if (add.onDone) mainThread_.Post([done = std::move(add.onDone), result] { done(result); });
    }
    adds.clear();
}

bool StoreClient::UploadPending(DocumentStore& store, DocumentUploader& uploader) {
    for (;;) {
        auto pending = store.PendingUploads(16);
        if (pending.empty()) return true;
        for (auto& [collection, id] : pending) {
            if (stopping_) return true;
            auto doc = store.Get(collection, id);
            if (!doc) {  // unreadable now: try again later rather than spin on it
                PostLog("Reading " + collection + "/" + id + " for its upload failed: " + store.error());
                return false;
            }
            auto result = uploader.Upload(collection, id, DocumentJsonBody(doc->fields), stopping_);
            if (result.delivered) {
                store.MarkUploaded(collection, id);
                PostLog("Uploaded " + collection + "/" + id);
            } else {
                store.CountFailedUpload(collection, id);
                if (!stopping_)
                    PostLog("Upload of " + collection + "/" + id + " failed (" + result.error +
                            "); it stays queued");
                return false;
            }
            // Anything handed over meanwhile is committed before the next upload.
            std::deque<PendingAdd> adds;
            {
                std::lock_guard lock(mutex_);
                adds.swap(adds_);
            }
            WriteAdds(store, adds);
        }
    }
}

void StoreClient::Run() {
    DocumentStore store;
    if (!store.Open(options_.databaseFile))
        PostLog("The document store could not be opened: " + store.error());

    std::unique_ptr<DocumentUploader> uploader;
    if (!options_.cloudBaseUrl.empty()) {
        std::string refusal = DocumentUploader::CheckBaseUrl(options_.cloudBaseUrl);
        if (refusal.empty())
            uploader = std::make_unique<DocumentUploader>(options_.cloudBaseUrl, options_.token,
                                                          options_.requestTimeoutMs);
        else
            PostLog("The cloud store is not used: " + refusal + "; documents are kept on this device");
    }

    auto retryDelay = options_.firstRetry;
    bool uploadDue = uploader != nullptr;  // documents left from earlier runs go at once
    Clock::time_point nextTry = Clock::now();
    for (;;) {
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
            adds.swap(adds_);
        }
        if (!adds.empty()) {
            WriteAdds(store, adds);
            if (uploader) uploadDue = true;
        }
        if (stopping_) {
            std::lock_guard lock(mutex_);
            if (adds_.empty()) break;
            continue;
        }
        if (!store.isOpen()) uploadDue = false;  // nothing to read the queue from
        if (!uploadDue || Clock::now() < nextTry) continue;
        if (UploadPending(store, *uploader)) {
            uploadDue = false;
            retryDelay = options_.firstRetry;
        } else {
            nextTry = Clock::now() + retryDelay;
            retryDelay = std::min(retryDelay * 2, options_.maxRetry);
        }
    }
}

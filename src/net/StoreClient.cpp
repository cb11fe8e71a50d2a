/*
 * Stores documents locally and sends them to a cloud store from one worker thread. Add and List
 * only queue work under mutex_ and wake the worker, whose loop in Run commits the adds, answers
 * the reads and then uploads pending documents one at a time. giveWay_ is the cancel flag of the
 * running upload: new work or shutdown raises it, so neither waits for the network. Results, log
 * lines and problems return through the main thread's queue.
 */
#include "net/StoreClient.h"

#include <algorithm>
#include <memory>
#include <random>

#include "net/DocumentJson.h"
#include "net/DocumentStore.h"
#include "net/DocumentUploader.h"
#include "net/StoreReply.h"
#include "net/StoreToken.h"

namespace {
std::int64_t NowUnixMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// What the exception being handled says; only for use inside a catch block.
std::string CurrentExceptionText() {
    // Rethrowing lets every catch (...) share one way to get at the text. With no exception being
    // handled, a bare throw would end the process through std::terminate.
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
    // One generator per thread, so ids can be made on several threads without a lock.
    thread_local std::mt19937_64 random{std::random_device{}()};
    // sizeof counts the closing zero as well: 62 characters give 63, and the inclusive upper bound
    // 61 is the index of '9'.
    std::uniform_int_distribution<size_t> pick(0, sizeof kAlphabet - 2);
    std::string id(20, ' ');
    for (char& c : id) c = kAlphabet[pick(random)];
    return id;
}

// Members are initialised in the order of their declaration, whatever the order here. MakeUploader
// reads options_ and may post a log line through mainThread_, and Run uses the other members from
// its first moment, so worker_ has to come last.
StoreClient::StoreClient(Options options, engine::MainThreadQueue& mainThread)
    : options_(std::move(options)),
      mainThread_(mainThread),
      uploader_(MakeUploader()),
      worker_([this] { Run(); }) {}

StoreClient::~StoreClient() {
    {
        // The flags change under the mutex so that the worker cannot miss them between testing its
        // wait condition and falling asleep. Adds already queued are still committed before join
        // returns; documents not yet uploaded stay pending in the store.
        std::lock_guard lock(mutex_);
        stopping_ = true;
        giveWay_ = true;
    }
    wake_.notify_all();
    if (uploader_) uploader_->Wake();
    worker_.join();
}

// A null result means local storage only, and the code that uploads is reached only when uploader_
// is set. An empty URL chooses this silently, a refused one with an error in the log.
std::unique_ptr<DocumentUploader> StoreClient::MakeUploader() {
    if (options_.cloudBaseUrl.empty()) return nullptr;
    std::string refusal = DocumentUploader::CheckBaseUrl(options_.cloudBaseUrl);
    if (!refusal.empty()) {
        PostLog("The cloud store is not used: " + refusal + "; documents are kept on this device",
                engine::LogLevel::Error);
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
        // Raised under the same lock as the push: the worker recomputes the flag when it takes the
        // queue, so it cannot lower it for an add it has not seen.
        giveWay_ = true;
    }
    wake_.notify_all();
    if (uploader_) uploader_->Wake();  // an upload in flight gives way to the commit
}

void StoreClient::List(std::string collection, std::function<void(const ListResult&)> onDone) {
    {
        std::lock_guard lock(mutex_);
        lists_.push_back({std::move(collection), std::move(onDone)});
        giveWay_ = true;
    }
    wake_.notify_all();
    if (uploader_) uploader_->Wake();  // a read, too, does not wait for the network
}

void StoreClient::AnswerLists(DocumentStore& store) {
    std::deque<PendingList> lists;
    {
        std::lock_guard lock(mutex_);
        // Swapping the queue out keeps the lock short, so callers of Add and List do not wait
        // while the store is read. Reads are taken before adds are committed, so an Add made ahead
        // of its List is by then either stored or still in adds_.
        lists.swap(lists_);
        giveWay_ = stopping_.load() || !adds_.empty();
    }
    for (PendingList& list : lists) {
        CommitHandedOver(store);  // a record handed over before the read is part of its answer
        ListResult result;
        try {
            if (!store.isOpen()) {
                result.error = store.error().empty() ? "the document store is not open" : store.error();
            } else if (auto documents = store.List(list.collection)) {
                result.ok = true;
                result.documents = std::move(*documents);
            } else {
                result.error = store.error();
            }
        } catch (...) {
            result.error = CurrentExceptionText();
        }
        if (list.onDone)
            PostToMain([done = std::move(list.onDone), result = std::move(result)] { done(result); });
    }
}

// If queueing throws, the work is dropped together with its callback, so that a failed
// notification cannot interrupt the storing or uploading that caused it.
void StoreClient::PostToMain(std::function<void()> work) noexcept {
    try {
        mainThread_.Post(std::move(work));
    } catch (...) {
    }
}

void StoreClient::PostLog(const std::string& message, engine::LogLevel level) noexcept {
    if (!options_.log) return;
    // PostToMain catches its own errors, but copying the log function and the message into the
    // lambda happens before it is entered and may throw too.
    try {
        PostToMain([log = options_.log, level, message] { log(level, message); });
    } catch (...) {
    }
}

// Every call is logged, but onProblem hears only of a change. If the same problem meets ten adds
// in a row, there are ten log lines and at most one call.
void StoreClient::ReportProblem(DocumentStore::Problem problem, const std::string& message) {
    PostLog(message, engine::LogLevel::Error);
    if (problem == reportedProblem_) return;
    reportedProblem_ = problem;
    if (options_.onProblem)
        PostToMain([tell = options_.onProblem, problem, message] { tell(problem, message); });
}

// Only a damaged file is moved away and replaced. A foreign one is left untouched, and after any
// failure the store stays closed until WriteAdds tries again with the next add.
void StoreClient::OpenStore(DocumentStore& store) {
    const auto& file = options_.databaseFile;
    if (store.Open(file)) {
        reportedProblem_ = DocumentStore::Problem::None;  // a later problem is news again
        return;
    }
    if (store.problem() == DocumentStore::Problem::Foreign) {
        ReportProblem(store.problem(), "The document store " + file.string() + " is not ours (" +
                                           store.error() + "); it is left as it is and nothing is stored");
        return;
    }
    if (store.problem() != DocumentStore::Problem::Damaged) {
        ReportProblem(store.problem(), "The document store could not be opened: " + store.error());
        return;
    }
    // Copied now because the second Open below works on the same store object and may replace its
    // error text.
    std::string damage = store.error(), error;
    auto aside = DocumentStore::SetAside(file, error);
    if (!aside) {
        ReportProblem(DocumentStore::Problem::Damaged,
                      "The document store " + file.string() + " is damaged (" + damage + ") and " + error);
        return;
    }
    std::string message = "The document store " + file.string() + " was damaged (" + damage +
                          "); it is kept as " + aside->string() + " and a new one is begun";
    if (!store.Open(file)) message += ", which could not be opened: " + store.error();
    // Reported even when the new store opened, since the documents in the file set aside are not
    // in the new one.
    ReportProblem(DocumentStore::Problem::Damaged, message);
}

// The caller must hold mutex_, which covers both the queue and the recomputed flag.
std::deque<StoreClient::PendingAdd> StoreClient::TakeAddsLocked() {
    std::deque<PendingAdd> adds;
    adds.swap(adds_);
    // With the adds taken, only a waiting read or shutdown still needs the network to give way.
    // Left raised, the flag would cancel the next upload too, and UploadPending would repeat it
    // over and over.
    giveWay_ = stopping_.load() || !lists_.empty();
    return adds;
}

// True means that adds were taken, not that each was stored; UploadPending uses it to decide
// whether the queue needs another look.
bool StoreClient::CommitHandedOver(DocumentStore& store) {
    std::deque<PendingAdd> adds;
    {
        std::lock_guard lock(mutex_);
        adds = TakeAddsLocked();
    }
    if (adds.empty()) return false;
    WriteAdds(store, adds);
    return true;
}

// Each add succeeds or fails alone: an exception becomes the error of that add, and the ones
// behind it are still written.
void StoreClient::WriteAdds(DocumentStore& store, std::deque<PendingAdd>& adds) {
    for (PendingAdd& add : adds) {
        AddResult result;
        try {
            if (!store.isOpen()) OpenStore(store);  // the folder may have become writable
            if (!store.isOpen()) {
                result.error = store.error().empty() ? "the document store is not open" : store.error();
            } else {
                // An id collision is next to impossible; a fresh id makes it harmless anyway.
                for (int attempt = 0; attempt < 3 && !result.ok; ++attempt) {
                    result.id = NewDocumentId();
                    result.ok = store.Insert(add.collection, result.id, add.fields, NowUnixMillis(),
                                             uploader_ != nullptr);
                }
                if (!result.ok) result.error = store.error();
            }
        } catch (...) {
            result.error = CurrentExceptionText();
        }
        if (!result.ok)
            PostLog("Storing a document in " + add.collection + " failed: " + result.error,
                    engine::LogLevel::Error);
        if (add.onDone) PostToMain([done = std::move(add.onDone), result] { done(result); });
    }
    adds.clear();
}

// Called before each upload, so a token replaced in the file takes effect without a restart. With
// no token file, the token given to the uploader at construction stays in use. Needs a non-null
// uploader_.
bool StoreClient::RefreshToken() {
    if (options_.tokenFile.empty()) return true;
    std::string token;
    std::string error = ReadStoreTokenFile(options_.tokenFile, token);
    if (!error.empty()) {
        PostLog("No upload now: " + error, engine::LogLevel::Error);
        return false;
    }
    tokenInUse_ = std::move(token);
    uploader_->SetToken(tokenInUse_);
    return true;
}

// The outcome decides who waits. ServiceFailed ends the round and holds back all uploads,
// RetryLater pauses this document alone, and GaveWay has UploadPending send it again once the
// waiting work is done.
StoreClient::UploadOutcome StoreClient::Send(DocumentStore& store, const StoredDocument& doc,
                                             const std::string& body) {
    const std::string name = doc.collection + "/" + doc.id;
    if (!RefreshToken()) return UploadOutcome::ServiceFailed;
    auto result = uploader_->Upload(doc.collection, doc.id, body, giveWay_);
    if (result.status == 401 && !options_.tokenFile.empty()) {
        // The refresher may have replaced the token since it was read.
        std::string used = tokenInUse_;
        // Sent a second time only if the file now holds a different token; repeating the rejected
        // one would gain nothing.
        if (RefreshToken() && tokenInUse_ != used)
            result = uploader_->Upload(doc.collection, doc.id, body, giveWay_);
    }
    // Has to come before the status test: a cancelled upload also has status 0 and would be logged
    // as a failure and pause the service.
    if (result.cancelled) return UploadOutcome::GaveWay;
    if (result.status == 0) {
        PostLog("Upload of " + name + " failed (" + result.error + "); it stays queued",
                engine::LogLevel::Warning);
        return UploadOutcome::ServiceFailed;
    }
    StoreVerdict verdict = JudgeStoreAnswer(result.status, result.body);
    switch (verdict.kind) {
        case StoreVerdict::Kind::Delivered:
            if (store.MarkUploaded(doc.collection, doc.id)) {
                PostLog("Uploaded " + name);
                return UploadOutcome::Uploaded;
            }
            // It goes out again after the pause, which the service answers with 409: no copy, no tight loop.
            PostLog("Marking " + name + " as uploaded failed (" + store.error() + "); it is sent again later",
                    engine::LogLevel::Error);
            return UploadOutcome::ServiceFailed;
        case StoreVerdict::Kind::Refused:
            if (store.MarkRefused(doc.collection, doc.id, verdict.reason)) {
                PostLog("The store refused " + name + " (" + verdict.reason + "); it is not sent again",
                        engine::LogLevel::Error);
                return UploadOutcome::Refused;
            }
            PostLog("Marking " + name + " as refused failed (" + store.error() + ")",
                    engine::LogLevel::Error);
            return UploadOutcome::ServiceFailed;
        case StoreVerdict::Kind::Unauthorized:
            PostLog("Upload of " + name + " failed (" + verdict.reason +
                        ": the access token was not accepted); it stays queued",
                    engine::LogLevel::Error);
            break;
        case StoreVerdict::Kind::Retry:
            PostLog("Upload of " + name + " failed (" + verdict.reason + "); it stays queued",
                    engine::LogLevel::Warning);
            break;
    }
    // Only Unauthorized and Retry get here. The token is shared by all documents, so its rejection
    // stops the round, while a retry concerns this document alone.
    if (!store.CountFailedUpload(doc.collection, doc.id)) {
        PostLog("Counting the failed upload of " + name + " failed: " + store.error(),
                engine::LogLevel::Error);
        return UploadOutcome::ServiceFailed;
    }
    return verdict.kind == StoreVerdict::Kind::Unauthorized ? UploadOutcome::ServiceFailed
                                                            : UploadOutcome::RetryLater;
}

// A document that cannot be read pauses by itself and lets the rest of the queue go on; an
// exception counts as a service failure and ends the round.
StoreClient::UploadOutcome StoreClient::UploadOne(DocumentStore& store, const std::string& collection,
                                                  const std::string& id) {
    const std::string name = collection + "/" + id;
    try {
        auto doc = store.Get(collection, id);
        if (!doc) {  // not readable whole: never sent in part; tried again after its pause
            PostLog("Reading " + name + " for its upload failed: " + store.error(), engine::LogLevel::Error);
            return UploadOutcome::RetryLater;
        }
        return Send(store, *doc, DocumentJsonBody(doc->fields));
    } catch (...) {
        PostLog("Upload of " + name + " failed (" + CurrentExceptionText() + "); it stays queued",
                engine::LogLevel::Error);
        return UploadOutcome::ServiceFailed;
    }
}

StoreClient::RoundResult StoreClient::UploadPending(DocumentStore& store) {
    RoundResult round;
    // Keeps the earliest end of a pause: with documents due in 8 s and 3 s, nextDue is the one in
    // 3 s.
    auto waitFor = [&round](Clock::time_point t) {
        if (!round.nextDue || t < *round.nextDue) round.nextDue = t;
    };
    // Documents committed during a pass are taken by the next one.
    for (bool committed = true; committed;) {
        committed = false;
        // Each pass walks the whole queue again and meets every pause anew, so times from the pass
        // before must not linger.
        round.nextDue.reset();
        auto pending = store.PendingUploads();
        if (!pending) {
            PostLog("Reading the upload queue failed: " + store.error(), engine::LogLevel::Error);
            round.serviceFailed = true;
            return round;
        }
        for (auto& [collection, id] : *pending) {
            const std::string key = collection + "/" + id;
            auto paused = pauses_.find(key);
            if (paused != pauses_.end() && paused->second.until > Clock::now()) {
                waitFor(paused->second.until);
                continue;
            }
            UploadOutcome outcome;
            do {
                // Anything handed over meanwhile is committed first: a commit never waits for an upload.
                committed |= CommitHandedOver(store);
                AnswerLists(store);
                // Tested after the commit and the reads, so shutdown does not skip work already
                // handed over. The remaining uploads stay queued in the store.
                if (stopping_) return round;
                outcome = UploadOne(store, collection, id);
            } while (outcome == UploadOutcome::GaveWay);
            if (outcome == UploadOutcome::ServiceFailed) {
                round.serviceFailed = true;
                return round;
            }
            if (outcome == UploadOutcome::RetryLater) {
                // A new entry starts at length zero and gets firstRetry; each further failure
                // doubles it up to maxRetry. With 1 s and 5 s the pauses run 1, 2, 4, 5, 5.
                Pause& p = pauses_[key];
                p.length =
                    p.length.count() == 0 ? options_.firstRetry : std::min(p.length * 2, options_.maxRetry);
                p.until = Clock::now() + p.length;
                waitFor(p.until);
            } else {
                pauses_.erase(key);
            }
        }
        // Catches adds that arrived during the last upload, so their documents go out in another
        // pass of this round.
        committed |= CommitHandedOver(store);
    }
    return round;
}

// The store lives on this thread's stack and is used by no other thread, so it needs no lock.
// mutex_ guards the queues and is not held during store or network work.
void StoreClient::Run() {
    DocumentStore store;
    auto retryDelay = options_.firstRetry;
    bool uploadDue = uploader_ != nullptr;  // documents left from earlier runs go at once
    Clock::time_point nextTry = Clock::now();
    Clock::time_point servicePausedUntil = nextTry;  // no answer came: every upload waits until then
    auto backOff = [&] {
        servicePausedUntil = nextTry = Clock::now() + retryDelay;
        retryDelay = std::min(retryDelay * 2, options_.maxRetry);
    };
    try {
        OpenStore(store);
    } catch (...) {
        PostLog("The document store could not be opened: " + CurrentExceptionText(), engine::LogLevel::Error);
    }

    for (;;) {
        try {
            std::deque<PendingAdd> adds;
            {
                std::unique_lock lock(mutex_);
                auto ready = [&] {
                    return stopping_ || !adds_.empty() || !lists_.empty() ||
                           (uploadDue && Clock::now() >= nextTry);
                };
                // Without a due upload there is no time to wait for, so the worker sleeps until it
                // is notified.
                if (uploadDue)
                    wake_.wait_until(lock, nextTry, ready);
                else
                    wake_.wait(lock, ready);
                adds = TakeAddsLocked();
            }
            if (!adds.empty()) {
                WriteAdds(store, adds);
                // A new document goes at once, unless the service is not answering.
                if (uploader_) {
                    uploadDue = true;
                    // A paused document may have put nextTry a minute ahead. The new one pulls it
                    // back to now, and UploadPending skips the paused one and reports its time
                    // again. A pause of the whole service still holds.
                    nextTry = std::max(Clock::now(), servicePausedUntil);
                }
            }
            AnswerLists(store);
            if (stopping_) {
                std::lock_guard lock(mutex_);
                // An add may have slipped in since the queue was taken. Then the loop runs once
                // more, and as stopping_ is set the wait returns at once.
                if (adds_.empty()) break;
                continue;
            }
            // The next add tries to open the store again and makes uploads due once more.
            if (!store.isOpen()) uploadDue = false;  // nothing to read the queue from
            if (!uploadDue || Clock::now() < nextTry) continue;
            RoundResult round = UploadPending(store);
            if (round.serviceFailed) {
                backOff();
            } else {
                // A round without a service failure ends the back-off. Another round is due only
                // if some document is still paused, and then at the earliest of those times.
                retryDelay = options_.firstRetry;
                uploadDue = round.nextDue.has_value();
                if (uploadDue) nextTry = *round.nextDue;
            }
        } catch (...) {
            PostLog("The document store ran into an error (" + CurrentExceptionText() +
                        "); it tries again after a pause",
                    engine::LogLevel::Error);
            if (uploader_) uploadDue = true;
            backOff();
        }
    }
}

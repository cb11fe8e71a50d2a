/*
 * Posts one document at a time over HTTP and hands back the status with the start of the answer.
 * The constructor makes an easy and a multi handle that each Upload sets up afresh and drives in a
 * loop until the transfer ends or the cancel flag is set. Wake only cuts short the wait in that
 * loop, so the flag must be set before it is called. CheckBaseUrl stands apart: the constructor
 * does not call it, so an address has to be checked beforehand.
 */
#include "net/DocumentUploader.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <mutex>

#include "net/LoopbackHost.h"
#include "net/StoreToken.h"

namespace {
// curl wants its global set-up done before other calls; call_once lets CheckBaseUrl and the
// constructor both ask for it, from any thread.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct UrlDeleter {
    void operator()(CURLU* u) const { curl_url_cleanup(u); }
};
struct CurlText {
    char* p = nullptr;
    ~CurlText() { curl_free(p); }
};
struct SlistDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

// The start of the answer (an error body is small), and whether reading was stopped.
struct AnswerHead {
    std::string body;
    size_t received = 0;
    bool stopped = false;
};

// Keeps the start of the answer and lets a little more go by; an answer that goes on past kReadLimit is
// not read to its end (an endless one would keep the thread busy until the time-out), and its status
// still decides.
size_t KeepStart(char* data, size_t size, size_t n, void* user) {
    auto* head = static_cast<AnswerHead*>(user);
    // The body never grows past kMaxBody; once it is full the room is 0, while received goes on
    // counting.
    size_t room = DocumentUploader::kMaxBody - std::min(head->body.size(), DocumentUploader::kMaxBody);
    head->body.append(data, std::min(room, size * n));
    head->received += size * n;
    if (head->received <= DocumentUploader::kReadLimit) return size * n;
    // Accepting fewer bytes than offered makes curl end the transfer with CURLE_WRITE_ERROR;
    // stopped tells Upload that this was intended.
    head->stopped = true;
    return 0;
}

// Keeps a name inside its part of the URL: "a/b" becomes "a%2Fb" and adds no path segment.
std::string Escape(CURL* curl, const std::string& s) {
    char* e = curl_easy_escape(curl, s.c_str(), static_cast<int>(s.size()));
    std::string out = e ? e : "";
    curl_free(e);
    return out;
}
}  // namespace

std::string DocumentUploader::CheckBaseUrl(const std::string& baseUrl) {
    GlobalInit();
    std::unique_ptr<CURLU, UrlDeleter> url(curl_url());
    if (!url || curl_url_set(url.get(), CURLUPART_URL, baseUrl.c_str(), 0) != CURLUE_OK)
        return "the store address is not a URL";
    CurlText scheme, host;
    if (curl_url_get(url.get(), CURLUPART_SCHEME, &scheme.p, 0) != CURLUE_OK ||
        curl_url_get(url.get(), CURLUPART_HOST, &host.p, 0) != CURLUE_OK)
        return "the store address has no host";
    std::string s = scheme.p;
    if (s == "https") return {};
    // Plain http would carry the token and the document unencrypted, which is tolerated only while
    // they stay on this machine.
    if (s == "http" && IsLoopbackHost(host.p)) return {};
    if (s == "http") return "plain http is refused except to a loopback address";
    return "the store address must use https";
}

DocumentUploader::DocumentUploader(std::string baseUrl, std::string token, long timeoutMs)
    : base_(std::move(baseUrl)), token_(std::move(token)), timeoutMs_(timeoutMs) {
    // Has to precede curl_easy_init. The slashes go because Upload adds its own: "v1/" would give
    // "v1//documents/".
    GlobalInit();
    while (!base_.empty() && base_.back() == '/') base_.pop_back();
    curl_ = curl_easy_init();
    multi_ = curl_multi_init();
}

DocumentUploader::~DocumentUploader() {
    if (multi_) curl_multi_cleanup(multi_);
    if (curl_) curl_easy_cleanup(curl_);
}

// May be called from another thread while Upload waits. If cancel is not set, the loop simply goes
// on.
void DocumentUploader::Wake() {
    if (multi_) curl_multi_wakeup(multi_);
}

// An HTTP error status is not a failure here: once the server has answered, status and body are
// filled in and the caller judges them.
DocumentUploader::Result DocumentUploader::Upload(const std::string& collection, const std::string& id,
                                                  const std::string& jsonBody,
                                                  const std::atomic<bool>& cancel) {
    Result result;
    if (!curl_ || !multi_) {
        result.error = "no HTTP client";
        return result;
    }
    if (!token_.empty() && !IsUsableStoreToken(token_)) {
        result.error = "the access token is not usable";
        return result;
    }
    std::string url = base_ + "/documents/" + Escape(curl_, collection) + "?documentId=" + Escape(curl_, id);
    std::unique_ptr<curl_slist, SlistDeleter> headers;
    auto add = [&headers](const std::string& h) {
        headers.reset(curl_slist_append(headers.release(), h.c_str()));
    };
    add("Content-Type: application/json");
    // An empty Expect header keeps curl from asking for a go-ahead and waiting for it before
    // sending a larger body.
    add("Expect:");
    if (!token_.empty()) add("Authorization: Bearer " + token_);

    char errorBuffer[CURL_ERROR_SIZE] = {};
    curl_easy_reset(curl_);
    curl_easy_setopt(curl_, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl_, CURLOPT_POST, 1L);
    // curl does not copy the body, so jsonBody must stay unchanged until the transfer is over.
    curl_easy_setopt(curl_, CURLOPT_POSTFIELDS, jsonBody.data());
    curl_easy_setopt(curl_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(jsonBody.size()));
    curl_easy_setopt(curl_, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl_, CURLOPT_TIMEOUT_MS, timeoutMs_);
    curl_easy_setopt(curl_, CURLOPT_CONNECTTIMEOUT_MS, std::min(timeoutMs_, 5000L));
    curl_easy_setopt(curl_, CURLOPT_NOSIGNAL, 1L);
    // A redirect is returned as its 3xx status, so the document is not sent on to another address.
    curl_easy_setopt(curl_, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl_, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, KeepStart);
    AnswerHead head;
    curl_easy_setopt(curl_, CURLOPT_WRITEDATA, &head);

    CURLMcode multiCode = curl_multi_add_handle(multi_, curl_);
    CURLcode code = CURLE_OK;
    bool done = false;
    // cancel is looked at on each round, and a wait lasts at most 1000 ms, so even without Wake it
    // is noticed within about a second.
    while (multiCode == CURLM_OK && !done && !cancel) {
        int running = 0;
        multiCode = curl_multi_perform(multi_, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            code = message->data.result;
            done = true;
        }
        // Ends early on network activity, on the transfer's own time-outs and on Wake.
        if (multiCode == CURLM_OK && !done && !cancel)
            multiCode = curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
    }
    curl_multi_remove_handle(multi_, curl_);
    // The header list is freed on return while curl_ lives on, so the handle must not keep
    // pointing to it.
    curl_easy_setopt(curl_, CURLOPT_HTTPHEADER, nullptr);
    if (!done) {
        // Without a finished transfer there are two ways out of the loop, and an intact multiCode
        // means that it was the cancel flag.
        result.cancelled = multiCode == CURLM_OK;
        result.error = result.cancelled ? "abandoned" : curl_multi_strerror(multiCode);
        return result;
    }
    // A write error caused by KeepStart's own stop still counts as an answer, because the status
    // arrived ahead of the body.
    if (code != CURLE_OK && !(code == CURLE_WRITE_ERROR && head.stopped)) {
        result.error = errorBuffer[0] ? errorBuffer : curl_easy_strerror(code);
        return result;
    }
    result.body = std::move(head.body);
    curl_easy_getinfo(curl_, CURLINFO_RESPONSE_CODE, &result.status);
    return result;
}

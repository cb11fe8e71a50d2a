#include "net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "net/HttpSend.h"

struct HttpClient::Transfer {
    TransferId id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;  // curl reads the upload from here, so it lives as long as the transfer
    std::string response;
    std::size_t keptBodyBytes = 0;
    std::size_t readLimitBytes = 0;
    std::uint64_t received = 0;
    bool readStopped = false;
    char error[CURL_ERROR_SIZE] = {};
    OnDone onDone;

    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }
};

void HttpClient::TransferDeleter::operator()(Transfer* t) const {
    delete t;
}

namespace {

CURLM* Multi(void* m) {
    return static_cast<CURLM*>(m);
}

// A peer may send any amount: only the head of the body is kept, and a body past the read limit ends the
// transfer (a short count makes libcurl stop), so neither memory nor the frame grows with the answer.
size_t CollectBody(char* data, size_t size, size_t count, void* transfer) {
    auto* t = static_cast<HttpClient::Transfer*>(transfer);
    const size_t n = size * count;
    t->received += n;
    if (t->response.size() < t->keptBodyBytes)
        t->response.append(data, std::min(n, t->keptBodyBytes - t->response.size()));
    if (t->received > t->readLimitBytes) {
        t->readStopped = true;
        return 0;
    }
    return n;
}

template <class T>
void Set(CURL* easy, CURLoption option, T value) {
    CURLcode code = curl_easy_setopt(easy, option, value);
    if (code != CURLE_OK)
        throw HttpError(std::string("cannot set up the request: ") + curl_easy_strerror(code));
}

void CheckUrl(const std::string& url) {
    CURLU* parsed = curl_url();
    if (!parsed) throw HttpError("cannot set up the request: out of memory");
    CURLUcode code = curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0);
    curl_url_cleanup(parsed);
    if (code != CURLUE_OK) throw HttpError("invalid URL \"" + url + "\": " + curl_url_strerror(code));
}

std::string TrimmedError(const char* buffer, CURLcode code) {
    std::string text = buffer[0] ? buffer : curl_easy_strerror(code);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

}  // namespace

HttpClient& HttpClient::ForScene(engine::Scene& scene) {
    if (auto* existing = scene.root().GetComponent<HttpClient>()) return *existing;
    auto& client = scene.root().AddComponent<HttpClient>();
    client.scene_ = &scene;
    client.poller_ = scene.AddPoller([&client] { return client.Poll(); });
    return client;
}

HttpClient::HttpClient() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
    if (!multi_) throw HttpError("cannot create the HTTP client");
    // More parallel connections to one host only make the peer's accept queue overflow into kernel retries.
    curl_multi_setopt(Multi(multi_), CURLMOPT_MAX_HOST_CONNECTIONS, 4L);
}

HttpClient::~HttpClient() {
    if (scene_) scene_->RemovePoller(poller_);
    for (auto& [id, t] : transfers_) curl_multi_remove_handle(Multi(multi_), t->easy);
    transfers_.clear();
    curl_multi_cleanup(Multi(multi_));
}

HttpClient::Prepared HttpClient::Prepare(const HttpRequest& request) {
    CheckUrl(request.url);
    Prepared t(new Transfer);
    t->easy = curl_easy_init();
    if (!t->easy) throw HttpError("cannot create a transfer");
    t->body = request.body;
    CURL* e = t->easy;
    Set(e, CURLOPT_ERRORBUFFER, t->error);
    Set(e, CURLOPT_URL, request.url.c_str());
    Set(e, CURLOPT_PROTOCOLS_STR, "http,https");
    Set(e, CURLOPT_SSL_VERIFYPEER, 1L);
    Set(e, CURLOPT_SSL_VERIFYHOST, 2L);
    Set(e, CURLOPT_NOSIGNAL, 1L);
#if LIBCURL_VERSION_NUM >= 0x075700
    // Cancelling must not wait for a slow name lookup to finish: that would stall the frame.
    Set(e, CURLOPT_QUICK_EXIT, 1L);
#endif
    Set(e, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    t->keptBodyBytes = request.keptBodyBytes;
    t->readLimitBytes = request.readLimitBytes;
    t->response.reserve(std::min<size_t>(request.keptBodyBytes, 4096));
    Set(e, CURLOPT_WRITEFUNCTION, &CollectBody);
    Set(e, CURLOPT_WRITEDATA, static_cast<void*>(t.get()));
    Set(e, CURLOPT_PRIVATE, static_cast<void*>(t.get()));
    if (request.method == "GET") {
        Set(e, CURLOPT_HTTPGET, 1L);
    } else if (request.method == "HEAD") {
        Set(e, CURLOPT_NOBODY, 1L);
    } else {
        Set(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->body.size()));
        Set(e, CURLOPT_POSTFIELDS, t->body.data());
        if (request.method != "POST") Set(e, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
    for (const auto& [name, value] : request.headers) {
        std::string line = value.empty() ? name + ":" : name + ": " + value;
        curl_slist* grown = curl_slist_append(t->headers, line.c_str());
        if (!grown) throw HttpError("cannot set up the request: out of memory");
        t->headers = grown;
    }
    if (t->headers) Set(e, CURLOPT_HTTPHEADER, t->headers);
    return t;
}

HttpClient::TransferId HttpClient::Submit(Prepared transfer, OnDone onDone) {
    if (!transfer) throw HttpError("no transfer to send");
    CURLMcode code = curl_multi_add_handle(Multi(multi_), transfer->easy);
    if (code != CURLM_OK)
        throw HttpError(std::string("cannot start the request: ") + curl_multi_strerror(code));
    TransferId id = nextId_++;
    transfer->id = id;
    transfer->onDone = std::move(onDone);
    transfers_.emplace(id, std::move(transfer));
    // Started after this frame's network phase, it would otherwise let an idle loop sleep until the next
    // input.
    if (scene_) scene_->RequestFrame();
    return id;
}

HttpSend HttpClient::Send(const HttpRequest& request) {
    return HttpSend(*this, Prepare(request));
}

void HttpClient::Cancel(TransferId id) {
    auto it = transfers_.find(id);
    if (it == transfers_.end()) return;
    curl_multi_remove_handle(Multi(multi_), it->second->easy);
    transfers_.erase(it);
}

bool HttpClient::Poll() {
    if (transfers_.empty()) return false;
    int ready = 0;
    curl_multi_poll(Multi(multi_), nullptr, 0, 0, &ready);
    int running = 0;
    curl_multi_perform(Multi(multi_), &running);

    // Collect first: a completion handler may start or cancel transfers.
    std::vector<std::pair<TransferId, int>> done;
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(Multi(multi_), &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        char* owner = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &owner);
        done.emplace_back(reinterpret_cast<Transfer*>(owner)->id, msg->data.result);
    }
    for (auto& [id, code] : done) Deliver(id, code);
    return !transfers_.empty();
}

void HttpClient::Deliver(TransferId id, int code) {
    auto it = transfers_.find(id);
    if (it == transfers_.end()) return;  // cancelled by an earlier handler of this poll
    Prepared t = std::move(it->second);
    transfers_.erase(it);
    curl_multi_remove_handle(Multi(multi_), t->easy);

    HttpResult result;
    // Our own stop at the read limit ends a response that did arrive; it is not a transport failure.
    if (code == CURLE_WRITE_ERROR && t->readStopped) code = CURLE_OK;
    result.curlCode = code;
    curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &result.status);
    result.body = std::move(t->response);
    result.bodyBytes = t->received;
    result.readStopped = t->readStopped;
    if (code != CURLE_OK)
        result.error = TrimmedError(t->error, static_cast<CURLcode>(code));
    else if (result.status >= 400)
        result.error = "The requested URL returned error: " + std::to_string(result.status);

    OnDone onDone = std::move(t->onDone);
    t.reset();
    if (onDone) onDone(std::move(result));
}

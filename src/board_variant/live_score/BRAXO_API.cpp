/*
 * Queues score posts and new-game signals and sends them from a single routine. The public calls
 * go through Queue, which prepares the request, adds it to waiting_ and starts the routine unless
 * sending_ says it is running. The routine takes entries from the front, awaits each answer and
 * logs it. When it ends or is stopped, sending_ goes false and the deque is emptied.
 */
#include "board_variant/live_score/BRAXO_API.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string_view>

#include "engine/Object.h"
#include "engine/Scene.h"
#include "net/HttpSend.h"

namespace {

// A cut may have split a character: the log gets whole UTF-8 sequences only.
std::string_view WholeCharacters(std::string_view head) {
    auto continuation = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; };
    // Steps back over at most three continuation bytes to find the lead byte. For a tail of E2 82,
    // start stops just after E2; that lead calls for 3 bytes and only 2 are there, so both are
    // dropped.
    size_t start = head.size();
    while (start > 0 && head.size() - start < 3 && continuation(head[start - 1])) --start;
    // Without this, an empty text or one made only of continuation bytes would make start - 1 wrap
    // around.
    if (start == 0) return head;
    const size_t leadAt = start - 1;
    const auto lead = static_cast<unsigned char>(head[leadAt]);
    const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return head.size() - leadAt < length ? head.substr(0, leadAt) : head;
}

// The answer as the log shows it: the kept head, and when the answer was longer, how much was left out.
std::string LoggedResponse(const HttpResult& result) {
    if (!result.bodyCut()) return result.body;
    const std::string_view shown = WholeCharacters(result.body);
    std::string text(shown);
    // The count is taken after trimming, so it can be up to three bytes less than the kept body.
    text += " [response cut: first " + std::to_string(shown.size());
    if (result.readStopped)
        text += " bytes shown; reading stopped after " + std::to_string(result.bodyBytes) + " bytes]";
    else
        text += " of " + std::to_string(result.bodyBytes) + " bytes shown]";
    return text;
}

void LogOutcome(engine::Platform& platform, const std::string& url, const std::string& payload,
                const HttpResult& result) {
    if (!result.ok()) {
        platform.LogError("PATCH to " + url + " failed: " + result.error + " (HTTP " +
                          std::to_string(result.status) + ")\nPayload: " + payload);
    } else {
        platform.LogInfo("PATCH to " + url + " success: HTTP " + std::to_string(result.status) +
                         " Response: " + LoggedResponse(result));
    }
}

}  // namespace

std::string BRAXO_API::ScoreData::ToJson() const {
    nlohmann::ordered_json j;
    j["scoreA"] = scoreA;
    j["scoreB"] = scoreB;
    return j.dump();
}

void BRAXO_API::SetServiceUrl(const std::string& url) {
    std::string base = url;
    while (!base.empty() && base.back() == '/') base.pop_back();
    const std::string api = kApiPath;
    // The size test must come first: for a base shorter than the path the subtraction would wrap
    // and compare would throw. Trailing slashes are already gone, so a base ending in
    // /api/kardelka/ matches too.
    bool hasApi = base.size() >= api.size() && base.compare(base.size() - api.size(), api.size(), api) == 0;
    endpoint = hasApi ? base : base + api;
}

void BRAXO_API::PostScore(int score1, int score2) {
    Queue(endpoint + newScore, ScoreData{score1, score2}.ToJson(), true);
}

void BRAXO_API::NewGame() {
    Queue(endpoint + newGame, std::nullopt, false);
}

void BRAXO_API::NewGameSet() {
    Queue(endpoint + newGameSet, std::nullopt, false);
}

void BRAXO_API::Queue(const std::string& url, std::optional<std::string> jsonBody, bool score) {
    engine::Scene* s = scene();
    if (!s) throw std::runtime_error("the live-score client is not in a running scene");
    HttpRequest request;
    request.method = "PATCH";
    request.url = url;
    request.headers = {{"Content-Type", "application/json"}, {"Expect", ""}};
    request.body = jsonBody.value_or("{}");
    request.timeout = timeout;
    // The request is prepared before the deque is touched, so if this throws, a score already
    // waiting is kept.
    HttpSend send = HttpClient::ForScene(*s).Send(request);
    // Only the newest total matters, but a signal keeps the scores on either side of it apart.
    if (score && !waiting_.empty() && waiting_.back().score) waiting_.pop_back();
    waiting_.push_back(Waiting{std::move(send), url, jsonBody.value_or(""), score});
    // The running routine finds the new entry when its loop comes round again.
    if (sending_) return;
    // Zero means that no routine was started. Nothing would then empty the deque, so it is cleared
    // before the throw.
    if (object().StartRoutine(SendPatchCoroutine()) == 0) {
        waiting_.clear();
        throw std::runtime_error("the live-score client is not running");
    }
}

engine::Routine BRAXO_API::SendPatchCoroutine() {
    // Runs while the routine lives: a stopped routine leaves nothing waiting that would go out later.
    struct Running {
        BRAXO_API& api;
        explicit Running(BRAXO_API& a) : api(a) { api.sending_ = true; }
        ~Running() {
            api.sending_ = false;
            api.waiting_.clear();
        }
    } running(*this);
    engine::Platform& platform = scene()->platform();
    while (!waiting_.empty()) {
        // The entry is moved out before the await because Queue may change the deque while the
        // routine is suspended. This also keeps a newer score from replacing the one in flight.
        Waiting next = std::move(waiting_.front());
        waiting_.pop_front();
        HttpResult result = co_await next.send;
        LogOutcome(platform, next.url, next.payload, result);
    }
}

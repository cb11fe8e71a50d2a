#include "board_variant/live_score/BRAXO_API.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "engine/Object.h"
#include "engine/Scene.h"
#include "net/HttpSend.h"

namespace {

// The request routine: its first step puts the request on the network; the rest runs once it has ended.
engine::Routine AwaitPatch(HttpSend send, engine::Platform& platform, std::string url, std::string payload) {
    HttpResult result = co_await send;
    if (!result.ok()) {
        platform.LogError("PATCH to " + url + " failed: " + result.error + " (HTTP " +
                          std::to_string(result.status) + ")\nPayload: " + payload);
    } else {
        platform.LogInfo("PATCH to " + url + " success: HTTP " + std::to_string(result.status) +
                         " Response: " + result.body);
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
    bool hasApi = base.size() >= api.size() && base.compare(base.size() - api.size(), api.size(), api) == 0;
    endpoint = hasApi ? base : base + api;
}

void BRAXO_API::PostScore(int score1, int score2) {
    StartPatch(endpoint + newScore, ScoreData{score1, score2}.ToJson());
}

void BRAXO_API::NewGame() {
    StartPatch(endpoint + newGame, std::nullopt);
}

void BRAXO_API::NewGameSet() {
    StartPatch(endpoint + newGameSet, std::nullopt);
}

void BRAXO_API::StartPatch(const std::string& url, std::optional<std::string> jsonBody) {
    engine::Routine routine = SendPatchCoroutine(url, std::move(jsonBody));
    if (object().StartRoutine(std::move(routine)) == 0)
        throw std::runtime_error("the live-score client is not running");
}

engine::Routine BRAXO_API::SendPatchCoroutine(const std::string& url, std::optional<std::string> jsonBody) {
    engine::Scene* s = scene();
    if (!s) throw std::runtime_error("the live-score client is not in a running scene");
    HttpRequest request;
    request.method = "PATCH";
    request.url = url;
    request.headers = {{"Content-Type", "application/json"}, {"Expect", ""}};
    request.body = jsonBody.value_or("{}");
    request.timeout = timeout;
    HttpSend send = HttpClient::ForScene(*s).Send(request);
    return AwaitPatch(std::move(send), s->platform(), url, jsonBody.value_or(""));
}

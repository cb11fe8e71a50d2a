#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"

// The live-score web client: each call sends one PATCH request with a JSON body and logs its outcome.
// Nothing is retried and no answer is interpreted; the board works the same whether or not the service is
// reachable. Requests run as routines on this component's object, so several may be in flight at once.
class BRAXO_API : public engine::Behaviour {
  public:
    // Placeholder on a reserved domain that never resolves: the release design or --live-score-url names the
    // real service.
    static constexpr const char* kDefaultHost = "https://live.kardel.example";
    static constexpr const char* kApiPath = "/api/kardelka";

    struct ScoreData {
        std::int32_t scoreA = 0;  // player 1, rows 0-2
        std::int32_t scoreB = 0;  // player 2, rows 3-5

        // {"scoreA":..,"scoreB":..}: members in that order, no spaces.
        std::string ToJson() const;
    };

    std::string endpoint = std::string(kDefaultHost) + kApiPath;
    std::string newScore = "/score";
    std::string newGame = "/new-game";
    std::string newGameSet = "/new-game-set";
    std::chrono::milliseconds timeout{10000};  // whole request

    // Points the client at another service host ("http://127.0.0.1:8080"); the API path stays. A URL that
    // already ends in the API path is taken as the endpoint itself.
    void SetServiceUrl(const std::string& url);

    // Each throws when the request cannot be started at all (not in a running scene, malformed URL).
    void PostScore(int score1, int score2);
    void NewGame();
    void NewGameSet();

    // The request routine, not started yet: the request is prepared now (and may throw), sent when the
    // routine first runs, and logged when it completes. No body sends "{}" and logs an empty payload.
    engine::Routine SendPatchCoroutine(const std::string& url,
                                       std::optional<std::string> jsonBody = std::nullopt);

  private:
    void StartPatch(const std::string& url, std::optional<std::string> jsonBody);
};

#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "net/HttpSend.h"

// The live-score web client: each call sends one PATCH request with a JSON body and logs its outcome.
// Nothing is retried and no answer is interpreted; the board works the same whether or not the service is
// reachable.
//
// Requests go out one at a time, in the order of the calls, so the service always ends on the board's last
// total: while one is in flight the others wait, and a newer score replaces a score that is still waiting
// behind it (never one on the far side of a new-round or new-match signal).
class BRAXO_API : public engine::Behaviour {
  public:
    // The project's own receiver (kardel-live) on this machine.
    static constexpr const char* kDefaultHost = "http://127.0.0.1:8787";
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

    // Each prepares its request at once and throws when it cannot be sent at all (not in a running scene,
    // malformed URL). It goes out at once when nothing is in flight.
    void PostScore(int score1, int score2);
    void NewGame();
    void NewGameSet();

    // Requests prepared and not sent yet (the one in flight is not counted).
    size_t waiting() const { return waiting_.size(); }

  private:
    struct Waiting {
        HttpSend send;
        std::string url;
        std::string payload;  // as the log shows it: empty for the two signals
        bool score = false;
    };

    void Queue(const std::string& url, std::optional<std::string> jsonBody, bool score);
    // The request routine: sends the waiting requests one after another, logging each outcome. Stopping it
    // (or destroying the object) cancels the one in flight and drops the waiting ones, without a log line.
    engine::Routine SendPatchCoroutine();

    std::deque<Waiting> waiting_;
    bool sending_ = false;  // the request routine runs
};

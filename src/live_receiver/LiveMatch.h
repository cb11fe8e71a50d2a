#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>

// The match as the receiver knows it, shared by every connection: the two totals, the round, the rounds
// already played and when anything last changed. Each change has a new version, which event streams wait
// for.
class LiveMatch {
  public:
    struct Round {
        int number = 0;
        std::int32_t scoreA = 0, scoreB = 0;  // the totals the round ended on
    };
    // A new-round signal from a client that sends nothing else must not grow the receiver without end: only
    // the newest rounds are kept (a match has at most five).
    static constexpr size_t kRoundsKept = 32;

    void SetScore(std::int32_t scoreA, std::int32_t scoreB);
    // The round ends on the totals it stands at, and the next starts from 0:0.
    void NewRound();
    // A new match: no rounds played, round 1 at 0:0.
    void NewMatch();

    // {"scoreA":..,"scoreB":..,"round":..,"rounds":[{"round":..,"scoreA":..,"scoreB":..}],
    //  "updated":"2026-12-23T21:05:07.123Z" or null,"version":..}
    std::string StateJson() const;
    // {"ok":true,"scoreA":..,"scoreB":..,"round":..}: what a PATCH is answered with.
    std::string SummaryJson() const;
    std::uint64_t version() const;

    // Waits until the version differs from `seen`, the wait times out or Close() is called; gives the state
    // and its version when it changed.
    struct Snapshot {
        std::uint64_t version = 0;
        std::string json;
    };
    std::optional<Snapshot> WaitForChange(std::uint64_t seen, std::chrono::milliseconds timeout) const;
    Snapshot Current() const;
    // Wakes every waiter for good: the receiver is going down.
    void Close();
    bool closed() const;

  private:
    void Changed();  // with the lock held
    std::string StateJsonLocked() const;

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::int32_t scoreA_ = 0, scoreB_ = 0;
    int round_ = 1;
    std::deque<Round> rounds_;
    std::optional<std::chrono::system_clock::time_point> updated_;
    std::uint64_t version_ = 0;
    bool closed_ = false;
};

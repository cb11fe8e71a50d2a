/*
 * Keeps the score, the round history and a version number behind one mutex. Each setter changes
 * the fields and calls Changed, which stamps the time, raises the version and wakes the waiters.
 * Readers build their JSON under the same lock, so they never see half a change. A stream passes
 * the version it last saw to WaitForChange to get the next state.
 */
#include "live_receiver/LiveMatch.h"

#include <nlohmann/json.hpp>

#include <ctime>

namespace {

// ISO 8601 in UTC with milliseconds.
std::string UtcText(std::chrono::system_clock::time_point t) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
    const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[40];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    char millis[8];
    // Padding to three digits matters: 1007 ms becomes second 1 and ".007Z", not ".7Z".
    std::snprintf(millis, sizeof millis, ".%03dZ", static_cast<int>(ms % 1000));
    return std::string(text) + millis;
}

}  // namespace

void LiveMatch::SetScore(std::int32_t scoreA, std::int32_t scoreB) {
    std::lock_guard lock(mutex_);
    scoreA_ = scoreA;
    scoreB_ = scoreB;
    Changed();
}

void LiveMatch::NewRound() {
    std::lock_guard lock(mutex_);
    rounds_.push_back(Round{round_, scoreA_, scoreB_});
    // When the 33rd round is added the oldest is dropped; round numbers keep counting, so the list
    // may then start at 2.
    if (rounds_.size() > kRoundsKept) rounds_.pop_front();
    ++round_;
    scoreA_ = scoreB_ = 0;
    Changed();
}

void LiveMatch::NewMatch() {
    std::lock_guard lock(mutex_);
    rounds_.clear();
    round_ = 1;
    scoreA_ = scoreB_ = 0;
    Changed();
}

void LiveMatch::Changed() {
    updated_ = std::chrono::system_clock::now();
    // This happens even when the new score equals the old one, so a repeated PATCH also wakes the
    // streams.
    ++version_;
    changed_.notify_all();
}

// The caller must hold mutex_. Locking here would deadlock, since the mutex is not recursive.
std::string LiveMatch::StateJsonLocked() const {
    nlohmann::ordered_json j;
    j["scoreA"] = scoreA_;
    j["scoreB"] = scoreB_;
    j["round"] = round_;
    j["rounds"] = nlohmann::ordered_json::array();
    for (const Round& r : rounds_) {
        nlohmann::ordered_json played;
        played["round"] = r.number;
        played["scoreA"] = r.scoreA;
        played["scoreB"] = r.scoreB;
        j["rounds"].push_back(std::move(played));
    }
    // Null until the first change after start.
    j["updated"] = updated_ ? nlohmann::ordered_json(UtcText(*updated_)) : nlohmann::ordered_json(nullptr);
    j["version"] = version_;
    return j.dump();
}

std::string LiveMatch::StateJson() const {
    std::lock_guard lock(mutex_);
    return StateJsonLocked();
}

std::string LiveMatch::SummaryJson() const {
    std::lock_guard lock(mutex_);
    nlohmann::ordered_json j;
    j["ok"] = true;
    j["scoreA"] = scoreA_;
    j["scoreB"] = scoreB_;
    j["round"] = round_;
    return j.dump();
}

std::uint64_t LiveMatch::version() const {
    std::lock_guard lock(mutex_);
    return version_;
}

LiveMatch::Snapshot LiveMatch::Current() const {
    std::lock_guard lock(mutex_);
    // Version and text are taken under one lock, so the number belongs to that state.
    return Snapshot{version_, StateJsonLocked()};
}

std::optional<LiveMatch::Snapshot> LiveMatch::WaitForChange(std::uint64_t seen,
                                                            std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    // The condition is tested before sleeping, so a change made between two calls is returned at
    // once. Several changes in a row give only the latest state. Closing wins over a change.
    if (!changed_.wait_for(lock, timeout, [&] { return closed_ || version_ != seen; }) || closed_)
        return std::nullopt;
    return Snapshot{version_, StateJsonLocked()};
}

void LiveMatch::Close() {
    std::lock_guard lock(mutex_);
    closed_ = true;
    changed_.notify_all();
}

bool LiveMatch::closed() const {
    std::lock_guard lock(mutex_);
    return closed_;
}

#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "net/StoreValue.h"
#include "records/MatchStanding.h"

// What became of a stored record on its way to the cloud store.
enum class UploadState {
    Uploaded,
    Queued,      // waiting for an upload
    DeviceOnly,  // no cloud store was set when it was committed (a later run with one still sends it)
    Refused,     // the store will never take it; `refusedReason` says why
};

// A stored match record as the players look back at it. Texts never set read as empty.
struct PastMatch {
    std::int64_t dateMillis = 0;  // the record's date, else when it was committed
    std::string player1Faction, player2Faction, winningFaction;
    int winner = 0;  // 1, 2, or 0 for a draw
    std::array<RoundTotals, 3> rounds{{{-1, -1}, {-1, -1}, {-1, -1}}};
    bool timed = false;
    UploadState upload = UploadState::Queued;
    std::string refusedReason;
};

PastMatch ReadPastMatch(const StoredDocument& document);
bool WasPlayed(RoundTotals round);
// The device's local date and time of `millis` (since 1970 UTC) in a strftime format.
std::string LocalDate(std::int64_t millis, const char* format);

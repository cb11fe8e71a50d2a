#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "net/StoreValue.h"

// The record of one variant match; also the document that is stored for it, one field per member under the
// member's own name. A fresh record has no date, empty texts, winner 0 and every round score at -1.
struct GameData {
    std::optional<std::chrono::system_clock::time_point> date;
    std::string app_version;
    std::string player1_faction;
    std::string player2_faction;
    std::string winning_faction;
    std::int32_t winner_player = 0;
    std::int32_t round1_player1_score = -1;
    std::int32_t round1_player2_score = -1;
    std::int32_t round2_player1_score = -1;
    std::int32_t round2_player2_score = -1;
    std::int32_t round3_player1_score = -1;
    std::int32_t round3_player2_score = -1;
    bool is_test = false;
    std::string device_id;
    bool is_timed_game = false;

    friend bool operator==(const GameData&, const GameData&) = default;
};

// The document fields of a record, in member order: texts (an unset one as null; winning_faction is always a
// text, empty for a draw), integers, booleans and the date as a timestamp (null when it is not set).
StoreFields ToDocumentFields(const GameData& data);

/*
 * Flattens a match record into the named, typed fields that the document store keeps. The order of
 * the list is the order of the stored fields, and their names are what readers of stored records
 * look up, so renaming one separates new records from old ones.
 */
#include "records/GameData.h"

StoreFields ToDocumentFields(const GameData& d) {
    using std::chrono::duration_cast;
    using std::chrono::milliseconds;
    // The cast drops what is below a millisecond: 1,234,567 microseconds after the epoch become
    // 1234. An unset date becomes null, so it cannot be mistaken for 0, which is the epoch itself.
    StoreValue date =
        d.date ? StoreValue::Timestamp(duration_cast<milliseconds>(d.date->time_since_epoch()).count())
               : StoreValue::Null();
    return {
        {"date", date},
        {"app_version", StoreValue::TextOrNull(d.app_version)},
        {"player1_faction", StoreValue::TextOrNull(d.player1_faction)},
        {"player2_faction", StoreValue::TextOrNull(d.player2_faction)},
        // A draw has the empty text here, not a missing one.
        {"winning_faction", StoreValue::Text(d.winning_faction)},
        {"winner_player", StoreValue::Integer(d.winner_player)},
        {"round1_player1_score", StoreValue::Integer(d.round1_player1_score)},
        {"round1_player2_score", StoreValue::Integer(d.round1_player2_score)},
        {"round2_player1_score", StoreValue::Integer(d.round2_player1_score)},
        {"round2_player2_score", StoreValue::Integer(d.round2_player2_score)},
        {"round3_player1_score", StoreValue::Integer(d.round3_player1_score)},
        {"round3_player2_score", StoreValue::Integer(d.round3_player2_score)},
        {"is_test", StoreValue::Boolean(d.is_test)},
        {"device_id", StoreValue::TextOrNull(d.device_id)},
        {"is_timed_game", StoreValue::Boolean(d.is_timed_game)},
    };
}

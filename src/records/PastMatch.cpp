/*
 * Turns a stored document into a PastMatch, field by field. A field that is missing or of another
 * type doesn't stop the reading: it falls back to an empty text, a score of -1, a draw or an
 * untimed match. The upload state comes from the document's own flags, not from its fields.
 */
#include "records/PastMatch.h"

#include <ctime>

namespace {
std::string Text(const StoredDocument& d, const char* name) {
    const StoreValue* v = FindStoreField(d.fields, name);
    return v && v->type == StoreValue::Type::Text ? v->text : std::string();
}

std::int32_t Integer(const StoredDocument& d, const std::string& name, std::int32_t missing) {
    const StoreValue* v = FindStoreField(d.fields, name.c_str());
    return v && v->type == StoreValue::Type::Integer ? static_cast<std::int32_t>(v->integer) : missing;
}

UploadState StateOf(const StoredDocument& d) {
    // The order matters: an uploaded document counts as such even with a refusal reason, and a
    // refused one is not shown as queued even when it is marked for upload.
    if (d.uploaded) return UploadState::Uploaded;
    if (!d.refusedReason.empty()) return UploadState::Refused;
    return d.forUpload ? UploadState::Queued : UploadState::DeviceOnly;
}
}  // namespace

bool WasPlayed(RoundTotals round) {
    // One total of 0 or more is enough, so 0 : 0 is a played round and only two negative totals
    // are not.
    return round[0] >= 0 || round[1] >= 0;
}

PastMatch ReadPastMatch(const StoredDocument& d) {
    PastMatch m;
    const StoreValue* date = FindStoreField(d.fields, "date");
    m.dateMillis = date && date->type == StoreValue::Type::Timestamp ? date->integer : d.createdMillis;
    m.player1Faction = Text(d, "player1_faction");
    m.player2Faction = Text(d, "player2_faction");
    m.winningFaction = Text(d, "winning_faction");
    m.winner = Integer(d, "winner_player", 0);
    // Any other stored number counts as a draw, so the texts can print a nonzero winner as a
    // player's number.
    if (m.winner != 1 && m.winner != 2) m.winner = 0;
    for (int r = 0; r < 3; ++r) {
        // r = 0 reads round1_player1_score and round1_player2_score.
        const std::string prefix = "round" + std::to_string(r + 1);
        m.rounds[static_cast<size_t>(r)] = {Integer(d, prefix + "_player1_score", -1),
                                            Integer(d, prefix + "_player2_score", -1)};
    }
    const StoreValue* timed = FindStoreField(d.fields, "is_timed_game");
    m.timed = timed && timed->type == StoreValue::Type::Boolean && timed->boolean();
    m.upload = StateOf(d);
    m.refusedReason = d.refusedReason;
    return m;
}

std::string LocalDate(std::int64_t millis, const char* format) {
    std::time_t t = static_cast<std::time_t>(millis / 1000);
    std::tm local{};
    localtime_r(&t, &local);
    char buffer[64];
    std::strftime(buffer, sizeof buffer, format, &local);
    return buffer;
}

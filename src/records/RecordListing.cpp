/*
 * Checks the folder and the store's file, opens the store and prints each document as
 * ReadPastMatch understands it. Each check that fails ends the listing with its own message. A
 * missing file is not a failure, since it means that nothing has been stored: it returns 0, as an
 * empty list does, while a missing folder or an unreadable store returns 1.
 */
#include "records/RecordListing.h"

#include <optional>
#include <string>

#include "net/DocumentStore.h"
#include "records/CloudStoreManager.h"
#include "records/PastMatch.h"

namespace {
std::string OrDashes(const std::string& text) {
    return text.empty() ? "--" : text;
}

std::string Round(RoundTotals round) {
    // Keeps the -1 totals of an unplayed round out of the line: they print as "-", not "-1:-1".
    if (!WasPlayed(round)) return "-";
    return std::to_string(round[0]) + ":" + std::to_string(round[1]);
}

std::string Winner(const PastMatch& m) {
    if (m.winner == 0) return "draw";
    // Player 1 with no winning faction stored prints as "player 1 (--)".
    return "player " + std::to_string(m.winner) + " (" + OrDashes(m.winningFaction) + ")";
}

std::string Upload(const PastMatch& m) {
    switch (m.upload) {
        case UploadState::Uploaded:
            return "uploaded";
        case UploadState::Refused:
            return "refused by the store (" + m.refusedReason + ")";
        case UploadState::Queued:
            return "queued";
        case UploadState::DeviceOnly:
            break;
    }
    return "on this device only";
}
}  // namespace

int ListStoredRecords(const std::filesystem::path& dataDir, std::ostream& out) {
    // With an error_code the filesystem calls report a failure through it instead of throwing, so
    // a missing folder gets its message and exit code.
    std::error_code ec;
    auto folder = std::filesystem::status(dataDir, ec);
    if (!std::filesystem::exists(folder)) {
        out << "The data folder " << dataDir.string() << " does not exist.\n";
        return 1;
    }
    if (!std::filesystem::is_directory(folder)) {
        out << dataDir.string() << " is not a folder.\n";
        return 1;
    }
    std::filesystem::path file = DocumentStore::DefaultFile(dataDir);
    // Only a certain absence means no records. When the check itself fails, `ec` is set and the
    // code goes on, leaving it to the store to open the file or report why it can't.
    if (!std::filesystem::exists(file, ec) && !ec) {
        out << "No match records are stored.\n";
        return 0;
    }
    // Read-only: listing changes nothing, and works where nothing may be written.
    DocumentStore store;
    // Stays unset when the store does not open and when List gives no result, so one test covers
    // both. A list that is set but empty is a successful reading.
    std::optional<std::vector<StoredDocument>> docs;
    if (store.Open(file, DocumentStore::Mode::ReadOnly)) docs = store.List(CloudStoreManager::kCollection);
    if (!docs) {
        out << "The match records in " << file.string() << " cannot be read: " << store.error() << "\n";
        return 1;
    }
    // No return is needed here: the loop has nothing to print and the result is still 0.
    if (docs->empty()) out << "No match records are stored.\n";
    for (const StoredDocument& d : *docs) {
        const PastMatch m = ReadPastMatch(d);
        out << LocalDate(m.dateMillis, "%Y-%m-%d %H:%M:%S") << "  " << OrDashes(m.player1Faction) << " vs "
            << OrDashes(m.player2Faction) << "  " << Round(m.rounds[0]) << "  " << Round(m.rounds[1]) << "  "
            << Round(m.rounds[2]) << "  winner " << Winner(m) << "  " << (m.timed ? "timed" : "untimed")
            << "  " << Upload(m) << "\n";
    }
    return 0;
}

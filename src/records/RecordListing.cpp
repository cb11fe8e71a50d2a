#include "records/RecordListing.h"

#include <ctime>
#include <optional>
#include <string>

#include "net/DocumentStore.h"
#include "records/CloudStoreManager.h"

namespace {
std::string Text(const StoredDocument& d, const char* name, const char* missing = "--") {
    const StoreValue* v = FindStoreField(d.fields, name);
    return v && v->type == StoreValue::Type::Text ? v->text : missing;
}

long long Integer(const StoredDocument& d, const char* name, long long missing = -1) {
    const StoreValue* v = FindStoreField(d.fields, name);
    return v && v->type == StoreValue::Type::Integer ? v->integer : missing;
}

bool Boolean(const StoredDocument& d, const char* name) {
    const StoreValue* v = FindStoreField(d.fields, name);
    return v && v->type == StoreValue::Type::Boolean && v->boolean();
}

std::string LocalDate(const StoredDocument& d) {
    const StoreValue* v = FindStoreField(d.fields, "date");
    std::int64_t millis = v && v->type == StoreValue::Type::Timestamp ? v->integer : d.createdMillis;
    std::time_t t = static_cast<std::time_t>(millis / 1000);
    std::tm local{};
    localtime_r(&t, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S", &local);
    return buffer;
}

std::string Round(const StoredDocument& d, int round) {
    std::string prefix = "round" + std::to_string(round);
    long long p1 = Integer(d, (prefix + "_player1_score").c_str());
    long long p2 = Integer(d, (prefix + "_player2_score").c_str());
    if (p1 < 0 && p2 < 0) return "-";
    return std::to_string(p1) + ":" + std::to_string(p2);
}

std::string Winner(const StoredDocument& d) {
    long long w = Integer(d, "winner_player", 0);
    if (w != 1 && w != 2) return "draw";
    return "player " + std::to_string(w) + " (" + Text(d, "winning_faction") + ")";
}

std::string UploadState(const StoredDocument& d) {
    if (d.uploaded) return "uploaded";
    if (!d.refusedReason.empty()) return "refused by the store (" + d.refusedReason + ")";
    return d.forUpload ? "queued" : "on this device only";
}
}  // namespace

int ListStoredRecords(const std::filesystem::path& dataDir, std::ostream& out) {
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
    if (!std::filesystem::exists(file, ec) && !ec) {
        out << "No match records are stored.\n";
        return 0;
    }
    // Read-only: listing changes nothing, and works where nothing may be written.
    DocumentStore store;
    std::optional<std::vector<StoredDocument>> docs;
    if (store.Open(file, DocumentStore::Mode::ReadOnly)) docs = store.List(CloudStoreManager::kCollection);
    if (!docs) {
        out << "The match records in " << file.string() << " cannot be read: " << store.error() << "\n";
        return 1;
    }
    if (docs->empty()) out << "No match records are stored.\n";
    for (const StoredDocument& d : *docs) {
        out << LocalDate(d) << "  " << Text(d, "player1_faction") << " vs " << Text(d, "player2_faction")
            << "  " << Round(d, 1) << "  " << Round(d, 2) << "  " << Round(d, 3) << "  winner " << Winner(d)
            << "  " << (Boolean(d, "is_timed_game") ? "timed" : "untimed") << "  " << UploadState(d) << "\n";
    }
    return 0;
}

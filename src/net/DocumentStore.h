#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "net/StoreValue.h"

struct sqlite3;
struct sqlite3_stmt;

// The embedded document database: one SQLite file holding documents by collection, each with its typed
// fields and its upload state. Every write is one transaction that is on disk (WAL, full sync) when the
// call returns. One object is used by one thread at a time; several objects (or processes) may share a file.
class DocumentStore {
  public:
    // The file the app keeps its documents in, inside its persistent data folder.
    static std::filesystem::path DefaultFile(const std::filesystem::path& dataDir);

    DocumentStore() = default;
    ~DocumentStore();
    DocumentStore(const DocumentStore&) = delete;
    DocumentStore& operator=(const DocumentStore&) = delete;

    // Opens (creating when allowed) the database; false with error() set when it cannot.
    bool Open(const std::filesystem::path& file, bool create = true);
    void Close();
    bool isOpen() const { return db_ != nullptr; }
    const std::string& error() const { return error_; }

    // Adds a new document under the given id; false (nothing written) when it exists or the write fails.
    bool Insert(const std::string& collection, const std::string& id, const StoreFields& fields,
                std::int64_t createdMillis);
    std::optional<StoredDocument> Get(const std::string& collection, const std::string& id);
    // All documents of a collection, newest first.
    std::vector<StoredDocument> List(const std::string& collection);
    // Documents not uploaded yet, oldest first: collection and id only.
    std::vector<std::pair<std::string, std::string>> PendingUploads(int limit);
    bool MarkUploaded(const std::string& collection, const std::string& id);
    bool CountFailedUpload(const std::string& collection, const std::string& id);

  private:
    bool Exec(const char* sql);
    sqlite3_stmt* Prepare(const char* sql);
    bool Fail(const char* what);
    bool ReadFields(StoredDocument& doc);
    bool SetUploadState(const char* sql, const std::string& collection, const std::string& id);

    sqlite3* db_ = nullptr;
    std::string error_;
};

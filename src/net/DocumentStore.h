#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "net/StoreValue.h"

struct sqlite3;
struct sqlite3_stmt;

// The embedded document database: one SQLite file holding documents by collection, each with its typed
// fields and its upload state. Every write is one transaction that is on disk (WAL, full sync) when the
// call returns. One object is used by one thread at a time; several objects (or processes) may share a file.
//
// A file is changed only once it is known to be ours: it carries our application id, or it has exactly the
// tables of the format used before the id was stamped (it is then stamped and brought up to date). Any
// other database is foreign and left untouched. A read that fails is an error, never a shorter answer.
class DocumentStore {
  public:
    enum class Mode {
        Create,    // read and write, making the file (and its folder) when missing
        Existing,  // read and write an existing file
        ReadOnly,  // read an existing file; nothing is written, not even the journal set-up
    };
    // Why Open failed.
    enum class Problem {
        None,
        CannotOpen,  // missing, unreadable, or its folder cannot be written
        Damaged,     // SQLite reports damage: the file should be kept aside (SetAside) and a new one begun
        Foreign,     // a database that is not ours: it stays as it is
    };

    // The file the app keeps its documents in, inside its persistent data folder.
    static std::filesystem::path DefaultFile(const std::filesystem::path& dataDir);
    // Moves a damaged file (and its journal) to a timestamped name beside it, never over another file.
    // Returns the new name, or nothing with `error` set.
    static std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file,
                                                         std::string& error);

    DocumentStore() = default;
    ~DocumentStore();
    DocumentStore(const DocumentStore&) = delete;
    DocumentStore& operator=(const DocumentStore&) = delete;

    // False with error() and problem() set when the file cannot be used.
    bool Open(const std::filesystem::path& file, Mode mode = Mode::Create);
    void Close();
    bool isOpen() const { return db_ != nullptr; }
    const std::string& error() const { return error_; }
    Problem problem() const { return problem_; }

    // Adds a new document under the given id; false (nothing written) when it exists or the write fails.
    // `forUpload`: a cloud store is set to receive it (else it is kept on this device only).
    bool Insert(const std::string& collection, const std::string& id, const StoreFields& fields,
                std::int64_t createdMillis, bool forUpload = true);
    // Nothing when it does not exist or cannot be read whole (error() tells which: empty when missing).
    std::optional<StoredDocument> Get(const std::string& collection, const std::string& id);
    // All documents of a collection, newest first; nothing with error() set when any cannot be read whole.
    std::optional<std::vector<StoredDocument>> List(const std::string& collection);
    // Documents waiting for an upload (neither uploaded nor refused), oldest first: collection and id only.
    std::optional<std::vector<std::pair<std::string, std::string>>> PendingUploads();
    bool MarkUploaded(const std::string& collection, const std::string& id);
    bool CountFailedUpload(const std::string& collection, const std::string& id);
    // The store answered that it will never take this document; it is no longer sent.
    bool MarkRefused(const std::string& collection, const std::string& id, const std::string& reason);

  private:
    bool Exec(const char* sql);
    sqlite3_stmt* Prepare(const char* sql);
    bool Fail(const char* what);
    bool FailWith(Problem problem, const std::string& message);
    bool Recognise(Mode mode);
    bool CheckIntegrity();
    bool CreateOrUpgrade(bool upgrade);
    bool ReadFields(StoredDocument& doc, std::optional<std::int64_t> expectedCount);
    bool SetUploadState(const char* sql, const std::string& collection, const std::string& id,
                        const std::string* text = nullptr);

    sqlite3* db_ = nullptr;
    std::string error_;
    Problem problem_ = Problem::None;
    bool legacy_ = false;  // opened read-only in the unstamped format, which lacks the newer columns
    bool empty_ = false;   // opened read-only with no tables yet: nothing is stored
};

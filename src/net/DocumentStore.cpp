/*
 * Keeps documents and their fields in two SQLite tables, and decides on opening whether a file may
 * be touched at all. Open hands the connection to Recognise, which reads the header and schema,
 * checks the file, and only then switches on the journal and has CreateOrUpgrade make or extend
 * the tables. The other methods work on that connection and leave their reason for failing in
 * error_; damage noticed by Fail or Exec is also noted in problem_. Insert writes both tables in
 * one transaction, while reads take the document row first and then its fields, whose number must
 * match the stored count.
 */
#include "net/DocumentStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <tuple>

namespace {
// Finalizes a statement on every way out of a method. One left over would keep the file open after
// Close, because sqlite3_close_v2 waits for the last statement to go.
struct StatementDeleter {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// "KRD1" in the file header: the file is ours. user_version 2 is the format below; 1 was the same tables
// without the last three columns of `documents`, written before files were stamped.
constexpr int kApplicationId = 0x4B524431;
// Recognise refuses a stamped file with any other version, so raising this number without adding
// an upgrade path shuts out the files already written.
constexpr int kFormatVersion = 2;

// SQLITE_TRANSIENT makes SQLite copy the bytes, so a temporary may be passed, as Insert does with
// the type name. The length is given explicitly, so a zero byte inside the text does not cut it
// short.
void BindText(sqlite3_stmt* s, int index, const std::string& text) {
    sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// NULL reads as an empty string, which is how a document that was not refused gets an empty
// reason. The text is fetched before its length because fetching may convert the value, and the
// length must be that of the converted text.
std::string ColumnText(sqlite3_stmt* s, int column) {
    auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(s, column))) : std::string();
}

// The tables of the unstamped format, exactly as that version created them.
constexpr const char* kUnstampedSchema = R"sql(
CREATE TABLE IF NOT EXISTS documents (
    collection TEXT NOT NULL,
    id TEXT NOT NULL,
    created_ms INTEGER NOT NULL,
    uploaded INTEGER NOT NULL DEFAULT 0,
    upload_attempts INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (collection, id)
);
CREATE TABLE IF NOT EXISTS fields (
    collection TEXT NOT NULL,
    id TEXT NOT NULL,
    position INTEGER NOT NULL,
    name TEXT NOT NULL,
    type TEXT NOT NULL CHECK (type IN ('null', 'text', 'integer', 'boolean', 'timestamp')),
    value,
    PRIMARY KEY (collection, id, position),
    FOREIGN KEY (collection, id) REFERENCES documents (collection, id) ON DELETE CASCADE
);
CREATE INDEX IF NOT EXISTS documents_pending ON documents (uploaded, created_ms);
)sql";

// From the unstamped format to the current one (and, on an empty file, a part of making it). field_count
// lets a read tell a whole document from a partly readable one; the documents already there are counted
// now, right after the file passed its check.
constexpr const char* kUpgrade = R"sql(
ALTER TABLE documents ADD COLUMN field_count INTEGER;
ALTER TABLE documents ADD COLUMN refused TEXT;
ALTER TABLE documents ADD COLUMN for_upload INTEGER NOT NULL DEFAULT 1;
UPDATE documents SET field_count =
    (SELECT count(*) FROM fields f WHERE f.collection = documents.collection AND f.id = documents.id);
)sql";

using SchemaObject = std::tuple<std::string, std::string, std::string, std::string>;

// Every object of a database's schema, by name; false when the schema cannot be read.
bool ReadSchema(sqlite3* db, std::vector<SchemaObject>& objects, int& rc) {
    sqlite3_stmt* raw = nullptr;
    // Sorting by name makes two schemas comparable whatever the order in which their objects were
    // created.
    rc = sqlite3_prepare_v2(db, "SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY name", -1, &raw,
                            nullptr);
    Statement s(raw);
    if (rc != SQLITE_OK) return false;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW)
        objects.emplace_back(ColumnText(s.get(), 0), ColumnText(s.get(), 1), ColumnText(s.get(), 2),
                             ColumnText(s.get(), 3));
    // A loop that ended on an error has seen only part of the schema. Taken for the whole, it
    // could make a file with tables look empty, and Recognise would treat it as new.
    return rc == SQLITE_DONE;
}

// The schema an unstamped file must match. Running kUnstampedSchema in a memory database lets
// SQLite itself produce the expected rows, automatic indexes included. SQLite keeps the text of
// each CREATE statement, so even a change of spacing in kUnstampedSchema would stop existing files
// from matching. The list is built once, on first use; if the tables cannot be made it stays empty
// and matches nothing, since Recognise compares only files that have objects.
const std::vector<SchemaObject>& UnstampedSchemaObjects() {
    static const std::vector<SchemaObject> objects = [] {
        std::vector<SchemaObject> out;
        sqlite3* db = nullptr;
        int rc = SQLITE_OK;
        if (sqlite3_open(":memory:", &db) == SQLITE_OK &&
            sqlite3_exec(db, kUnstampedSchema, nullptr, nullptr, nullptr) == SQLITE_OK)
            ReadSchema(db, out, rc);
        sqlite3_close(db);
        return out;
    }();
    return objects;
}

bool IsDamage(int rc) {
    // Extended codes carry the primary code in their low byte: SQLITE_CORRUPT_INDEX is 779, or 3 *
    // 256 + 11, and the mask leaves 11, SQLITE_CORRUPT.
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Local time as "20261223-214500", for names of files kept aside.
std::string TimestampForName() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &local);
    return buffer;
}

// A path as the path part of a file: URI, every byte but the unreserved ones escaped.
std::string UriPath(const std::string& path) {
    // A question mark or a hash sign left as it is would end the path inside the URI, and a
    // percent sign would start an escape. A space is byte 0x20, so "my docs" becomes "my%20docs".
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char c : path) {
        // A plain char may be negative for bytes above 127, which isalnum does not accept and
        // which would give a negative index into kHex.
        auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            out += c;
        } else {
            out += '%';
            out += kHex[u >> 4];
            out += kHex[u & 15];
        }
    }
    return out;
}

// A rename survives a power loss only when the folder's own entries are on disk, so the folder is
// synced as well. A failure is ignored, since the move itself has already happened.
void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
}  // namespace

std::filesystem::path DocumentStore::DefaultFile(const std::filesystem::path& dataDir) {
    return dataDir / "documents.sqlite";
}

// Tries names such as documents-damaged-20261223-214500.sqlite, then the same with -1 up to -99
// before the extension. A store that still has the file open must be closed first, because its
// connection would go on using the moved file.
std::optional<std::filesystem::path> DocumentStore::SetAside(const std::filesystem::path& file,
                                                             std::string& error) {
    const std::string stem = file.stem().string() + "-damaged-" + TimestampForName();
    for (int n = 0; n < 100; ++n) {
        // Built by appending: g++ 12 warns falsely about "literal" + std::string in optimised builds.
        std::string name = stem;
        if (n) name.append("-").append(std::to_string(n));
        std::filesystem::path aside = file.parent_path() / name.append(file.extension().string());
        // Never over another file: a name already taken tries the next one.
        if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) != 0) {
            // Only a taken name is worth another try; any other error ends the search and is
            // reported.
            if (errno == EEXIST) continue;
            error = "cannot move " + file.string() + " aside: " + std::strerror(errno);
            return std::nullopt;
        }
        // The journal holds committed documents too: it goes along, under the name SQLite looks for.
        std::string wal = file.string() + "-wal";
        if (::access(wal.c_str(), F_OK) == 0)
            ::renameat2(AT_FDCWD, wal.c_str(), AT_FDCWD, (aside.string() + "-wal").c_str(), RENAME_NOREPLACE);
        ::unlink((file.string() + "-shm").c_str());  // only an index of the journal, rebuilt from it
        SyncFolder(file.parent_path());
        return aside;
    }
    error = "no free name beside " + file.string();
    return std::nullopt;
}

DocumentStore::~DocumentStore() {
    Close();
}

// May be called repeatedly or without an open file. error_ and problem_ are left alone, so the
// reason for a failed Open outlives the connection.
void DocumentStore::Close() {
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

// Takes the message from the connection, so it must run before another SQLite call replaces it. It
// returns false so that callers can end a condition with it. problem_ is only ever raised to
// Damaged here; Open is what resets it. Without a connection the code is SQLITE_MISUSE, which does
// not count as damage.
bool DocumentStore::Fail(const char* what) {
    int rc = db_ ? sqlite3_extended_errcode(db_) : SQLITE_MISUSE;
    error_ = std::string(what) + ": " + (db_ ? sqlite3_errmsg(db_) : "no database");
    if (IsDamage(rc)) problem_ = Problem::Damaged;
    return false;
}

// The common end of a refused Open: the connection is closed, so isOpen() is false afterwards.
// Callers often pass error_ itself as the message, which works because assigning a string to
// itself leaves it unchanged.
bool DocumentStore::FailWith(Problem problem, const std::string& message) {
    problem_ = problem;
    error_ = message;
    Close();
    return false;
}

bool DocumentStore::Exec(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    error_ = message ? message : "sqlite error";
    sqlite3_free(message);
    if (IsDamage(sqlite3_extended_errcode(db_))) problem_ = Problem::Damaged;
    return false;
}

// The caller owns the statement and wraps it in Statement at once. Null means that Fail has
// already filled error_, so callers return without calling Fail again.
sqlite3_stmt* DocumentStore::Prepare(const char* sql) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &s, nullptr) != SQLITE_OK) {
        Fail("prepare");
        return nullptr;
    }
    return s;
}

// Resets the error state first, so one object can be opened on another file after a failure.
// Success means that Recognise has accepted the file, not merely that SQLite could open it.
bool DocumentStore::Open(const std::filesystem::path& file, Mode mode) {
    Close();
    error_.clear();
    problem_ = Problem::None;
    if (mode == Mode::Create) {
        std::error_code ec;
        // The error code is not looked at: without its folder the file cannot be created, and the
        // open below reports that.
        std::filesystem::create_directories(file.parent_path(), ec);
    }
    int flags = mode == Mode::ReadOnly   ? SQLITE_OPEN_READONLY
                : mode == Mode::Existing ? SQLITE_OPEN_READWRITE
                                         : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    std::string name = file.string();
    std::error_code ec;
    if (mode == Mode::ReadOnly && !std::filesystem::exists(name + "-wal", ec)) {
        // No connection has it open (the last one folds the journal in and removes it): it is read as a
        // plain file, so that reading makes no journal files, and works in a folder that cannot be written.
        name = "file:" + UriPath(name) + "?immutable=1";
        flags |= SQLITE_OPEN_URI;
    }
    // SQLite normally leaves a handle even when opening fails. Fail reads the message from it, and
    // FailWith then closes it.
    if (sqlite3_open_v2(name.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        Fail("open");
        // Damage that Fail has already recognised is kept, since it calls for SetAside; everything
        // else becomes CannotOpen.
        return FailWith(problem_ == Problem::None ? Problem::CannotOpen : problem_, error_);
    }
    // A lock held by another connection is waited for, up to five seconds, before a call gives up
    // with SQLITE_BUSY.
    sqlite3_busy_timeout(db_, 5000);
    return Recognise(mode);
}

// Reads the header and the schema, and changes nothing until the file is known to be ours.
bool DocumentStore::Recognise(Mode mode) {
    // Reads a single integer from the header. When Prepare failed the error is already recorded,
    // so Fail is called only for a step that gave no row.
    auto pragma = [this](const char* sql, int& value) {
        Statement s(Prepare(sql));
        if (!s || sqlite3_step(s.get()) != SQLITE_ROW) return s ? Fail("read the header") : false;
        value = sqlite3_column_int(s.get(), 0);
        return true;
    };
    int applicationId = 0, version = 0, rc = SQLITE_OK;
    std::vector<SchemaObject> objects;
    if (!pragma("PRAGMA application_id", applicationId) || !pragma("PRAGMA user_version", version) ||
        !ReadSchema(db_, objects, rc)) {
        if (error_.empty()) Fail("read the schema");
        return FailWith(problem_ == Problem::None ? Problem::CannotOpen : problem_, error_);
    }
    // Three kinds of file pass: one without id or objects, one without id that has exactly the old
    // tables, and one with our id and the current version. An id of 0 with a single unknown table
    // is neither fresh nor unstamped and ends as Foreign, as does our id with version 3.
    bool fresh = applicationId == 0 && objects.empty();
    bool unstamped = applicationId == 0 && !fresh && objects == UnstampedSchemaObjects();
    if (applicationId == kApplicationId && version != kFormatVersion)
        return FailWith(Problem::Foreign, "the file was written in a format this version does not know (" +
                                              std::to_string(version) + ")");
    if (applicationId != kApplicationId && !fresh && !unstamped)
        return FailWith(Problem::Foreign, "the file is a database of another program");
    // Comes before the first write, so an upgrade never counts the fields of a file that failed
    // its check. A fresh file has nothing to check.
    if (!fresh && !CheckIntegrity()) return FailWith(Problem::Damaged, error_);
    // These flags matter to a read-only store, which returns just below and must cope with the
    // file as it is. A writing store clears them once the tables are current.
    legacy_ = unstamped;
    empty_ = fresh;
    if (mode == Mode::ReadOnly) return true;
    // WAL with full sync: a committed document survives a crash or a power loss.
    if (!Exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON;"))
        return FailWith(problem_ == Problem::None ? Problem::CannotOpen : problem_, error_);
    if ((fresh || unstamped) && !CreateOrUpgrade(unstamped))
        return FailWith(problem_ == Problem::None ? Problem::CannotOpen : problem_, error_);
    legacy_ = empty_ = false;
    return true;
}

// quick_check answers with the one row "ok" or with a row for each problem, so the first row is
// enough to decide. It leaves out the comparison of indexes with their tables that integrity_check
// makes.
bool DocumentStore::CheckIntegrity() {
    Statement s(Prepare("PRAGMA quick_check"));
    if (!s) return false;
    int rc = sqlite3_step(s.get());
    if (rc != SQLITE_ROW) return Fail("check the file");
    std::string first = ColumnText(s.get(), 0);
    if (first == "ok") return true;
    error_ = "the file is damaged: " + first;
    problem_ = Problem::Damaged;
    return false;
}

// A new file gets the unstamped tables and then the same upgrade as an old one, so both reach the
// current format by one path. Tables, counts and stamps are committed together; a crash in between
// leaves the file as it was, and the next Open starts over.
bool DocumentStore::CreateOrUpgrade(bool upgrade) {
    if (!Exec("BEGIN IMMEDIATE")) return false;
    // Another connection may have done it meanwhile; inside the transaction the answer is final.
    int applicationId = 0;
    {
        Statement s(Prepare("PRAGMA application_id"));
        if (!s || sqlite3_step(s.get()) != SQLITE_ROW) {
            if (s) Fail("read the header");
            Exec("ROLLBACK");
            return false;
        }
        applicationId = sqlite3_column_int(s.get(), 0);
    }
    // Already stamped by another connection: nothing to run. Unstamped: kUpgrade, then the stamps.
    // Fresh: kUnstampedSchema, kUpgrade, then the stamps. Running kUpgrade twice would fail on
    // columns that exist, hence the second look at the id above.
    bool ok =
        applicationId == kApplicationId || ((upgrade || Exec(kUnstampedSchema)) && Exec(kUpgrade) &&
                                            Exec(("PRAGMA application_id=" + std::to_string(kApplicationId) +
                                                  "; PRAGMA user_version=" + std::to_string(kFormatVersion))
                                                     .c_str()));
    if (ok && Exec("COMMIT")) return true;
    // ROLLBACK can fail too, for instance when SQLite has already rolled back, and Exec would then
    // overwrite the reason that matters.
    std::string reason = error_;
    Exec("ROLLBACK");
    error_ = reason;
    return false;
}

// Writes the document row, then one row per field with its index as position: three fields give a
// field_count of 3 and positions 0, 1 and 2. An id already in the collection violates the primary
// key, so the first step fails and everything is rolled back.
bool DocumentStore::Insert(const std::string& collection, const std::string& id, const StoreFields& fields,
                           std::int64_t createdMillis, bool forUpload) {
    if (!db_) return Fail("insert");
    if (!Exec("BEGIN IMMEDIATE")) return false;
    Statement doc(
        Prepare("INSERT INTO documents (collection, id, created_ms, field_count, for_upload) "
                "VALUES (?1, ?2, ?3, ?4, ?5)"));
    Statement field(Prepare(
        "INSERT INTO fields (collection, id, position, name, type, value) VALUES (?1, ?2, ?3, ?4, ?5, ?6)"));
    // If either statement could not be prepared, nothing is bound and control falls through to the
    // rollback, which must still end the open transaction.
    bool ok = doc && field;
    if (ok) {
        BindText(doc.get(), 1, collection);
        BindText(doc.get(), 2, id);
        sqlite3_bind_int64(doc.get(), 3, createdMillis);
        sqlite3_bind_int64(doc.get(), 4, static_cast<sqlite3_int64>(fields.size()));
        sqlite3_bind_int(doc.get(), 5, forUpload ? 1 : 0);
        ok = sqlite3_step(doc.get()) == SQLITE_DONE || Fail("insert document");
    }
    for (size_t i = 0; ok && i < fields.size(); ++i) {
        const StoreField& f = fields[i];
        // A statement that has been stepped takes new values only after a reset. Bindings survive
        // the reset, but all six are set again in each round, so no value carries over from the
        // field before.
        sqlite3_reset(field.get());
        BindText(field.get(), 1, collection);
        BindText(field.get(), 2, id);
        sqlite3_bind_int64(field.get(), 3, static_cast<sqlite3_int64>(i));
        BindText(field.get(), 4, f.name);
        BindText(field.get(), 5, std::string(StoreTypeName(f.value.type)));
        switch (f.value.type) {
            case StoreValue::Type::Null:
                sqlite3_bind_null(field.get(), 6);
                break;
            case StoreValue::Type::Text:
                BindText(field.get(), 6, f.value.text);
                break;
            // Integers, booleans and timestamps all travel in the integer member; the type column
            // tells them apart when they are read back.
            default:
                sqlite3_bind_int64(field.get(), 6, f.value.integer);
                break;
        }
        ok = sqlite3_step(field.get()) == SQLITE_DONE || Fail("insert field");
    }
    // Both statements are finalized before the transaction ends, so neither is still in use when
    // COMMIT or ROLLBACK runs.
    doc.reset();
    field.reset();
    if (ok && Exec("COMMIT")) return true;
    std::string reason = error_;
    Exec("ROLLBACK");
    error_ = reason;
    return false;
}

// Appends to doc.fields, so doc must arrive with its collection and id set and no fields. On
// failure it is left partly filled and the callers discard it. expectedCount is empty for a file
// read in the unstamped format, and the comparison at the end is then skipped.
bool DocumentStore::ReadFields(StoredDocument& doc, std::optional<std::int64_t> expectedCount) {
    Statement s(
        Prepare("SELECT name, type, value FROM fields WHERE collection = ?1 AND id = ?2 ORDER BY position"));
    if (!s) return false;
    BindText(s.get(), 1, doc.collection);
    BindText(s.get(), 2, doc.id);
    int rc;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
        StoreField f;
        f.name = ColumnText(s.get(), 0);
        // The type is settled first because it decides how the value column is read. An unknown
        // name fails the whole document instead of dropping one field.
        if (!StoreTypeFromName(ColumnText(s.get(), 1), f.value.type)) {
            error_ = "a field of " + doc.collection + "/" + doc.id + " has an unknown type";
            return false;
        }
        if (f.value.type == StoreValue::Type::Text)
            f.value.text = ColumnText(s.get(), 2);
        else if (f.value.type != StoreValue::Type::Null)
            f.value.integer = sqlite3_column_int64(s.get(), 2);
        doc.fields.push_back(std::move(f));
    }
    // An error ends the loop just as the last row does; only SQLITE_DONE means that the rows were
    // read to their end.
    if (rc != SQLITE_DONE) return Fail(("read the fields of " + doc.collection + "/" + doc.id).c_str());
    // Catches rows that are absent without SQLite reporting an error: with a stored count of 5 and
    // 4 rows found, the document is refused, not returned one field short.
    if (expectedCount && static_cast<std::int64_t>(doc.fields.size()) != *expectedCount) {
        error_ = "only " + std::to_string(doc.fields.size()) + " of the " + std::to_string(*expectedCount) +
                 " fields of " + doc.collection + "/" + doc.id + " can be read";
        return false;
    }
    return true;
}

namespace {
// The columns of a document row, the same for every read: id, created, uploaded, attempts, field count,
// refusal, for upload. A file of the unstamped format, read without upgrading it, has no last three.
std::string DocumentColumns(bool unstamped) {
    // Constants stand where the unstamped format has no column, so DocumentFromRow can use the
    // same indexes for both formats. The 1 agrees with the default that kUpgrade gives for_upload.
    return std::string("id, created_ms, uploaded, upload_attempts, ") +
           (unstamped ? "NULL, NULL, 1" : "field_count, refused, for_upload");
}

// Depends on the column order of DocumentColumns and on a statement that stands on a row. The
// fields stay empty until ReadFields adds them.
StoredDocument DocumentFromRow(sqlite3_stmt* s, const std::string& collection,
                               std::optional<std::int64_t>& fieldCount) {
    StoredDocument doc;
    doc.collection = collection;
    doc.id = ColumnText(s, 0);
    doc.createdMillis = sqlite3_column_int64(s, 1);
    doc.uploaded = sqlite3_column_int(s, 2) != 0;
    doc.uploadAttempts = sqlite3_column_int(s, 3);
    fieldCount.reset();
    // SQLite returns 0 for a NULL read as an integer, which would claim a document without fields,
    // so NULL is tested for and leaves the count unset.
    if (sqlite3_column_type(s, 4) != SQLITE_NULL) fieldCount = sqlite3_column_int64(s, 4);
    doc.refusedReason = ColumnText(s, 5);
    doc.forUpload = sqlite3_column_int(s, 6) != 0;
    return doc;
}
}  // namespace

// error_ is cleared first because an empty text is how the caller recognises a missing document;
// an old message would turn that answer into a failure.
std::optional<StoredDocument> DocumentStore::Get(const std::string& collection, const std::string& id) {
    error_.clear();
    if (!db_) return Fail("read"), std::nullopt;
    // Without tables the SELECT could not even be prepared, so the answer "not there" is given
    // without asking SQLite.
    if (empty_) return std::nullopt;
    std::string sql =
        "SELECT " + DocumentColumns(legacy_) + " FROM documents WHERE collection = ?1 AND id = ?2";
    Statement s(Prepare(sql.c_str()));
    if (!s) return std::nullopt;
    BindText(s.get(), 1, collection);
    BindText(s.get(), 2, id);
    int rc = sqlite3_step(s.get());
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) return Fail("read a document"), std::nullopt;
    std::optional<std::int64_t> fieldCount;
    StoredDocument doc = DocumentFromRow(s.get(), collection, fieldCount);
    s.reset();
    if (!ReadFields(doc, fieldCount)) return std::nullopt;
    return doc;
}

std::optional<std::vector<StoredDocument>> DocumentStore::List(const std::string& collection) {
    error_.clear();
    if (!db_) return Fail("list"), std::nullopt;
    std::vector<StoredDocument> docs;
    if (empty_) return docs;
    // Documents created in the same millisecond fall back to rowid, which puts the later inserted
    // one first.
    std::string sql = "SELECT " + DocumentColumns(legacy_) +
                      " FROM documents WHERE collection = ?1 ORDER BY created_ms DESC, rowid DESC";
    Statement s(Prepare(sql.c_str()));
    if (!s) return std::nullopt;
    BindText(s.get(), 1, collection);
    std::vector<std::optional<std::int64_t>> counts;
    int rc;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
        // Adds an empty count and has DocumentFromRow fill it, so that counts[i] belongs to
        // docs[i] in the loop below.
        docs.push_back(DocumentFromRow(s.get(), collection, counts.emplace_back()));
    }
    if (rc != SQLITE_DONE) return Fail("list the documents"), std::nullopt;
    s.reset();
    for (size_t i = 0; i < docs.size(); ++i)
        if (!ReadFields(docs[i], counts[i])) return std::nullopt;
    return docs;
}

std::optional<std::vector<std::pair<std::string, std::string>>> DocumentStore::PendingUploads() {
    error_.clear();
    if (!db_) return Fail("list"), std::nullopt;
    std::vector<std::pair<std::string, std::string>> pending;
    if (empty_) return pending;
    // The unstamped format has no refused column, and naming it would make Prepare fail; no
    // document in such a file can be marked as refused.
    Statement s(Prepare(legacy_
                            ? "SELECT collection, id FROM documents WHERE uploaded = 0 "
                              "ORDER BY created_ms, rowid"
                            : "SELECT collection, id FROM documents WHERE uploaded = 0 AND refused IS NULL "
                              "ORDER BY created_ms, rowid"));
    if (!s) return std::nullopt;
    int rc;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW)
        pending.emplace_back(ColumnText(s.get(), 0), ColumnText(s.get(), 1));
    if (rc != SQLITE_DONE) return Fail("list the waiting documents"), std::nullopt;
    return pending;
}

// Shared by the three updates below. The SQL must use ?1 for the collection and ?2 for the id, and
// ?3 exactly when text is given. Run outside BEGIN, the update is a transaction of its own. An id
// that does not exist changes no row and still returns true.
bool DocumentStore::SetUploadState(const char* sql, const std::string& collection, const std::string& id,
                                   const std::string* text) {
    if (!db_) return Fail("update");
    Statement s(Prepare(sql));
    if (!s) return false;
    BindText(s.get(), 1, collection);
    BindText(s.get(), 2, id);
    if (text) BindText(s.get(), 3, *text);
    return sqlite3_step(s.get()) == SQLITE_DONE || Fail("update");
}

bool DocumentStore::MarkUploaded(const std::string& collection, const std::string& id) {
    return SetUploadState("UPDATE documents SET uploaded = 1 WHERE collection = ?1 AND id = ?2", collection,
                          id);
}

// The document stays in PendingUploads. Adding inside the UPDATE, not to a value read earlier,
// keeps the count right when two connections do it at once.
bool DocumentStore::CountFailedUpload(const std::string& collection, const std::string& id) {
    return SetUploadState(
        "UPDATE documents SET upload_attempts = upload_attempts + 1 WHERE collection = ?1 AND id = ?2",
        collection, id);
}

namespace {
// An empty reason would read back just like the NULL of a document that was not refused, so
// refusedReason could not show the refusal.
const std::string kNoReason = "refused without a reason";
}

// A refusal counts as an attempt as well. Setting refused is what takes the document out of
// PendingUploads, whose query asks for NULL.
bool DocumentStore::MarkRefused(const std::string& collection, const std::string& id,
                                const std::string& reason) {
    return SetUploadState(
        "UPDATE documents SET refused = ?3, upload_attempts = upload_attempts + 1 "
        "WHERE collection = ?1 AND id = ?2",
        collection, id, reason.empty() ? &kNoReason : &reason);
}

#include "net/DocumentStore.h"

#include <sqlite3.h>

#include <memory>

namespace {
struct StatementDeleter {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

void BindText(sqlite3_stmt* s, int index, const std::string& text) {
    sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

std::string ColumnText(sqlite3_stmt* s, int column) {
    auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(s, column))) : std::string();
}

constexpr const char* kSchema = R"sql(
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
}  // namespace

std::filesystem::path DocumentStore::DefaultFile(const std::filesystem::path& dataDir) {
    return dataDir / "documents.sqlite";
}

DocumentStore::~DocumentStore() {
    Close();
}

void DocumentStore::Close() {
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

bool DocumentStore::Fail(const char* what) {
    error_ = std::string(what) + ": " + (db_ ? sqlite3_errmsg(db_) : "no database");
    return false;
}

bool DocumentStore::Exec(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    error_ = message ? message : "sqlite error";
    sqlite3_free(message);
    return false;
}

sqlite3_stmt* DocumentStore::Prepare(const char* sql) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &s, nullptr) != SQLITE_OK) {
        Fail("prepare");
        return nullptr;
    }
    return s;
}

bool DocumentStore::Open(const std::filesystem::path& file, bool create) {
    Close();
    if (create) {
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
    }
    int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    if (sqlite3_open_v2(file.string().c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        Fail("open");
        Close();
        return false;
    }
    sqlite3_busy_timeout(db_, 5000);
    // WAL with full sync: a committed document survives a crash or a power loss.
    if (!Exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON;") ||
        !Exec(kSchema)) {
        Close();
        return false;
    }
    return true;
}

bool DocumentStore::Insert(const std::string& collection, const std::string& id, const StoreFields& fields,
                           std::int64_t createdMillis) {
    if (!db_) return Fail("insert");
    if (!Exec("BEGIN IMMEDIATE")) return false;
    Statement doc(Prepare("INSERT INTO documents (collection, id, created_ms) VALUES (?1, ?2, ?3)"));
    Statement field(Prepare(
        "INSERT INTO fields (collection, id, position, name, type, value) VALUES (?1, ?2, ?3, ?4, ?5, ?6)"));
    bool ok = doc && field;
    if (ok) {
        BindText(doc.get(), 1, collection);
        BindText(doc.get(), 2, id);
        sqlite3_bind_int64(doc.get(), 3, createdMillis);
        ok = sqlite3_step(doc.get()) == SQLITE_DONE || Fail("insert document");
    }
    for (size_t i = 0; ok && i < fields.size(); ++i) {
        const StoreField& f = fields[i];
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
            default:
                sqlite3_bind_int64(field.get(), 6, f.value.integer);
                break;
        }
        ok = sqlite3_step(field.get()) == SQLITE_DONE || Fail("insert field");
    }
    doc.reset();
    field.reset();
    if (ok && Exec("COMMIT")) return true;
    std::string reason = error_;
    Exec("ROLLBACK");
    error_ = reason;
    return false;
}

bool DocumentStore::ReadFields(StoredDocument& doc) {
    Statement s(
        Prepare("SELECT name, type, value FROM fields WHERE collection = ?1 AND id = ?2 ORDER BY position"));
    if (!s) return false;
    BindText(s.get(), 1, doc.collection);
    BindText(s.get(), 2, doc.id);
    while (sqlite3_step(s.get()) == SQLITE_ROW) {
        StoreField f;
        f.name = ColumnText(s.get(), 0);
        if (!StoreTypeFromName(ColumnText(s.get(), 1), f.value.type)) f.value.type = StoreValue::Type::Null;
        if (f.value.type == StoreValue::Type::Text)
            f.value.text = ColumnText(s.get(), 2);
        else if (f.value.type != StoreValue::Type::Null)
            f.value.integer = sqlite3_column_int64(s.get(), 2);
        doc.fields.push_back(std::move(f));
    }
    return true;
}

std::optional<StoredDocument> DocumentStore::Get(const std::string& collection, const std::string& id) {
    if (!db_) return std::nullopt;
    Statement s(Prepare(
        "SELECT created_ms, uploaded, upload_attempts FROM documents WHERE collection = ?1 AND id = ?2"));
    if (!s) return std::nullopt;
    BindText(s.get(), 1, collection);
    BindText(s.get(), 2, id);
    if (sqlite3_step(s.get()) != SQLITE_ROW) return std::nullopt;
    StoredDocument doc{collection,
                       id,
                       sqlite3_column_int64(s.get(), 0),
                       sqlite3_column_int(s.get(), 1) != 0,
                       sqlite3_column_int(s.get(), 2),
                       {}};
    s.reset();
    if (!ReadFields(doc)) return std::nullopt;
    return doc;
}

std::vector<StoredDocument> DocumentStore::List(const std::string& collection) {
    std::vector<StoredDocument> docs;
    if (!db_) return docs;
    Statement s(
        Prepare("SELECT id, created_ms, uploaded, upload_attempts FROM documents WHERE collection = ?1 "
                "ORDER BY created_ms DESC, rowid DESC"));
    if (!s) return docs;
    BindText(s.get(), 1, collection);
    while (sqlite3_step(s.get()) == SQLITE_ROW)
        docs.push_back({collection,
                        ColumnText(s.get(), 0),
                        sqlite3_column_int64(s.get(), 1),
                        sqlite3_column_int(s.get(), 2) != 0,
                        sqlite3_column_int(s.get(), 3),
                        {}});
    s.reset();
    for (auto& d : docs) ReadFields(d);
    return docs;
}

std::vector<std::pair<std::string, std::string>> DocumentStore::PendingUploads(int limit) {
    std::vector<std::pair<std::string, std::string>> pending;
    if (!db_) return pending;
    Statement s(Prepare(
        "SELECT collection, id FROM documents WHERE uploaded = 0 ORDER BY created_ms, rowid LIMIT ?1"));
    if (!s) return pending;
    sqlite3_bind_int(s.get(), 1, limit);
    while (sqlite3_step(s.get()) == SQLITE_ROW)
        pending.emplace_back(ColumnText(s.get(), 0), ColumnText(s.get(), 1));
    return pending;
}

bool DocumentStore::SetUploadState(const char* sql, const std::string& collection, const std::string& id) {
    if (!db_) return Fail("update");
    Statement s(Prepare(sql));
    if (!s) return false;
    BindText(s.get(), 1, collection);
    BindText(s.get(), 2, id);
    return sqlite3_step(s.get()) == SQLITE_DONE || Fail("update");
}

bool DocumentStore::MarkUploaded(const std::string& collection, const std::string& id) {
    return SetUploadState("UPDATE documents SET uploaded = 1 WHERE collection = ?1 AND id = ?2", collection,
                          id);
}

bool DocumentStore::CountFailedUpload(const std::string& collection, const std::string& id) {
    return SetUploadState(
        "UPDATE documents SET upload_attempts = upload_attempts + 1 WHERE collection = ?1 AND id = ?2",
        collection, id);
}

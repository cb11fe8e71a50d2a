/*
 * Puts a damaged, foreign, read-only or older database file in the store's place and checks what
 * the listing says, what a writing client does with it and what remains on disk. Each table row
 * prepares a file, whose bytes are noted, then listed and compared again, since listing must not
 * alter it. Then a StoreClient runs on the same file with a local server, except for the read-only
 * folder, which is tried in a child process without root rights. The last test takes a file in the
 * earlier format through listing, upload and upgrade.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "net/DocumentStore.h"
#include "net/StoreClient.h"
#include "records/CloudStoreManager.h"
#include "records/GameData.h"
#include "records/RecordListing.h"
#include "support/LocalHttpServer.h"
#include "support/TestApp.h"

namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;

const std::string kBase = "/v1/projects/kardel/databases/(default)";
constexpr int kRecords = 300;  // enough for both tables to span many pages

// A file that cannot be opened gives an empty string, so a vanished file also counts as changed
// when compared with its earlier bytes.
std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The number shifts the date by milliseconds and goes into the score and the device id, so the
// records differ. The record added later by the client uses -1, which none of the prepared ones
// has.
GameData Record(int i) {
    GameData d;
    d.date = std::chrono::system_clock::time_point(std::chrono::milliseconds(1797973803120 + i));
    d.app_version = "1.0";
    d.player1_faction = "MO";
    d.player2_faction = "ZA";
    d.round1_player1_score = i;
    d.device_id = "device-" + std::to_string(i);
    return d;
}

// A store of ours, closed (its journal folded in), with kRecords records waiting for an upload.
void WriteRecords(const fs::path& file) {
    DocumentStore store;
    // ASSERT_ returns from this helper only; the calling test records the failure but goes on.
    ASSERT_TRUE(store.Open(file)) << store.error();
    for (int i = 0; i < kRecords; ++i)
        ASSERT_TRUE(store.Insert(CloudStoreManager::kCollection, "record" + std::to_string(i),
                                 ToDocumentFields(Record(i)), 1000 + i));
}

// Runs every statement in the text, stopping at the first error. Closing the last connection also
// folds a write-ahead journal into the main file, so the bytes read afterwards are complete.
void Sql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Overwrites a page in the middle of a table's tree with noise, as a failing disk would.
void DamageTable(const fs::path& file, const char* table) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* s = nullptr;
    // Asks the file itself where the table's root page lies and how large its pages are, so the
    // damage hits the chosen table whatever the layout.
    std::string sql = std::string(
                          "SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM "
                          "sqlite_master WHERE name = '") +
                      table + "'";
    ASSERT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    long root = sqlite3_column_int64(s, 0), pageSize = sqlite3_column_int64(s, 1);
    sqlite3_finalize(s);
    // SQLite is closed before the raw write, so no connection holds a cached page or a lock on the
    // file.
    sqlite3_close(db);
    // Opening for both reading and writing keeps the existing content; with out alone the file
    // would be truncated.
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    // Pages are numbered from 1. With 4096-byte pages and root page 4 the write starts at 3 * 4096
    // + 8 = 12296 and its 4088 bytes end at 16384, exactly at the page's end, so the neighbouring
    // pages stay intact.
    f.seekp((root - 1) * pageSize + 8);  // past the page header's type byte: the cell pointers
    std::string noise(static_cast<size_t>(pageSize - 8), '\x5A');
    f.write(noise.data(), static_cast<std::streamsize>(noise.size()));
}

// The format of the version before files were stamped: the same tables without the newer columns.
void WriteUnstamped(const fs::path& file) {
    // Both documents take the default uploaded value 0, so they still wait for upload, and each
    // has a single field.
    Sql(file, R"sql(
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
PRAGMA journal_mode=WAL;
INSERT INTO documents (collection, id, created_ms) VALUES ('gamesData', 'earlier0', 1), ('gamesData', 'earlier1', 2);
INSERT INTO fields VALUES ('gamesData', 'earlier0', 0, 'player1_faction', 'text', 'SK'),
                          ('gamesData', 'earlier1', 0, 'player1_faction', 'text', 'ST');
)sql");
}

struct Listed {
    int exitCode;
    std::string text;
};

Listed List(const fs::path& dir) {
    std::ostringstream out;
    int rc = ListStoredRecords(dir, out);
    return {rc, out.str()};
}

// Lists, and tries to open the store for writing, as an unprivileged user (these tests run as root, who
// may write anywhere). Nothing but these two calls runs in the child.
Listed ListAndOpenAsNobody(const fs::path& dir, DocumentStore::Problem& writerProblem) {
    // The pipe must exist before the fork so that both processes hold its ends; it carries the
    // child's findings back, as its memory is not shared with the parent.
    int pipes[2];
    EXPECT_EQ(pipe(pipes), 0);
    pid_t child = fork();
    if (child == 0) {
        close(pipes[0]);
        // The group goes first: once the user id is given up, the process may no longer change its
        // group. Exit code 99 makes the parent's check of the exit status fail.
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(99);
        Listed l = List(dir);
        DocumentStore writer;
        writer.Open(DocumentStore::DefaultFile(dir));
        // One line with the two numbers, then the listing as it is. The parent reads the numbers
        // back in this order.
        std::string report = std::to_string(l.exitCode) + " " +
                             std::to_string(static_cast<int>(writer.problem())) + "\n" + l.text;
        ssize_t ignored = write(pipes[1], report.data(), report.size());
        (void)ignored;
        // _exit skips exit handlers and does not flush output buffers inherited from the test
        // process, which would otherwise print their content twice.
        _exit(0);
    }
    // While the parent keeps its own writing end open, read would never report the end of the data
    // and the loop below would hang.
    close(pipes[1]);
    std::string report;
    char buffer[4096];
    // The pipe is emptied before waiting for the child: a long listing can fill the pipe, and a
    // child blocked in write would never exit.
    for (ssize_t n; (n = read(pipes[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<size_t>(n));
    close(pipes[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    std::istringstream in(report);
    Listed l{};
    int problem = 0;
    in >> l.exitCode >> problem;
    // Skips just the newline after the numbers, so that the listing keeps any leading blanks of
    // its own.
    in.ignore(1);
    l.text.assign(std::istreambuf_iterator<char>(in), {});
    writerProblem = static_cast<DocumentStore::Problem>(problem);
    return l;
}

enum class Kept {
    AsideUnchanged,   // moved to a timestamped name beside it, byte for byte; a new store took its place
    InPlaceUnchanged  // left where it is, byte for byte
};

struct DamageCase {
    const char* name;
    std::function<void(const fs::path& file)> prepare;
    bool asNobody;  // the folder is read-only for the app
    int listExit;
    const char* listSays;            // part of the listing
    int uploadedFromFile;            // records of the old file that reach the server
    bool newRecordStored;            // a record added now is committed and uploaded
    DocumentStore::Problem problem;  // what the writer reports on opening
    Kept kept;
};

// The values after each preparation follow the fields of DamageCase. TruncatedFile, for example,
// runs with normal rights, lists with exit code 1 and "cannot be read", uploads 0 old records,
// stores the new one, reports Damaged and keeps the old file aside.
const DamageCase kCases[] = {
    {"DamagedPageInDocuments",
     [](const fs::path& f) {
         WriteRecords(f);
         DamageTable(f, "documents");
     },
     false, 1, "cannot be read", 0, true, DocumentStore::Problem::Damaged, Kept::AsideUnchanged},
    {"DamagedPageInFields",
     [](const fs::path& f) {
         WriteRecords(f);
         DamageTable(f, "fields");
     },
     false, 1, "cannot be read", 0, true, DocumentStore::Problem::Damaged, Kept::AsideUnchanged},
    {"TruncatedFile",
     [](const fs::path& f) {
         WriteRecords(f);
         // The header at the start survives, but it still describes a file twice as long.
         fs::resize_file(f, fs::file_size(f) / 2);
     },
     false, 1, "cannot be read", 0, true, DocumentStore::Problem::Damaged, Kept::AsideUnchanged},
    {"ForeignSchema",
     [](const fs::path& f) {
         // The table has the same name as one of ours but other columns, so the name alone cannot
         // decide whose file it is.
         Sql(f, "CREATE TABLE documents (title TEXT, body TEXT); INSERT INTO documents VALUES ('a', 'b');");
     },
     false, 1, "another program", 0, false, DocumentStore::Problem::Foreign, Kept::InPlaceUnchanged},
    {"ReadOnlyFolder",
     [](const fs::path& f) {
         WriteRecords(f);
         // Without write permission on the folder no journal or new file can be created in it.
         // Root ignores such permissions, so this row has to run as another user.
         chmod(f.parent_path().c_str(), 0555);
     },
     true, 0, "MO vs ZA", 0, false, DocumentStore::Problem::CannotOpen, Kept::InPlaceUnchanged},
};

class DamagedStore : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedStore, WhatIsListedUploadedAndKept) {
    const DamageCase& c = GetParam();
    TempDir dir;
    // A subfolder of its own, so that taking away write permission leaves the temporary folder
    // itself alone.
    const fs::path data = dir.path() / "data";
    fs::create_directories(data);
    const fs::path file = DocumentStore::DefaultFile(data);
    c.prepare(file);
    // Taken after the preparation and before the first reader, this is the reference for all later
    // byte comparisons.
    const std::string before = Bytes(file);

    DocumentStore::Problem writerProblem = DocumentStore::Problem::None;
    Listed listed = c.asNobody ? ListAndOpenAsNobody(data, writerProblem) : List(data);
    EXPECT_EQ(listed.exitCode, c.listExit) << listed.text;
    EXPECT_NE(listed.text.find(c.listSays), std::string::npos) << listed.text;
    EXPECT_EQ(listed.text.find("No match records"), std::string::npos) << "never an empty history";
    EXPECT_EQ(Bytes(file), before) << "listing changes nothing";
    EXPECT_FALSE(fs::exists(file.string() + "-wal")) << "listing sets up no journal";

    if (c.asNobody) {
        EXPECT_EQ(writerProblem, c.problem);
        EXPECT_EQ(Bytes(file), before);
        chmod(data.c_str(), 0755);
        // The rest is skipped because the test process is root and could write here, which would
        // say nothing about an app that cannot.
        return;
    }

    LocalHttpServer server;
    engine::MainThreadQueue queue;
    std::vector<std::pair<DocumentStore::Problem, std::string>> problems;
    std::vector<std::string> errors;
    std::optional<StoreClient::AddResult> added;
    {
        StoreClient::Options o;
        o.databaseFile = file;
        o.cloudBaseUrl = server.url() + kBase;
        // With retries at most 60 ms apart, a record wrongly queued for another upload would be
        // sent within the 300 ms wait below.
        o.firstRetry = 30ms;
        o.maxRetry = 60ms;
        // The callbacks fill vectors declared outside the block, so these still exist while the
        // client shuts down.
        o.log = [&](engine::LogLevel level, const std::string& m) {
            if (level == engine::LogLevel::Error) errors.push_back(m);
        };
        o.onProblem = [&](DocumentStore::Problem p, const std::string& m) { problems.emplace_back(p, m); };
        StoreClient client(std::move(o), queue);
        client.Add(CloudStoreManager::kCollection, ToDocumentFields(Record(-1)),
                   [&](const StoreClient::AddResult& r) { added = r; });
        auto end = std::chrono::steady_clock::now() + 5s;
        while (!added && std::chrono::steady_clock::now() < end) {
            queue.RunAll();
            std::this_thread::sleep_for(2ms);
        }
        ASSERT_TRUE(added);
        // The completion has to come in the failing case too; only its ok flag differs.
        EXPECT_EQ(added->ok, c.newRecordStored) << added->error;
        if (c.newRecordStored) {
            EXPECT_TRUE(server.WaitForRequests(1));
        }
        std::this_thread::sleep_for(300ms);  // time for anything else to go out
        queue.RunAll();
    }
    // Runs what the client may still have put into the queue while closing, before problems and
    // errors are counted.
    queue.RunAll();
    // For the damaged files this is 0 + 1 = 1, the new record alone; for the foreign file it is 0
    // + 0, so nothing may reach the server.
    EXPECT_EQ(static_cast<int>(server.requestCount()), c.uploadedFromFile + (c.newRecordStored ? 1 : 0));
    ASSERT_EQ(problems.size(), 1u) << "told once";
    EXPECT_EQ(problems[0].first, c.problem);
    EXPECT_FALSE(errors.empty()) << "logged as an error";

    std::vector<fs::path> aside;
    // The name contains a timestamp and is not known in advance, so the file is found by its
    // prefix.
    for (auto& entry : fs::directory_iterator(data))
        if (entry.path().filename().string().starts_with("documents-damaged-")) aside.push_back(entry.path());
    if (c.kept == Kept::AsideUnchanged) {
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(aside[0].extension(), ".sqlite");
        EXPECT_EQ(Bytes(aside[0]), before) << "kept as it was";
        EXPECT_NE(problems[0].second.find(aside[0].string()), std::string::npos) << "the log names it";
        DocumentStore fresh;
        ASSERT_TRUE(fresh.Open(file, DocumentStore::Mode::ReadOnly)) << fresh.error();
        EXPECT_EQ(fresh.List(CloudStoreManager::kCollection).value().size(), 1u) << "only the new record";
    } else {
        EXPECT_TRUE(aside.empty());
        EXPECT_EQ(Bytes(file), before) << "not changed, not renamed";
        EXPECT_FALSE(fs::exists(file.string() + "-wal"));
    }
}

// Uses the case name as the suffix of the test name, giving for instance
// Records/DamagedStore.WhatIsListedUploadedAndKept/TruncatedFile. Such names must be unique and
// consist of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Records, DamagedStore, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// GoogleTest finds this overload through the type's namespace and prints the name in messages,
// where it would otherwise dump the struct's bytes.
void PrintTo(const DamageCase& c, std::ostream* os) {
    *os << c.name;
}

// The format written before files carried an id is ours: it is recognised by its exact tables, brought up
// to date in place, and its records are listed and uploaded.
TEST(DamagedStore, TheEarlierUnstampedFormatKeepsWorking) {
    TempDir dir;
    const fs::path file = DocumentStore::DefaultFile(dir.path());
    WriteUnstamped(file);
    Listed listed = List(dir.path());
    EXPECT_EQ(listed.exitCode, 0);
    // These records have only the first player's faction; the listing shows the missing second one
    // as two dashes.
    EXPECT_NE(listed.text.find("SK vs --"), std::string::npos) << listed.text;
    EXPECT_NE(listed.text.find("ST vs --"), std::string::npos) << listed.text;

    LocalHttpServer server;
    engine::MainThreadQueue queue;
    {
        StoreClient::Options o;
        o.databaseFile = file;
        o.cloudBaseUrl = server.url() + kBase;
        StoreClient client(std::move(o), queue);
        // One request for each of the two waiting documents; the pause after it leaves time for an
        // unwanted third.
        ASSERT_TRUE(server.WaitForRequests(2));
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_EQ(server.requestCount(), 2u);
    DocumentStore store;
    ASSERT_TRUE(store.Open(file, DocumentStore::Mode::ReadOnly)) << store.error();
    auto docs = store.List(CloudStoreManager::kCollection).value();
    ASSERT_EQ(docs.size(), 2u);
    for (auto& d : docs) EXPECT_TRUE(d.uploaded) << d.id;
    store.Close();

    // Stamped now, and the documents it had were counted: one that loses a field is no longer read whole.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* s = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA application_id", -1, &s, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    // SQLite gives a file the application id 0 unless a program sets one, so any other value shows
    // that the client has stamped it.
    EXPECT_NE(sqlite3_column_int(s, 0), 0);
    sqlite3_finalize(s);
    sqlite3_close(db);
    // Deleting from fields leaves the row in documents, as the cascade works only in the other
    // direction. The document therefore still exists but lacks its one field.
    Sql(file, "DELETE FROM fields WHERE id = 'earlier0'");
    // Opening still succeeds; the loss is noticed when the document itself is read, and Get then
    // returns nothing instead of a partial document.
    ASSERT_TRUE(store.Open(file, DocumentStore::Mode::ReadOnly)) << store.error();
    EXPECT_FALSE(store.Get(CloudStoreManager::kCollection, "earlier0"));
    EXPECT_NE(store.error().find("only 0 of the 1 fields"), std::string::npos) << store.error();
}
}  // namespace

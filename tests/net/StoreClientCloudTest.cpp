/*
 * Tests a store client that saves documents in a local SQLite file and uploads them over HTTP.
 * CloudClient wraps it with short retry pauses, a captured log and the main-thread queue, while a
 * local server plays the cloud service and answers by path. A document goes from Add through the
 * file to a POST, and the outcome is written back to the file. The tests watch both ends: the
 * requests the server recorded, and the file read through a connection of its own. Add's callback
 * arrives through the queue, so waiting for it means pumping.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

#include "net/DocumentJson.h"
#include "net/DocumentStore.h"
#include "net/DocumentUploader.h"
#include "net/StoreClient.h"
#include "support/LocalHttpServer.h"
#include "support/TestApp.h"

namespace {
using namespace std::chrono_literals;

const std::string kBase = "/v1/projects/kardel/databases/(default)";
const std::string kPath = kBase + "/documents/gamesData";
// Holds the four kinds of value used here and an empty text. The order counts, since bodies are
// compared as whole strings, and so does the number of fields: five, of which a later test deletes
// one. The timestamp is in milliseconds since 1970, so 1797973803120 is written as
// 2026-12-22T21:10:03.120Z.
const StoreFields kFields = {
    {"date", StoreValue::Timestamp(1797973803120)}, {"player1_faction", StoreValue::Text("MO")},
    {"winning_faction", StoreValue::Text("")},      {"winner_player", StoreValue::Integer(1)},
    {"is_test", StoreValue::Boolean(false)},
};

// A client uploading to the local server, with the messages it logs and a way to wait for its state.
struct CloudClient {
    // The short pauses let several retries fit into a test. adjust runs last, so it can override
    // what is set here, and it has to run before the options are moved into the client. The log
    // callback keeps this, so a CloudClient must stay where it was built.
    CloudClient(const std::filesystem::path& file, const std::string& url, std::string token = {},
                const std::function<void(StoreClient::Options&)>& adjust = {}) {
        StoreClient::Options o;
        o.databaseFile = file;
        o.cloudBaseUrl = url;
        o.token = std::move(token);
        o.firstRetry = 30ms;
        o.maxRetry = 60ms;
        o.requestTimeoutMs = 2000;
        o.log = [this](engine::LogLevel, const std::string& m) { log.push_back(m); };
        if (adjust) adjust(o);
        client = std::make_unique<StoreClient>(std::move(o), queue);
    }
    bool Logged(const std::string& part) const {
        return std::any_of(log.begin(), log.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
    // Runs the main-thread queue until the condition holds (at most a few seconds).
    bool PumpUntil(const std::function<bool()>& done) {
        // The condition is tested before the queue runs, so one that already holds returns true
        // without running anything; otherwise the queue runs about every 2 ms until the deadline 5
        // s from the start.
        for (auto end = std::chrono::steady_clock::now() + 5s; !done(); std::this_thread::sleep_for(2ms)) {
            if (std::chrono::steady_clock::now() > end) return false;
            queue.RunAll();
        }
        return true;
    }
    std::string Add(const StoreFields& fields = kFields) {
        std::string id;
        client->Add("gamesData", fields, [&id](const StoreClient::AddResult& r) { id = r.id; });
        EXPECT_TRUE(PumpUntil([&] { return !id.empty(); }));
        return id;
    }

    // The queue and the log are declared before client and therefore destroyed after it, since the
    // client uses both.
    engine::MainThreadQueue queue;
    std::vector<std::string> log;
    std::unique_ptr<StoreClient> client;
};

std::string DocumentIdOf(const LocalHttpServer::Request& r) {
    auto it = r.params.find("documentId");
    return it == r.params.end() ? std::string() : it->second;
}

// Opens a fresh read-only connection on each call, so it sees what has been committed to the file
// and not what the client holds in memory. A file that cannot be opened and a Get without a result
// both give nullopt.
std::optional<StoredDocument> Read(const std::filesystem::path& file, const std::string& id) {
    DocumentStore reader;
    if (!reader.Open(file, DocumentStore::Mode::ReadOnly)) return std::nullopt;
    return reader.Get("gamesData", id);
}

bool IsUploaded(const std::filesystem::path& file, const std::string& id) {
    auto doc = Read(file, id);
    return doc && doc->uploaded;
}

// Runs SQL on a connection of its own, the way another program sharing the file would.
void Sql(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    // sqlite3_exec allocates the message, so it is printed first and then released with
    // sqlite3_free, which accepts null.
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

class CloudUpload : public testing::TestWithParam<std::string> {};

TEST_P(CloudUpload, PostsTheTypedFieldsWithBearerOnlyWhenATokenIsSet) {
    const std::string token = GetParam();
    LocalHttpServer server;
    TempDir dir;
    auto file = DocumentStore::DefaultFile(dir.path());
    CloudClient c(file, server.url() + kBase, token);
    std::string id = c.Add();
    ASSERT_TRUE(server.WaitForRequests(1));
    ASSERT_TRUE(c.PumpUntil([&] { return IsUploaded(file, id); }));

    auto r = server.requests().at(0);
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.path, kPath);
    EXPECT_EQ(DocumentIdOf(r), id) << "the client names the document";
    EXPECT_EQ(r.Header("Content-Type"), "application/json");
    EXPECT_EQ(r.body, DocumentJsonBody(kFields));
    // The check above would follow a change in DocumentJsonBody; this literal pins the format
    // itself, such as an integer sent as a string and an empty text kept as a field.
    EXPECT_EQ(
        r.body,
        R"({"fields":{"date":{"timestampValue":"2026-12-22T21:10:03.120Z"},"player1_faction":{"stringValue":"MO"},)"
        R"("winning_faction":{"stringValue":""},"winner_player":{"integerValue":"1"},"is_test":{"booleanValue":false}}})");
    if (token.empty())
        EXPECT_FALSE(r.HasHeader("Authorization"));
    else
        EXPECT_EQ(r.Header("Authorization"), "Bearer " + token);
    // Without a logged line the loop below would check nothing.
    ASSERT_TRUE(c.PumpUntil([&] { return !c.log.empty(); }));
    for (auto& line : c.log) EXPECT_EQ(line.find("s3cr3t"), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(StoreClient, CloudUpload, testing::Values("", "s3cr3t-token"),
                         [](const auto& info) { return info.param.empty() ? "NoToken" : "WithToken"; });

TEST(StoreClientCloud, ErrorStatusIsRetriedAndAConflictCountsAsUploaded) {
    LocalHttpServer server;
    server.Respond(kPath, 503, "busy");
    TempDir dir;
    auto file = DocumentStore::DefaultFile(dir.path());
    CloudClient c(file, server.url() + kBase);
    std::string id = c.Add();
    // Waiting on the server does not run the queue, so the retries have to come without the main
    // thread's help.
    ASSERT_TRUE(server.WaitForRequests(3)) << "retried";
    EXPECT_FALSE(IsUploaded(file, id));
    // The create got through on an earlier try and only its answer was lost.
    server.Respond(kPath, 409, R"({"error":{"status":"ALREADY_EXISTS"}})");
    ASSERT_TRUE(c.PumpUntil([&] { return IsUploaded(file, id); }));
    size_t count = server.requestCount();
    // More than three of the longest pauses (60 ms), so a further try would show up in the count.
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(server.requestCount(), count) << "nothing more is sent once it is there";
    for (auto& r : server.requests()) {
        EXPECT_EQ(DocumentIdOf(r), id) << "every try names the same document";
        EXPECT_EQ(r.body, DocumentJsonBody(kFields));
    }
}

TEST(StoreClientCloud, QueuedDocumentsGoOutAfterARestartExactlyOnce) {
    LocalHttpServer server;
    // Stopped before the first client exists, so its tries reach no server and the single request
    // counted at the end belongs to the second client.
    server.Stop();
    TempDir dir;
    auto file = DocumentStore::DefaultFile(dir.path());
    std::string id;
    {
        CloudClient offline(file, server.url() + kBase);
        id = offline.Add();
        ASSERT_TRUE(offline.PumpUntil([&] { return offline.log.size() >= 2; })) << "two failed tries";
    }
    EXPECT_FALSE(IsUploaded(file, id));
    server.Start();
    CloudClient online(file, server.url() + kBase);
    ASSERT_TRUE(online.PumpUntil([&] { return IsUploaded(file, id); }));
    std::this_thread::sleep_for(200ms);
    ASSERT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(server.requests()[0].body, DocumentJsonBody(kFields));
    EXPECT_EQ(DocumentIdOf(server.requests()[0]), id);
}

TEST(StoreClientCloud, ShutdownAbandonsAnUploadInFlightAndKeepsItQueued) {
    LocalHttpServer server;
    server.Respond(kPath, 200, "{}", 30s);
    TempDir dir;
    auto file = DocumentStore::DefaultFile(dir.path());
    auto started = std::chrono::steady_clock::now();
    std::string id;
    {
        CloudClient c(file, server.url() + kBase);
        id = c.Add();
        // Makes sure the destructor meets a request the server already holds; without this the
        // client might be gone before sending.
        ASSERT_TRUE(server.WaitForRequests(1));
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, 10s)
        << "the destructor does not wait for the answer";
    EXPECT_FALSE(IsUploaded(file, id));
}

TEST(StoreClientCloud, TextThatIsNotUtf8IsUploadedWithReplacementCharacters) {
    LocalHttpServer server;
    TempDir dir;
    auto file = DocumentStore::DefaultFile(dir.path());
    // E9 opens a three-byte UTF-8 sequence but a space follows, and FF is not valid anywhere in
    // UTF-8, so each of the two bytes becomes one U+FFFD in the upload.
    const StoreFields fields = {{"device", StoreValue::Text("Caf\xE9 \xFF")}, {"n", StoreValue::Integer(1)}};
    {
        DocumentStore earlier;  // left by an earlier run, which could not send it
        ASSERT_TRUE(earlier.Open(file));
        ASSERT_TRUE(earlier.Insert("gamesData", "earlierRunDocument00", fields, 1));
    }
    CloudClient c(file, server.url() + kBase);
    std::string id = c.Add(fields);
    ASSERT_TRUE(
        c.PumpUntil([&] { return IsUploaded(file, "earlierRunDocument00") && IsUploaded(file, id); }));
    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    for (auto& r : requests)
        EXPECT_EQ(r.body, R"({"fields":{"device":{"stringValue":")"
                          "Caf\uFFFD \uFFFD"
                          R"("},"n":{"integerValue":"1"}}})");
    EXPECT_EQ(Read(file, id)->fields, fields) << "the stored text keeps its bytes";
}

// Another connection refuses one of the client's updates, as a locked, read-only or full database would.
TEST(StoreClientCloud, AnUploadOutcomeThatCannotBeStoredWaitsForTheRetryPause) {
    struct Case {
        const char* refused;  // the column whose update fails
        int status;
    };
    // The first case cannot record a success, the second cannot record a failed try. Either way
    // the document stays pending and has to be sent again, but not at once.
    for (const Case& k : {Case{"uploaded", 200}, Case{"upload_attempts", 503}}) {
        SCOPED_TRACE(k.refused);
        LocalHttpServer server;
        server.Respond(kPath, k.status);
        TempDir dir;
        auto file = DocumentStore::DefaultFile(dir.path());
        // Opening the store once creates the documents table, which the trigger needs; the
        // temporary is destroyed at the end of the statement.
        ASSERT_TRUE(DocumentStore().Open(file));
        // BEFORE UPDATE OF fires just for updates that set this column, so inserting the new
        // document still works while storing the outcome fails with the given text.
        Sql(file, std::string("CREATE TRIGGER refuse BEFORE UPDATE OF ") + k.refused +
                      " ON documents BEGIN SELECT RAISE(ABORT, 'refused by the test'); END");
        CloudClient c(file, server.url() + kBase, {}, [](StoreClient::Options& o) {
            o.firstRetry = 200ms;
            o.maxRetry = 400ms;
        });
        std::string id = c.Add();
        ASSERT_TRUE(server.WaitForRequests(1));
        // Taken after the server has seen the first request, so the measured gap can be a little
        // under the 200 ms pause; 150 ms leaves room for that.
        auto first = std::chrono::steady_clock::now();
        ASSERT_TRUE(server.WaitForRequests(2));
        EXPECT_GE(std::chrono::steady_clock::now() - first, 150ms)
            << "the second try waits for the pause (200 ms)";
        std::this_thread::sleep_for(600ms);  // tries at 0, 0.2 and 0.6 s
        // The second try came at about 0.2 s, so the sleep ends near 0.8 s, by which time three
        // are expected; the bound of 4 allows one to spare.
        EXPECT_LE(server.requestCount(), 4u) << "the pause grows, there is no tight loop";
        ASSERT_TRUE(c.PumpUntil([&] { return c.Logged("refused by the test"); })) << "the store's error";

        Sql(file, "DROP TRIGGER refuse");
        server.Respond(kPath, 200);
        ASSERT_TRUE(c.PumpUntil([&] { return IsUploaded(file, id); }));
        for (auto& r : server.requests())
            EXPECT_EQ(DocumentIdOf(r), id) << "a re-send names the same document";
    }
}

TEST(StoreClientCloud, ARecordIsCommittedWhileAnUploadWaitsForItsAnswer) {
    LocalHttpServer server;
    server.Respond(kPath, 200, "{}", 30s);
    TempDir dir;
    auto file = DocumentStore::DefaultFile(dir.path());
    // The 60 s timeout and the 30 s answer are both longer than the 5 s that Add waits, so neither
    // can free the client in time; the upload has to be interrupted for the second Add to succeed.
    CloudClient c(file, server.url() + kBase, {},
                  [](StoreClient::Options& o) { o.requestTimeoutMs = 60000; });
    std::string first = c.Add();
    ASSERT_TRUE(server.WaitForRequests(1));
    server.Respond(kPath, 200);  // only the request in flight waits 30 s for its answer
    // Add gives up after 5 s unless the upload in flight gives way to the commit.
    std::string second = c.Add();
    ASSERT_FALSE(second.empty());
    EXPECT_TRUE(Read(file, second));

    ASSERT_TRUE(c.PumpUntil([&] { return IsUploaded(file, first) && IsUploaded(file, second); }));
    auto requests = server.requests();
    // The interrupted request counts too: first, first again, then second.
    ASSERT_GE(requests.size(), 3u);
    EXPECT_EQ(DocumentIdOf(requests[1]), first) << "the upload that gave way goes out again, oldest first";
    EXPECT_EQ(Read(file, first)->uploadAttempts, 0) << "giving way is not a failed upload";
    EXPECT_FALSE(c.Logged("failed"));
}

TEST(StoreClientCloud, PlainHttpOnlyToLoopback) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://store.example.com/v1/projects/p/databases/(default)", true},
        {"http://127.0.0.1:8080/v1/databases/(default)", true},
        {"http://127.1.2.3/x", true},
        {"http://localhost:9/x", true},
        {"http://[::1]:9/x", true},
        {"http://store.example.com/x", false},
        {"http://127.0.0.1.example.com/x", false},
        {"http://10.0.0.1/x", false},
        {"ftp://127.0.0.1/x", false},
        {"not a url", false},
    };
    // CheckBaseUrl returns an empty string for a URL it accepts and a non-empty one otherwise.
    for (const Case& c : cases) EXPECT_EQ(DocumentUploader::CheckBaseUrl(c.url).empty(), c.allowed) << c.url;

    LocalHttpServer server;
    TempDir dir;
    auto file = DocumentStore::DefaultFile(dir.path());
    CloudClient c(file, "http://store.example.com" + kBase);
    std::string id = c.Add();
    EXPECT_FALSE(id.empty()) << "kept on this device";
    EXPECT_FALSE(IsUploaded(file, id));
    ASSERT_FALSE(c.log.empty());
    EXPECT_NE(c.log[0].find("plain http"), std::string::npos) << c.log[0];
}
}  // namespace

namespace {
size_t RequestsFor(const LocalHttpServer& server, const std::string& id) {
    auto requests = server.requests();
    return static_cast<size_t>(
        std::count_if(requests.begin(), requests.end(), [&](auto& r) { return DocumentIdOf(r) == id; }));
}

// Documents left from an earlier run, oldest first.
void Leave(const std::filesystem::path& file,
           const std::vector<std::pair<std::string, std::string>>& collectionAndId) {
    DocumentStore earlier;
    ASSERT_TRUE(earlier.Open(file));
    std::int64_t created = 1;
    for (auto& [collection, id] : collectionAndId)
        ASSERT_TRUE(earlier.Insert(collection, id, kFields, created++));
}

// The service answers by path only, so the refused and the failing documents live in collections of their
// own.
TEST(StoreClientCloud, ARefusedDocumentIsKeptWithTheReasonAndNeitherItNorAFailingOneHoldsUpTheOthers) {
    LocalHttpServer server;
    server.Respond(
        kBase + "/documents/locked", 403,
        R"({"error":{"code":403,"message":"Missing or insufficient permissions.","status":"PERMISSION_DENIED"}})");
    server.Respond(kBase + "/documents/busy", 503, R"({"error":{"code":503,"status":"UNAVAILABLE"}})");
    TempDir dir;
    auto file = DocumentStore::DefaultFile(dir.path());
    // The two troubled documents are the oldest, so the good one gets out only if the client moves
    // past them.
    Leave(file, {{"locked", "refusedDocument00000"},
                 {"busy", "failingDocument00000"},
                 {"gamesData", "goodDocument00000000"}});
    {
        CloudClient c(file, server.url() + kBase);
        std::string later = c.Add();
        ASSERT_TRUE(
            c.PumpUntil([&] { return IsUploaded(file, "goodDocument00000000") && IsUploaded(file, later); }));
        ASSERT_TRUE(c.PumpUntil([&] { return RequestsFor(server, "failingDocument00000") >= 3; }))
            << "the failing one is retried after its own pauses";
        EXPECT_TRUE(c.Logged("The store refused locked/refusedDocument00000"));
    }
    EXPECT_EQ(RequestsFor(server, "refusedDocument00000"), 1u) << "a refusal is final";
    EXPECT_EQ(RequestsFor(server, "goodDocument00000000"), 1u);

    DocumentStore store;
    ASSERT_TRUE(store.Open(file));
    auto refused = store.Get("locked", "refusedDocument00000");
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->uploaded);
    EXPECT_EQ(refused->refusedReason, "HTTP 403 PERMISSION_DENIED: Missing or insufficient permissions.");
    auto failing = store.Get("busy", "failingDocument00000");
    EXPECT_TRUE(failing->refusedReason.empty()) << "a 503 is not a refusal";
    // The refused document has left the pending list together with the uploaded ones; the failing
    // one stays in it.
    EXPECT_EQ(store.PendingUploads().value(),
              (std::vector<std::pair<std::string, std::string>>{{"busy", "failingDocument00000"}}));
}

TEST(StoreClientCloud, OnlyAConflictThatSaysTheDocumentExistsCountsAsDelivered) {
    struct Case {
        const char* body;
        bool delivered;
    };
    const Case cases[] = {
        {R"({"error":{"code":409,"status":"ALREADY_EXISTS","message":"Document already exists"}})", true},
        {R"({"error":{"code":409,"status":"ABORTED","message":"Too much contention"}})", false},
        {"", false},
        {"<html>conflict</html>", false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.body);
        LocalHttpServer server;
        server.Respond(kPath, 409, k.body);
        TempDir dir;
        auto file = DocumentStore::DefaultFile(dir.path());
        CloudClient c(file, server.url() + kBase);
        std::string id = c.Add();
        if (k.delivered) {
            ASSERT_TRUE(c.PumpUntil([&] { return IsUploaded(file, id); }));
            continue;
        }
        // Three requests mean at least two retries, so this 409 was taken as a failure to be tried
        // again and not as delivery.
        ASSERT_TRUE(server.WaitForRequests(3)) << "tried again";
        EXPECT_FALSE(IsUploaded(file, id));
        server.Respond(kPath, 200);
        ASSERT_TRUE(c.PumpUntil([&] { return IsUploaded(file, id); }));
    }
}

TEST(StoreClientCloud, ADocumentWhoseFieldsCannotAllBeReadIsNeverSent) {
    LocalHttpServer server;
    TempDir dir;
    auto file = DocumentStore::DefaultFile(dir.path());
    Leave(file, {{"gamesData", "partlyLostDocument00"}, {"gamesData", "wholeDocument0000000"}});
    // Takes one of the five field rows away and leaves the document's own row, so the store can
    // tell that something is gone: it finds 4 where 5 were saved.
    Sql(file, "DELETE FROM fields WHERE id = 'partlyLostDocument00' AND position = 2");
    CloudClient c(file, server.url() + kBase);
    ASSERT_TRUE(c.PumpUntil([&] { return IsUploaded(file, "wholeDocument0000000"); }));
    ASSERT_TRUE(
        c.PumpUntil([&] { return c.Logged("only 4 of the 5 fields of gamesData/partlyLostDocument00"); }));
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(RequestsFor(server, "partlyLostDocument00"), 0u);
    EXPECT_FALSE(Read(file, "partlyLostDocument00")) << "nor handed out in part";
}

void WriteToken(const std::filesystem::path& file, const std::string& token) {
    auto temporary = file.string() + ".new";  // as a refresher would: a whole file or none
    // The stream is a temporary and closes at the end of this statement, so the text is written
    // out before the rename. The newline after the token has to be dropped by the reader, as the
    // headers checked below show.
    std::ofstream(temporary) << token << "\n";
    std::filesystem::rename(temporary, file);
}

TEST(StoreClientCloud, TheTokenFileIsReadBeforeEachTryAndAgainAfterA401) {
    LocalHttpServer server;
    TempDir dir;
    auto tokenFile = dir.path() / "token";
    WriteToken(tokenFile, "expired-token");
    // The 300 ms hold the 401 back long enough for the token file to be replaced before the client
    // reads it again.
    server.Respond(kPath, 401, R"({"error":{"code":401,"status":"UNAUTHENTICATED"}})", 300ms);
    auto file = DocumentStore::DefaultFile(dir.path());
    // A pause far longer than the test: only the re-read after the 401 lets the document go out.
    CloudClient c(file, server.url() + kBase, {}, [&](StoreClient::Options& o) {
        o.tokenFile = tokenFile;
        o.firstRetry = 60s;
        o.maxRetry = 60s;
    });
    std::string id = c.Add();
    ASSERT_TRUE(server.WaitForRequests(1));
    WriteToken(tokenFile, "fresh-token");  // the refresher replaces it while the answer is on its way
    server.Respond(kPath, 200);
    ASSERT_TRUE(c.PumpUntil([&] { return IsUploaded(file, id); }));
    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].Header("Authorization"), "Bearer expired-token");
    EXPECT_EQ(requests[1].Header("Authorization"), "Bearer fresh-token");
    EXPECT_EQ(requests[1].body, requests[0].body);
    for (auto& line : c.log) EXPECT_EQ(line.find("-token"), std::string::npos) << line;
}

TEST(StoreClientCloud, AnUnusableTokenIsNeverPutIntoAHeader) {
    LocalHttpServer server;
    TempDir dir;
    auto tokenFile = dir.path() / "token";
    // The line break in the middle would end the header early and turn the rest into a header of
    // its own.
    std::ofstream(tokenFile) << "abc\r\nX-Injected: 1\n";
    auto file = DocumentStore::DefaultFile(dir.path());
    {
        CloudClient fromFile(file, server.url() + kBase, {},
                             [&](StoreClient::Options& o) { o.tokenFile = tokenFile; });
        fromFile.Add();
        ASSERT_TRUE(fromFile.PumpUntil([&] { return fromFile.Logged("spaces or control characters"); }));
        // Has its own database file, so the two clients do not pick up each other's documents.
        // Here the bad token comes through the option instead of the file.
        CloudClient given(dir.path() / "other.sqlite", server.url() + kBase, "abc\r\nX-Injected: 1");
        given.Add();
        std::this_thread::sleep_for(200ms);
    }
    EXPECT_EQ(server.requestCount(), 0u);
}
}  // namespace

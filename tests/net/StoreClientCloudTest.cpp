#include <gtest/gtest.h>

#include <chrono>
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
const StoreFields kFields = {
    {"date", StoreValue::Timestamp(1797973803120)}, {"player1_faction", StoreValue::Text("MO")},
    {"winning_faction", StoreValue::Text("")},      {"winner_player", StoreValue::Integer(1)},
    {"is_test", StoreValue::Boolean(false)},
};

// A client uploading to the local server, with the messages it logs and a way to wait for its state.
struct CloudClient {
    CloudClient(const std::filesystem::path& file, const std::string& url, std::string token = {}) {
        StoreClient::Options o;
        o.databaseFile = file;
        o.cloudBaseUrl = url;
        o.token = std::move(token);
        o.firstRetry = 30ms;
        o.maxRetry = 60ms;
        o.requestTimeoutMs = 2000;
        o.log = [this](const std::string& m) { log.push_back(m); };
        client = std::make_unique<StoreClient>(std::move(o), queue);
    }
    // Runs the main-thread queue until the condition holds (at most a few seconds).
    bool PumpUntil(const std::function<bool()>& done) {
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

    engine::MainThreadQueue queue;
    std::vector<std::string> log;
    std::unique_ptr<StoreClient> client;
};

std::string DocumentIdOf(const LocalHttpServer::Request& r) {
    auto it = r.params.find("documentId");
    return it == r.params.end() ? std::string() : it->second;
}

bool IsUploaded(const std::filesystem::path& file, const std::string& id) {
    DocumentStore reader;
    if (!reader.Open(file, false)) return false;
    auto doc = reader.Get("gamesData", id);
    return doc && doc->uploaded;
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
    EXPECT_EQ(
        r.body,
        R"({"fields":{"date":{"timestampValue":"2026-12-22T21:10:03.120Z"},"player1_faction":{"stringValue":"MO"},)"
        R"("winning_faction":{"nullValue":null},"winner_player":{"integerValue":"1"},"is_test":{"booleanValue":false}}})");
    if (token.empty())
        EXPECT_FALSE(r.HasHeader("Authorization"));
    else
        EXPECT_EQ(r.Header("Authorization"), "Bearer " + token);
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
    ASSERT_TRUE(server.WaitForRequests(3)) << "retried";
    EXPECT_FALSE(IsUploaded(file, id));
    // The create got through on an earlier try and only its answer was lost.
    server.Respond(kPath, 409, R"({"error":{"status":"ALREADY_EXISTS"}})");
    ASSERT_TRUE(c.PumpUntil([&] { return IsUploaded(file, id); }));
    size_t count = server.requestCount();
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(server.requestCount(), count) << "nothing more is sent once it is there";
    for (auto& r : server.requests()) {
        EXPECT_EQ(DocumentIdOf(r), id) << "every try names the same document";
        EXPECT_EQ(r.body, DocumentJsonBody(kFields));
    }
}

TEST(StoreClientCloud, QueuedDocumentsGoOutAfterARestartExactlyOnce) {
    LocalHttpServer server;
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
        ASSERT_TRUE(server.WaitForRequests(1));
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, 10s)
        << "the destructor does not wait for the answer";
    EXPECT_FALSE(IsUploaded(file, id));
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

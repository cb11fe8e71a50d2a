/*
 * Submits a record while the cloud service is down and checks that it stays in the local store, is
 * tried again and arrives exactly once after the service comes up. The local completion must not
 * wait for the upload, so it is expected while the server is still stopped. The app's log and the
 * stored document's uploaded flag show how far the record has come.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "records/RecordsFixture.h"
#include "support/LocalHttpServer.h"

namespace {
using namespace std::chrono_literals;

TEST(CloudUpload, ServiceDownRecordStaysQueuedAndArrivesOnceWhenItAnswers) {
    LocalHttpServer server;
    server.Stop();
    AppConfig config;
    config.storeUrl = server.url() + "/v1/projects/kardel/databases/(default)";
    RecordsApp app(config, 30ms);
    GameData record;
    record.player1_faction = "ST";
    CloudStoreManager::instance->submitGame(record);

    ASSERT_TRUE(app.framesUntil([&] { return app.logged("Updated gamesData"); }));
    // Counts log lines containing "failed"; two of them mean that at least one retry has taken
    // place.
    auto failures = [&] {
        return std::count_if(app.platform.log.begin(), app.platform.log.end(),
                             [](auto& l) { return l.message.find("failed") != std::string::npos; });
    };
    ASSERT_TRUE(app.framesUntil([&] { return failures() >= 2; }));
    auto docs = app.storedRecords();
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_FALSE(docs[0].uploaded);

    server.Start();
    // The worker marks the record before it hands its log line to the main thread: wait for the line.
    ASSERT_TRUE(app.framesUntil([&] { return app.storedRecords().at(0).uploaded; }));
    EXPECT_TRUE(app.framesUntil([&] { return app.logged("Uploaded gamesData/" + docs[0].id); }));
    // Lets app time and real time pass well beyond the 30 ms retry delay, so a second delivery of
    // the same record would reach the server before the count.
    app.advance(0.3);
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(server.requests().at(0).path, "/v1/projects/kardel/databases/(default)/documents/gamesData");
    EXPECT_EQ(app.platform.CountLog("Updated gamesData"), 1u);
}
}  // namespace

/*
 * Runs StoreClient against real database files in temporary folders, with the test thread playing
 * the main thread. Answers to Add and List come back as callbacks in a MainThreadQueue, so none of
 * them runs until the test works off that queue, which PumpUntil does. What was committed is
 * checked through a second DocumentStore opened on the same file, or through List on the client
 * itself. The queue is declared before the client in each test, so it is destroyed after the
 * client that was given it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <set>
#include <thread>

#include "net/DocumentStore.h"
#include "net/StoreClient.h"
#include "support/TestApp.h"

namespace {
// Sets just the file and the log; the other options keep their defaults.
StoreClient::Options Local(std::filesystem::path file,
                           std::function<void(engine::LogLevel, const std::string&)> log = {}) {
    StoreClient::Options o;
    o.databaseFile = std::move(file);
    o.log = std::move(log);
    return o;
}

// Runs the main-thread queue until the condition holds or a few seconds have passed.
bool PumpUntil(engine::MainThreadQueue& queue, const std::function<bool()>& done) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
        // The loop head tests the condition before this line tests the time, so a condition met by
        // the last RunAll still counts, even when the deadline has passed meanwhile.
        if (std::chrono::steady_clock::now() > end) return false;
        queue.RunAll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

TEST(StoreClient, EachAddIsCommittedBeforeItsCompletionRunsOnTheMainThread) {
    TempDir dir;
    engine::MainThreadQueue queue;
    auto file = DocumentStore::DefaultFile(dir.path());
    StoreClient client(Local(file), queue);
    const auto mainThread = std::this_thread::get_id();

    std::set<std::string> ids;
    int completions = 0;
    auto onDone = [&](const StoreClient::AddResult& r) {
        // Counted before the assertions: a failed ASSERT_ returns from this lambda only, and the
        // wait for two completions would otherwise run into its time limit.
        ++completions;
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        ASSERT_TRUE(r.ok) << r.error;
        DocumentStore reader;  // a connection of its own sees only what was committed
        ASSERT_TRUE(reader.Open(file, DocumentStore::Mode::ReadOnly));
        auto doc = reader.Get("gamesData", r.id);
        ASSERT_TRUE(doc);
        EXPECT_EQ(doc->fields.size(), 1u);
        ids.insert(r.id);
    };
    client.Add("gamesData", {{"n", StoreValue::Integer(1)}}, onDone);
    client.Add("gamesData", {{"n", StoreValue::Integer(2)}}, onDone);
    ASSERT_TRUE(PumpUntil(queue, [&] { return completions == 2; }));
    EXPECT_EQ(ids.size(), 2u) << "two documents with different identifiers";
    for (auto& id : ids) EXPECT_EQ(id.size(), 20u);
}

// A read asked for right after adds answers with them, on the main thread, and leaves other collections out.
TEST(StoreClient, ListAnswersAfterTheAddsHandedOverBeforeIt) {
    TempDir dir;
    engine::MainThreadQueue queue;
    StoreClient client(Local(DocumentStore::DefaultFile(dir.path())), queue);
    const auto mainThread = std::this_thread::get_id();
    client.Add("gamesData", {{"n", StoreValue::Integer(1)}}, {});
    client.Add("other", {{"n", StoreValue::Integer(2)}}, {});
    client.Add("gamesData", {{"n", StoreValue::Integer(3)}}, {});
    std::optional<StoreClient::ListResult> answer;
    client.List("gamesData", [&](const StoreClient::ListResult& r) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        answer = r;
    });
    ASSERT_TRUE(PumpUntil(queue, [&] { return answer.has_value(); }));
    ASSERT_TRUE(answer->ok) << answer->error;
    // Three documents were added but only two to this collection; the one with the value 2 must
    // not appear.
    ASSERT_EQ(answer->documents.size(), 2u);
    EXPECT_EQ(answer->documents[0].fields.at(0).value, StoreValue::Integer(3)) << "newest first";
    EXPECT_EQ(answer->documents[1].fields.at(0).value, StoreValue::Integer(1));
}

TEST(StoreClient, ShutdownFinishesWhatWasHandedOver) {
    TempDir dir;
    auto file = DocumentStore::DefaultFile(dir.path());
    {
        // The queue is never run here. Leaving the block destroys the client first, so the 20
        // documents read below must have been written by the time its destructor returned.
        engine::MainThreadQueue queue;
        StoreClient client(Local(file), queue);
        for (int i = 0; i < 20; ++i) client.Add("gamesData", {{"n", StoreValue::Integer(i)}}, nullptr);
    }
    DocumentStore reader;
    ASSERT_TRUE(reader.Open(file, DocumentStore::Mode::ReadOnly));
    EXPECT_EQ(reader.List("gamesData").value().size(), 20u);
}

TEST(StoreClient, UnwritableDatabaseStillCompletesAndRecovers) {
    TempDir dir;
    std::filesystem::create_directories(dir.path() / "taken");
    engine::MainThreadQueue queue;
    // Declared before the client because the log callback refers to it and may be called as long
    // as the client lives.
    std::vector<std::string> log;
    // A folder where the database file should be: nothing can be stored.
    StoreClient client(
        Local(dir.path() / "taken", [&](engine::LogLevel, const std::string& m) { log.push_back(m); }),
        queue);
    std::optional<StoreClient::AddResult> result;
    client.Add("gamesData", {}, [&](const StoreClient::AddResult& r) { result = r; });
    ASSERT_TRUE(PumpUntil(queue, [&] { return result.has_value(); }));
    EXPECT_FALSE(result->ok);
    EXPECT_FALSE(log.empty());

    // Once the place is free, the next document is stored.
    std::filesystem::remove(dir.path() / "taken");
    // Without the reset the old failure would satisfy the wait at once. The client is the same one
    // as before, so it has to try the file again for the new document.
    result.reset();
    client.Add("gamesData", {}, [&](const StoreClient::AddResult& r) { result = r; });
    ASSERT_TRUE(PumpUntil(queue, [&] { return result.has_value(); }));
    EXPECT_TRUE(result->ok) << result->error;
}
}  // namespace

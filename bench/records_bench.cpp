// What handing a sent match record over costs the main thread, and how long until it is on disk.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>

#include "backend/null/NullPlatform.h"
#include "engine/Scene.h"
#include "net/DocumentStore.h"
#include "net/StoreClient.h"
#include "records/CloudStoreManager.h"

namespace {
struct TempFolder {
    TempFolder() {
        path = std::filesystem::temp_directory_path() / ("kardel-records-bench-" + std::to_string(getpid()));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

GameData SampleRecord() {
    GameData d;
    d.date = std::chrono::system_clock::now();
    d.app_version = "1.4.2";
    d.player1_faction = "MO";
    d.player2_faction = "SK";
    d.winning_faction = "MO";
    d.winner_player = 1;
    d.round1_player1_score = 54;
    d.round1_player2_score = 41;
    d.round2_player1_score = 38;
    d.round2_player2_score = 60;
    d.round3_player1_score = 71;
    d.round3_player2_score = 70;
    d.device_id = "Unsupported Platform";
    return d;
}

// submitGame as the send flow calls it, on the main thread; the commits happen on the store's thread.
void BM_SubmitGameOnMainThread(benchmark::State& state) {
    TempFolder dir;
    backend::NullPlatform platform(dir.path);
    {
        engine::Scene scene(platform);
        auto& cloud = scene.root().CreateChild("CloudStoreManager").AddComponent<CloudStoreManager>();
        scene.Advance(1.0 / 60);  // opens the store
        GameData record = SampleRecord();
        for (auto _ : state) cloud.submitGame(record);
    }  // the scene's end waits for every handed-over record to be committed
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SubmitGameOnMainThread)->Iterations(2000)->Unit(benchmark::kMicrosecond);

// From the hand-over until its completion is queued for the main thread: the document is committed.
void BM_TimeUntilCommitted(benchmark::State& state) {
    TempFolder dir;
    engine::MainThreadQueue queue;
    std::mutex mutex;
    std::condition_variable posted;
    bool done = false;
    queue.SetWakeup([&] {
        std::lock_guard lock(mutex);
        done = true;
        posted.notify_one();
    });
    StoreClient::Options options;
    options.databaseFile = DocumentStore::DefaultFile(dir.path);
    StoreClient client(std::move(options), queue);
    StoreFields fields = ToDocumentFields(SampleRecord());
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        client.Add("gamesData", fields, [](const StoreClient::AddResult&) {});
        {
            std::unique_lock lock(mutex);
            posted.wait(lock, [&] { return done; });
            done = false;
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        queue.RunAll();
    }
}
BENCHMARK(BM_TimeUntilCommitted)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);
}  // namespace

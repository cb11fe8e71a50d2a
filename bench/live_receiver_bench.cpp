// kardel-live's throughput on loopback: score PATCHes from 10 clients at once, each on its own keep-alive
// connection; 10 x 10,000 = 100,000 updates.
//
// Against a receiver in this process, or, with KARDEL_LIVE_PORT=PORT, against a kardel-live process already
// listening on 127.0.0.1:PORT (whose memory can then be read from /proc/PID/status after the run).
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "live_receiver/LiveServer.h"

namespace {

struct Receiver {
    std::unique_ptr<LiveServer> server;
    std::thread thread;
    int port = 0;

    Receiver() {
        if (const char* external = std::getenv("KARDEL_LIVE_PORT")) {
            port = std::atoi(external);
            return;
        }
        server = std::make_unique<LiveServer>();
        if (!server->Bind("127.0.0.1", 0)) return;
        port = server->port();
        thread = std::thread([this] { server->Run(); });
    }
    ~Receiver() {
        if (!server) return;
        server->Stop();
        if (thread.joinable()) thread.join();
    }
};

Receiver& SharedReceiver() {
    static Receiver receiver;
    return receiver;
}

void BM_ScorePatches(benchmark::State& state) {
    const int port = SharedReceiver().port;
    if (port <= 0) {
        state.SkipWithError("no receiver");
        return;
    }
    httplib::Client client("127.0.0.1", port);
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);  // as libcurl, the app's client, does
    std::int64_t i = state.thread_index() * 1000000;
    for (auto _ : state) {
        const std::string body = "{\"scoreA\":" + std::to_string(i % 500) +
                                 ",\"scoreB\":" + std::to_string(state.thread_index()) + "}";
        auto r = client.Patch("/api/kardelka/score", body, "application/json");
        if (!r || r->status != 200) {
            state.SkipWithError("a PATCH was not taken");
            break;
        }
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ScorePatches)->Threads(10)->Iterations(10000)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace

// What live-score posts in flight add to a frame, and what starting one costs the main thread.
//
// The service is a loopback socket that accepts connections but never answers, so the first post stays in
// flight for the whole measurement and the newest of the later ones waits behind it.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <string>

#include "backend/null/NullPlatform.h"
#include "board_variant/live_score/BRAXO_API.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "net/HttpClient.h"

namespace {

class SilentService {
  public:
    SilentService() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&addr), len) != 0 || listen(fd_, 128) != 0 ||
            getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
            throw std::runtime_error("no loopback socket");
        port_ = ntohs(addr.sin_port);
    }
    ~SilentService() { close(fd_); }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

  private:
    int fd_ = -1;
    int port_ = 0;
};

struct LiveScoreScene {
    backend::NullPlatform platform;
    engine::Scene scene{platform};
    BRAXO_API& api;

    explicit LiveScoreScene(const std::string& service)
        : api(scene.root().CreateChild("BRAXO_API").AddComponent<BRAXO_API>()) {
        api.SetServiceUrl(service);
        api.timeout = std::chrono::minutes(10);
        scene.Advance(1.0 / 60);
    }
};

void BM_FrameNothingInFlight(benchmark::State& state) {
    SilentService service;
    LiveScoreScene s(service.url());
    HttpClient::ForScene(s.scene);
    for (auto _ : state) s.scene.Advance(1.0 / 60);
}
BENCHMARK(BM_FrameNothingInFlight);

// After 1 or 100 recounts: one post in flight, and for 100 the newest total waiting behind it.
void BM_FrameAfterPosts(benchmark::State& state) {
    SilentService service;
    LiveScoreScene s(service.url());
    for (int i = 0; i < state.range(0); ++i) s.api.PostScore(i, 2 * i);
    for (int i = 0; i < 10; ++i) s.scene.Advance(1.0 / 60);  // connection made, request sent
    for (auto _ : state) s.scene.Advance(1.0 / 60);
    if (HttpClient::ForScene(s.scene).inFlight() != 1 || s.api.waiting() != (state.range(0) > 1 ? 1u : 0u))
        state.SkipWithError("a post ended during the measurement");
}
BENCHMARK(BM_FrameAfterPosts)->Arg(1)->Arg(100);

// Building the body, preparing the transfer and running the routine's first step; then stopping it.
void BM_StartAndStopPost(benchmark::State& state) {
    SilentService service;
    LiveScoreScene s(service.url());
    for (auto _ : state) {
        s.api.PostScore(12, 7);
        s.api.object().StopAllRoutines();
    }
}
BENCHMARK(BM_StartAndStopPost);

}  // namespace

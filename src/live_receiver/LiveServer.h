#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <string>

#include "live_receiver/LiveMatch.h"

namespace httplib {
class Server;
}

// The receiver's HTTP side: the live-score API (PATCH), the overlay page (GET /), the state (GET /state)
// and the event stream (GET /events), all on one match.
//
// What a client can cost is bounded: a fixed pool of worker threads with a short queue (the listener waits
// for room, so further connections wait in the system's backlog), a small request body, read and
// keep-alive time-outs, and a fixed number of event streams.
class LiveServer {
  public:
    struct Limits {
        size_t workers = 24;
        size_t queued = 64;
        size_t eventStreams = 16;  // each holds a worker while open
        size_t bodyBytes = 1024;
        std::chrono::seconds readTimeout{5};
        std::chrono::seconds keepAlive{2};   // an idle connection also holds up stopping this long
        std::chrono::seconds heartbeat{15};  // a comment on an idle event stream, so a gone client is noticed
    };

    explicit LiveServer(Limits limits);
    LiveServer() : LiveServer(Limits{}) {}
    ~LiveServer();
    LiveServer(const LiveServer&) = delete;
    LiveServer& operator=(const LiveServer&) = delete;

    // Binds host:port (port 0: one the system picks); false when it cannot. Then Run() serves until Stop().
    bool Bind(const std::string& host, int port);
    int port() const { return port_; }
    void Run();
    // From any thread: ends the event streams and makes Run() return.
    void Stop();

    // For tests: each PATCH waits this long before it is applied and answered.
    std::chrono::milliseconds replyDelay{0};

    LiveMatch& match() { return match_; }

  private:
    void Routes();

    Limits limits_;
    LiveMatch match_;
    std::unique_ptr<httplib::Server> server_;
    std::atomic<size_t> streams_{0};
    std::atomic<bool> entered_{false}, finished_{false}, stopRequested_{false};
    int port_ = 0;
};

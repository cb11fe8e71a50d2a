#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}
class TestApp;

// A real HTTP server on 127.0.0.1 for tests, on a port the system picks, serving on its own thread. It
// records every request it receives and answers each path as configured (default: 200 with an empty body).
//
//   LocalHttpServer server;                              // listening once the constructor returns
//   server.Respond("/api/x", 404, "missing");            // or with a delay: Respond(path, 200, "ok", 2s)
//   std::string url = server.url() + "/api/x";            // "http://127.0.0.1:PORT/api/x"
//   ASSERT_TRUE(server.WaitForRequests(1));               // blocks up to the time-out (default 5 s)
//   auto r = server.requests()[0];  r.method, r.path, r.Header("Content-Type"), r.body
//   server.Stop();  ...  server.Start();                  // down (connections refused), then up again
//
// LocalHttpServer(LocalHttpServer::Scheme::Https) serves TLS with a fresh self-signed certificate (made by
// the openssl tool), which no verifying client trusts.
//
// All accessors are thread-safe. A delayed answer is cut short when the server stops. Declare the server
// before the TestApp that talks to it: the app's keep-alive connections then close first, and stopping the
// server does not wait up to a second for them.
class LocalHttpServer {
  public:
    struct Request {
        std::string method;
        std::string path;                                // without the query
        std::multimap<std::string, std::string> params;  // the query's parameters, decoded
        std::multimap<std::string, std::string> headers;
        std::string body;
        size_t order = 0;  // arrival order, from 0

        // The first value of a header (names compare case-insensitively), empty when absent.
        std::string Header(const std::string& name) const;
        bool HasHeader(const std::string& name) const;
    };

    enum class Scheme { Http, Https };

    explicit LocalHttpServer(Scheme scheme = Scheme::Http);  // starts at once
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    int port() const { return port_; }
    std::string url() const {
        return (scheme_ == Scheme::Https ? "https" : "http") + std::string("://127.0.0.1:") +
               std::to_string(port_);
    }

    void Respond(const std::string& path, int status, std::string body = {},
                 std::chrono::milliseconds delay = std::chrono::milliseconds(0));
    // Answers path with `size` bytes of filler made while they are sent, so a huge answer costs the server no
    // memory; bodyBytesSent() counts what went out before the client hung up.
    void RespondLarge(const std::string& path, int status, std::uint64_t size);
    std::uint64_t bodyBytesSent() const { return bodyBytesSent_; }

    std::vector<Request> requests() const;
    size_t requestCount() const;
    bool WaitForRequests(size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;
    void ClearRequests();

    // Stop refuses connections (the port stays reserved for this server); Start listens on it again. Both are
    // no-ops when already so.
    void Stop();
    void Start();
    bool running() const;

  private:
    struct Answer {
        int status = 200;
        std::string body;
        std::chrono::milliseconds delay{0};
        std::uint64_t largeSize = 0;
    };
    void Listen(int port);
    void Shutdown();
    void ReleasePort();

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::vector<Request> requests_;
    std::map<std::string, Answer> answers_;
    bool stopping_ = false;
    std::atomic<std::uint64_t> bodyBytesSent_{0};

    Scheme scheme_;
    std::filesystem::path certDir_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    int reserved_ = -1;  // while stopped: the port, bound and not listening
};

// Runs frames of the app (one per millisecond of real time, so the network can make progress) until done()
// holds or the time-out passes; returns done()'s last answer.
bool FramesUntil(TestApp& app, const std::function<bool()>& done,
                 std::chrono::milliseconds timeout = std::chrono::seconds(5));

#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

// An HTTP server on 127.0.0.1 that misbehaves on purpose, written on bare sockets so that it can do what a
// well-behaved server library will not: answer garbage, reset the connection in the middle of an answer,
// never answer, or stream an endless body. Every answer closes its connection.
//
// Healthy, it is a document store that keeps each document id once: the first upload of an id is answered
// 200, a repeat 409 ALREADY_EXISTS, as the real store does.
class FaultServer {
  public:
    enum class Mode {
        Down,     // connections refused: bound, not listening
        Healthy,  // the store above
        Status,   // `status` with `body`
        Slow,     // reads the request and never answers (until the mode changes or the server stops)
        Garbage,  // bytes that are not HTTP, then the connection closed
        Reset,    // the head of a 200 answer, then a reset
        Huge,     // a 503 with an endless body, until the client hangs up
    };
    struct Fault {
        Fault(Mode m = Mode::Healthy, int s = 200, std::string b = {})
            : mode(m), status(s), body(std::move(b)) {}
        Mode mode;
        int status;
        std::string body;
    };
    struct Request {
        std::string method, target, body, authorization;
        std::string documentId;  // from ?documentId=
        int answered = 0;        // the status sent, 0 for none
    };

    FaultServer();  // bound and down
    ~FaultServer();
    FaultServer(const FaultServer&) = delete;
    FaultServer& operator=(const FaultServer&) = delete;

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    void Set(Fault fault);  // from then on; held slow connections are closed

    std::vector<Request> requests() const;
    // Ids the healthy store took, each once.
    std::set<std::string> stored() const;
    std::uint64_t hugeBytesSent() const { return hugeBytes_; }

  private:
    void Accept();
    void Serve(int fd);

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<std::uint64_t> generation_{0};  // bumped by Set: a held slow connection lets go
    std::atomic<std::uint64_t> hugeBytes_{0};
    mutable std::mutex mutex_;
    Fault fault_{Mode::Down};
    bool listening_ = false;
    std::vector<Request> requests_;
    std::set<std::string> stored_;
    std::thread acceptor_;
    std::vector<std::thread> workers_;
};

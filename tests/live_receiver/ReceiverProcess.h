#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// A real kardel-live process (from KARDEL_LIVE_BINARY) on 127.0.0.1, stopped with SIGTERM when destroyed.
class ReceiverProcess {
  public:
    // port 0: a free one, which the process names when it starts.
    explicit ReceiverProcess(int port = 0, std::vector<std::string> extraArgs = {});
    ~ReceiverProcess();
    ReceiverProcess(const ReceiverProcess&) = delete;
    ReceiverProcess& operator=(const ReceiverProcess&) = delete;

    bool started() const { return port_ > 0; }
    int port() const { return port_; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    // SIGTERM and wait; the exit code, or -1 when it did not end by itself within a few seconds.
    int Stop();

  private:
    pid_t pid_ = -1;
    int port_ = 0;
};

// The receiver under test; empty when KARDEL_LIVE_BINARY is not set.
std::string ReceiverBinary();

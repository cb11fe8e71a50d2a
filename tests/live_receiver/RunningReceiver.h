#pragma once

#include <httplib.h>

#include <thread>

#include "live_receiver/LiveServer.h"

// A receiver in this process on a free port of 127.0.0.1, serving on its own thread until destroyed.
class RunningReceiver {
  public:
    explicit RunningReceiver(LiveServer::Limits limits = {}) : server(limits) {
        bound = server.Bind("127.0.0.1", 0);
        if (bound) thread_ = std::thread([this] { server.Run(); });
    }
    ~RunningReceiver() {
        server.Stop();
        if (thread_.joinable()) thread_.join();
    }

    httplib::Client Client() const {
        httplib::Client client("127.0.0.1", server.port());
        client.set_read_timeout(5, 0);
        client.set_connection_timeout(2, 0);
        return client;
    }

    LiveServer server;
    bool bound = false;

  private:
    std::thread thread_;
};

/*
 * Wires the HTTP routes to one LiveMatch and controls the server's life. Bind must succeed before
 * Run, which blocks while the listener hands connections to BoundedPool. A PATCH changes the
 * match, which wakes the workers waiting inside open /events streams, and each then writes the new
 * state. Stop closes the match first and the listener second, so those workers can leave before
 * the pool joins them.
 */
#include "live_receiver/LiveServer.h"

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "live_receiver/LiveApi.h"
#include "live_receiver/OverlayPage.h"

namespace {

// cpp-httplib's own pool queues without end; this one makes the listener wait for room instead.
class BoundedPool : public httplib::TaskQueue {
  public:
    BoundedPool(size_t workers, size_t queued) : queued_(queued) {
        // The threads start in the constructor body, when the members they use already exist.
        for (size_t i = 0; i < workers; ++i) threads_.emplace_back([this] { Work(); });
    }
    ~BoundedPool() override { shutdown(); }

    void enqueue(std::function<void()> job) override {
        std::unique_lock lock(mutex_);
        room_.wait(lock, [&] { return jobs_.size() < queued_ || closing_; });
        if (closing_) {
            // The job may run for long, and workers need the mutex to empty the queue, so it is
            // released first.
            lock.unlock();
            job();  // the connection is served and closed rather than leaked
            return;
        }
        jobs_.push_back(std::move(job));
        work_.notify_one();
    }

    void shutdown() override {
        {
            std::lock_guard lock(mutex_);
            // A second call, such as the destructor's after an explicit shutdown, finds no threads
            // left and returns.
            if (closing_ && threads_.empty()) return;
            closing_ = true;
        }
        work_.notify_all();
        room_.notify_all();
        // Joined without the mutex held, since each worker must take it to see closing_.
        for (auto& t : threads_) t.join();
        threads_.clear();
    }

  private:
    void Work() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex_);
                work_.wait(lock, [&] { return !jobs_.empty() || closing_; });
                // Only an empty queue ends the worker, so jobs queued before closing still run.
                if (jobs_.empty()) return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            // Taking a job freed one place, so one blocked enqueue can go on, even before this job
            // is done.
            room_.notify_one();
            job();
        }
    }

    const size_t queued_;
    std::mutex mutex_;
    std::condition_variable work_, room_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    bool closing_ = false;
};

void Json(httplib::Response& res, int status, const std::string& body) {
    res.status = status;
    res.set_header("Cache-Control", "no-store");
    res.set_content(body, "application/json");
}

std::string Param(const httplib::Request& req, const char* name) {
    return req.has_param(name) ? req.get_param_value(name) : std::string();
}

}  // namespace

LiveServer::LiveServer(Limits limits) : limits_(limits), server_(std::make_unique<httplib::Server>()) {
    const Limits l = limits_;
    // The server takes ownership of the pool returned here.
    server_->new_task_queue = [l] { return new BoundedPool(l.workers, l.queued); };
    server_->set_payload_max_length(l.bodyBytes);
    server_->set_read_timeout(l.readTimeout);
    server_->set_keep_alive_timeout(l.keepAlive.count());
    server_->set_keep_alive_max_count(1000);
    // An event is written in pieces (chunk size, data, end): without this each waits for the last ACK.
    server_->set_tcp_nodelay(true);
    Routes();
}

LiveServer::~LiveServer() {
    Stop();
}

bool LiveServer::Bind(const std::string& host, int port) {
    // The picked port is stored in port_, where port() can read it after binding.
    if (port == 0) {
        port_ = server_->bind_to_any_port(host);
        return port_ > 0;
    }
    if (!server_->bind_to_port(host, port)) return false;
    port_ = port;
    return true;
}

void LiveServer::Run() {
    // Set before stopRequested_ is read, while Stop() writes and reads the two in the opposite
    // order. Whichever way they interleave, either Run() sees the request or Stop() sees that
    // Run() was entered.
    entered_ = true;
    if (!stopRequested_) server_->listen_after_bind();
    finished_ = true;
}

void LiveServer::Stop() {
    stopRequested_ = true;
    // Without this a worker waiting on an idle stream could sleep until its heartbeat, 15 s by
    // default, and hold up the pool's join.
    match_.Close();
    if (!entered_) return;
    // The server can only be stopped once it listens; Run() may be just about to.
    while (!finished_ && !server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    server_->stop();
}

void LiveServer::Routes() {
    httplib::Server& s = *server_;
    const char* apiPaths[] = {kLiveScorePath, kLiveNewRoundPath, kLiveNewMatchPath};
    const char* pagePaths[] = {"/", "/state", "/events"};

    for (const char* path : apiPaths) {
        s.Patch(path, [this](const httplib::Request& req, httplib::Response& res) {
            if (replyDelay.count() > 0) std::this_thread::sleep_for(replyDelay);
            LiveAnswer answer = HandleLivePatch(match_, req.path, req.body);
            Json(res, answer.status, answer.body);
        });
        // Without these routes a wrong method on a known path would get 404 instead of 405.
        auto onlyPatch = [](const httplib::Request&, httplib::Response& res) {
            res.set_header("Allow", "PATCH");
            Json(res, 405, LiveErrorJson("this path takes PATCH only"));
        };
        s.Get(path, onlyPatch).Post(path, onlyPatch).Put(path, onlyPatch).Delete(path, onlyPatch);
    }
    for (const char* path : pagePaths) {
        auto onlyGet = [](const httplib::Request&, httplib::Response& res) {
            res.set_header("Allow", "GET");
            Json(res, 405, LiveErrorJson("this path takes GET only"));
        };
        s.Patch(path, onlyGet).Post(path, onlyGet).Put(path, onlyGet).Delete(path, onlyGet);
    }

    s.Get("/", [](const httplib::Request& req, httplib::Response& res) {
        res.set_header("Cache-Control", "no-store");
        res.set_content(OverlayPage(Param(req, "p1"), Param(req, "p2")), "text/html; charset=utf-8");
    });
    s.Get("/state",
          [this](const httplib::Request&, httplib::Response& res) { Json(res, 200, match_.StateJson()); });
    s.Get("/events", [this](const httplib::Request&, httplib::Response& res) {
        // fetch_add gives the count before this stream: with a limit of 16, the 17th reads 16,
        // gives its place back and is refused. With 24 workers, that leaves 8 for other requests.
        if (streams_.fetch_add(1) >= limits_.eventStreams) {
            streams_.fetch_sub(1);
            Json(res, 503, LiveErrorJson("too many event streams are open"));
            return;
        }
        res.set_header("Cache-Control", "no-store");
        // Each call writes one event: the state as it is first, then every change, or a heartbeat comment.
        auto seen = std::make_shared<std::optional<std::uint64_t>>();
        res.set_chunked_content_provider(
            "text/event-stream",
            [this, seen](size_t, httplib::DataSink& sink) {
                std::optional<LiveMatch::Snapshot> next;
                if (!*seen) {
                    next = match_.Current();
                } else {
                    next = match_.WaitForChange(**seen, limits_.heartbeat);
                    // WaitForChange gives nothing both on time-out and on closing; this tells them
                    // apart. Returning false ends the stream.
                    if (match_.closed()) return false;
                }
                std::string event;
                if (next) {
                    // The first event also tells the browser to reconnect 1000 ms after a lost
                    // connection. The blank line ends the event.
                    event = (*seen ? "" : "retry: 1000\n") + std::string("data: ") + next->json + "\n\n";
                    *seen = next->version;
                } else {
                    // A line starting with a colon is a comment that EventSource ignores, but
                    // writing it shows whether the client is still there.
                    event = ": still here\n\n";
                }
                return sink.is_writable() && sink.write(event.data(), event.size());
            },
            [this](bool) { streams_.fetch_sub(1); });
    });

    s.set_error_handler([](const httplib::Request&, httplib::Response& res) {
        // Answers that already carry a body, such as the 405 ones, are kept; only bare statuses
        // from the server get JSON here.
        if (!res.body.empty()) return;
        if (res.status == 413)
            Json(res, 413, LiveErrorJson("the body is too large"));
        else if (res.status == 404)
            Json(res, 404, LiveErrorJson("no such path"));
        else
            Json(res, res.status, LiveErrorJson("the request was refused"));
    });
    s.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
        Json(res, 500, LiveErrorJson("the receiver failed on this request"));
    });
}

/*
 * Runs a real HTTP or HTTPS server on the loopback address, records what it is sent and replies
 * from a table of answers keyed by path. Requests are handled on httplib's threads while the test
 * calls in from its own, so mutex_ guards the request list, the answers and the stopping flag. The
 * condition variable changed_ serves two kinds of waiter: a test waiting for requests, and a
 * delayed answer that must break off on shutdown. Stop and Start simulate an outage on an
 * unchanged port.
 */
#include "support/LocalHttpServer.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include "support/TestApp.h"

// Header names match regardless of case, and the first match wins. A missing header and an empty
// one both give an empty text; HasHeader tells them apart.
std::string LocalHttpServer::Request::Header(const std::string& name) const {
    for (const auto& [key, value] : headers)
        if (strcasecmp(key.c_str(), name.c_str()) == 0) return value;
    return {};
}

bool LocalHttpServer::Request::HasHeader(const std::string& name) const {
    for (const auto& entry : headers)
        if (strcasecmp(entry.first.c_str(), name.c_str()) == 0) return true;
    return false;
}

LocalHttpServer::LocalHttpServer(Scheme scheme) : scheme_(scheme) {
    if (scheme_ == Scheme::Https) {
        // Process id and object address keep the folders of servers running at the same time
        // apart. The files stay until destruction, because Start reads them again.
        certDir_ =
            std::filesystem::temp_directory_path() / ("kardel-tls-" + std::to_string(getpid()) + "-" +
                                                      std::to_string(reinterpret_cast<uintptr_t>(this)));
        std::filesystem::create_directories(certDir_);
        // The certificate names the IP address itself, as clients connect by address and check it
        // against that entry.
        const std::string command =
            "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1"
            " -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout '" +
            (certDir_ / "key.pem").string() + "' -out '" + (certDir_ / "cert.pem").string() +
            "' >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0)
            throw std::runtime_error("LocalHttpServer: openssl could not make a certificate");
    }
    Listen(0);
}

LocalHttpServer::~LocalHttpServer() {
    Shutdown();
    ReleasePort();
    if (!certDir_.empty()) {
        // With an error code remove_all reports a failure instead of throwing, which a destructor
        // must not do.
        std::error_code ec;
        std::filesystem::remove_all(certDir_, ec);
    }
}

// Port 0 takes any free port; another number must be free or this throws. The server is kept in a
// local until it is bound, so a failure leaves server_ empty and running() false.
void LocalHttpServer::Listen(int port) {
    std::unique_ptr<httplib::Server> server;
    if (scheme_ == Scheme::Https)
        server = std::make_unique<httplib::SSLServer>((certDir_ / "cert.pem").c_str(),
                                                      (certDir_ / "key.pem").c_str());
    else
        server = std::make_unique<httplib::Server>();
    if (!server->is_valid()) throw std::runtime_error("LocalHttpServer: cannot set up the server");
    server->set_tcp_nodelay(true);
    server->set_keep_alive_timeout(1);
    auto handle = [this](const httplib::Request& in, httplib::Response& out) {
        Answer answer;
        {
            // The answer is copied under the lock and sent after it is released, so a later
            // Respond cannot alter a reply under way, and a slow client does not block the test.
            std::unique_lock lock(mutex_);
            Request r;
            r.method = in.method;
            r.path = in.path;
            r.params.insert(in.params.begin(), in.params.end());
            r.headers.insert(in.headers.begin(), in.headers.end());
            r.body = in.body;
            // Taken before the push, so the first request is 0; numbering starts again after
            // ClearRequests.
            r.order = requests_.size();
            requests_.push_back(std::move(r));
            if (auto it = answers_.find(in.path); it != answers_.end()) answer = it->second;
            changed_.notify_all();
            // The wait gives up the lock, so other requests go on meanwhile. Shutdown sets
            // stopping_ and ends the delay early.
            if (answer.delay.count() > 0) changed_.wait_for(lock, answer.delay, [this] { return stopping_; });
        }
        out.status = answer.status;
        if (answer.largeSize == 0) {
            out.set_content(answer.body, "text/plain");
            return;
        }
        // httplib calls this repeatedly with the length still to send. A body of 150000 bytes goes
        // out as 65536, 65536 and 18928, so it is never held in memory whole. Bytes are counted
        // after a successful write, and a failed one ends the transfer.
        out.set_content_provider(answer.largeSize, "text/plain",
                                 [this](size_t offset, size_t length, httplib::DataSink& sink) {
                                     static const std::string filler(64 * 1024, 'x');
                                     (void)offset;
                                     size_t n = std::min(length, filler.size());
                                     if (!sink.write(filler.data(), n)) return false;
                                     bodyBytesSent_ += n;
                                     return true;
                                 });
    };
    const std::string any = ".*";
    server->Get(any, handle);
    server->Post(any, handle);
    server->Put(any, handle);
    server->Patch(any, handle);
    server->Delete(any, handle);
    server->Options(any, handle);

    if (port == 0) {
        port = server->bind_to_any_port("127.0.0.1");
        if (port < 0) throw std::runtime_error("LocalHttpServer: no free port on 127.0.0.1");
    } else if (!server->bind_to_port("127.0.0.1", port)) {
        throw std::runtime_error("LocalHttpServer: port " + std::to_string(port) + " is taken");
    }
    port_ = port;
    {
        std::lock_guard lock(mutex_);
        // Still true after an earlier Stop; left so, every delayed answer would be sent at once.
        stopping_ = false;
    }
    httplib::Server* raw = server.get();
    server_ = std::move(server);
    // The thread uses the raw pointer rather than server_; Shutdown joins it before freeing the
    // server, which keeps the pointer valid.
    thread_ = std::thread([raw] { raw->listen_after_bind(); });
    // stop() only works once the accept loop runs; the port already queues connections before that.
    for (int i = 0; i < 5000 && !raw->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Replaces an earlier answer for the path and applies to requests handled from now on. The query
// is not part of the path.
void LocalHttpServer::Respond(const std::string& path, int status, std::string body,
                              std::chrono::milliseconds delay) {
    std::lock_guard lock(mutex_);
    answers_[path] = Answer{status, std::move(body), delay};
}

// A size of 0 is sent as an ordinary empty body.
void LocalHttpServer::RespondLarge(const std::string& path, int status, std::uint64_t size) {
    std::lock_guard lock(mutex_);
    answers_[path] = Answer{status, {}, std::chrono::milliseconds(0), size};
}

// Returns a copy, so the caller can read it while more requests come in.
std::vector<LocalHttpServer::Request> LocalHttpServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

size_t LocalHttpServer::requestCount() const {
    std::lock_guard lock(mutex_);
    return requests_.size();
}

// Counts all requests since the last ClearRequests, including those that arrived before the call.
// False means the timeout passed first.
bool LocalHttpServer::WaitForRequests(size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return requests_.size() >= count; });
}

void LocalHttpServer::ClearRequests() {
    std::lock_guard lock(mutex_);
    requests_.clear();
}

// Delayed handlers are woken first, or the join would last as long as their delay. The lock is
// released before joining because a waking handler has to take it again.
void LocalHttpServer::Shutdown() {
    if (!server_) return;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        changed_.notify_all();
    }
    server_->stop();
    if (thread_.joinable()) thread_.join();
    server_.reset();
}

void LocalHttpServer::Stop() {
    if (!server_) return;
    Shutdown();
    // Keep the port bound but not listening: connections are refused, and no other socket of a test running
    // in parallel can take the port before Start.
    reserved_ = socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    // Lets the bind succeed while old connections of the stopped server linger on the port.
    setsockopt(reserved_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port_));
    // When the port cannot be reserved, the socket is closed and Stop still succeeds; Start then
    // tries the port without a reservation.
    if (reserved_ >= 0 && bind(reserved_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0)
        ReleasePort();
}

void LocalHttpServer::ReleasePort() {
    if (reserved_ >= 0) close(reserved_);
    // Marks that nothing is held, so a second call does nothing.
    reserved_ = -1;
}

void LocalHttpServer::Start() {
    if (server_) return;
    // The reservation has to end before Listen binds the same port again.
    ReleasePort();
    Listen(port_);
}

bool LocalHttpServer::running() const {
    return server_ != nullptr;
}

// The condition is tested before the first frame and after each one, so it can hold without any
// frame being run, and success in the last frame counts even past the deadline. The short sleep
// gives the server's threads time to work between frames.
bool FramesUntil(TestApp& app, const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        app.frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

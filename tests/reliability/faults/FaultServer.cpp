/*
 * Accepts connections on one thread and serves each on a thread of its own, which reads a request,
 * records it and answers as the current fault demands. A worker copies the fault and the
 * generation under the mutex once its request is read, so a later Set does not change the kind of
 * answer it gives. Set raises the generation, which ends the loops that hold a connection or
 * stream without end. The mutex guards the fault, the listening flag, the request list and the
 * stored ids; the stop flag, generation and byte count are atomics, so those loops can poll them
 * without it.
 */
#include "reliability/faults/FaultServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <stdexcept>

namespace {

// send may take just part of the data, so the loop drops what went out and goes on with the rest.
// MSG_NOSIGNAL turns a client that hung up into a false return, where SIGPIPE would by default end
// the whole test process.
bool SendAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = send(fd, data.data(), data.size(), MSG_NOSIGNAL);
        if (n <= 0) return false;
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Reads one request: the head up to the blank line and a body of Content-Length bytes.
bool ReadRequest(int fd, FaultServer::Request& r) {
    std::string data;
    char buf[4096];
    size_t headEnd = std::string::npos;
    size_t length = 0;
    for (;;) {
        if (headEnd == std::string::npos) {
            // The search runs over all the data received so far, so a blank line split between two
            // reads is still found. Once found, the head is parsed a single time.
            headEnd = data.find("\r\n\r\n");
            if (headEnd != std::string::npos) {
                std::string head = data.substr(0, headEnd);
                for (size_t at = 0; at < head.size();) {
                    size_t end = head.find("\r\n", at);
                    // The last header has no line end of its own, since the head was cut before
                    // the blank line. Its end becomes the head's size, and the step of 2 then ends
                    // the loop.
                    if (end == std::string::npos) end = head.size();
                    std::string line = head.substr(at, end - at);
                    // Header names are matched on a lower-case copy because HTTP ignores their
                    // case, while values are taken from the line as sent, so a token keeps its
                    // capitals.
                    std::string lower = line;
                    for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                    if (at == 0) {
                        size_t sp = line.find(' ');
                        r.method = line.substr(0, sp);
                        // For "POST /a?documentId=x HTTP/1.1" the first space is at 4 and the next
                        // at 20, so the target is the 20 - 4 - 1 = 15 characters from position 5.
                        r.target = line.substr(sp + 1, line.find(' ', sp + 1) - sp - 1);
                    } else if (lower.rfind("content-length:", 0) == 0) {
                        length = std::stoul(line.substr(15));
                    } else if (lower.rfind("authorization:", 0) == 0) {
                        r.authorization = line.substr(line.find_first_not_of(' ', 14));
                    }
                    at = end + 2;
                }
                // 11 is the length of "documentId=". With no '&' after it, find gives npos and the
                // count stays larger than what is left, so substr takes the rest of the target.
                if (size_t q = r.target.find("documentId="); q != std::string::npos)
                    r.documentId = r.target.substr(q + 11, r.target.find('&', q) - q - 11);
            }
        }
        // The 4 is the blank line's own "\r\n\r\n". Without a Content-Length the length is 0 and
        // the request is whole as soon as the head is.
        if (headEnd != std::string::npos && data.size() >= headEnd + 4 + length) {
            r.body = data.substr(headEnd + 4, length);
            return true;
        }
        // The 5 seconds are a limit on silence, not on the whole request: the wait starts anew
        // after each read.
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 5000) <= 0) return false;
        ssize_t n = recv(fd, buf, sizeof buf, 0);
        if (n <= 0) return false;
        data.append(buf, static_cast<size_t>(n));
    }
}

std::string Answer(int status, const std::string& body) {
    return "HTTP/1.1 " + std::to_string(status) +
           " X\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

}  // namespace

FaultServer::FaultServer() {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    // The port stays 0, which asks the kernel for a free one, and getsockname then reads back
    // which it was. Being bound but not listening, the socket holds the port while connections to
    // it are refused.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(listener_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) throw std::runtime_error("bind");
    socklen_t len = sizeof a;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    // Started last, because the thread uses the listener from its first round.
    acceptor_ = std::thread([this] { Accept(); });
}

// The order matters. The flag ends the loops, then the acceptor is joined, since it alone adds to
// workers_ and the list can be walked without the lock only once it is gone. The listener is
// closed when no thread polls it any more.
FaultServer::~FaultServer() {
    stopping_ = true;
    ++generation_;
    acceptor_.join();
    for (auto& w : workers_) w.join();
    close(listener_);
}

// Fault and generation change under the same lock that Serve copies them under. Otherwise a
// connection could pair the old fault with the new generation and be held with nothing to let it
// go. listen is skipped once it has succeeded.
void FaultServer::Set(Fault fault) {
    std::lock_guard lock(mutex_);
    fault_ = std::move(fault);
    if (fault_.mode != Mode::Down && !listening_) listening_ = listen(listener_, 64) == 0;
    ++generation_;
}

// Returns a copy made under the lock, so a caller can walk it while workers go on adding requests.
std::vector<FaultServer::Request> FaultServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::set<std::string> FaultServer::stored() const {
    std::lock_guard lock(mutex_);
    return stored_;
}

void FaultServer::Accept() {
    while (!stopping_) {
        bool listening = false;
        {
            std::lock_guard lock(mutex_);
            listening = listening_;
        }
        if (!listening) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            continue;
        }
        pollfd p{listener_, POLLIN, 0};
        // The short wait lets the loop look at stopping_ again about every 20 ms when nobody
        // connects; a blocking accept would keep the destructor waiting in join.
        if (poll(&p, 1, 20) <= 0) continue;
        int fd = accept(listener_, nullptr, nullptr);
        if (fd < 0) continue;
        std::lock_guard lock(mutex_);
        workers_.emplace_back([this, fd] { Serve(fd); });
    }
}

void FaultServer::Serve(int fd) {
    Request r;
    bool whole = ReadRequest(fd, r);
    Fault fault;
    std::uint64_t generation = 0;
    size_t index = 0;
    {
        std::lock_guard lock(mutex_);
        fault = fault_;
        generation = generation_;
        // An index, not a pointer or reference: other workers may push to the vector meanwhile and
        // move its elements.
        index = requests_.size();
        // Recorded before any answer and even when incomplete, so a request that is cut short or
        // left hanging still shows up, with answered at 0.
        requests_.push_back(r);
    }
    auto answered = [&](int status) {
        std::lock_guard lock(mutex_);
        requests_[index].answered = status;
    };
    if (!whole) {
        close(fd);
        return;
    }
    switch (fault.mode) {
        case Mode::Down:
        case Mode::Healthy: {
            bool fresh = false;
            {
                std::lock_guard lock(mutex_);
                // Looking up and storing the id are one step under the lock, so of two uploads of
                // the same id at the same moment just one is fresh and gets 200, the other 409.
                fresh = !r.documentId.empty() && stored_.insert(r.documentId).second;
            }
            // A request without a document id gets 200 each time and stores nothing, which lets
            // the same server stand in for the live-score service.
            if (fresh || r.documentId.empty()) {
                SendAll(fd, Answer(200, "{\"name\":\"gamesData/" + r.documentId + "\"}"));
                answered(200);
            } else {
                SendAll(
                    fd,
                    Answer(
                        409,
                        R"({"error":{"code":409,"message":"Document already exists","status":"ALREADY_EXISTS"}})"));
                answered(409);
            }
            break;
        }
        case Mode::Status:
            SendAll(fd, Answer(fault.status, fault.body));
            answered(fault.status);
            break;
        case Mode::Slow:
            while (!stopping_ && generation_ == generation)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            break;
        case Mode::Garbage: {
            // The start of a TLS greeting, then bytes that are no HTTP either.
            static const char kGarbage[] =
                "\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03 garbage \xff\xfe\r\n\r\n";
            // The length is given explicitly because the bytes contain a zero, where a plain C
            // string would end; the - 1 drops the terminator.
            SendAll(fd, std::string_view(kGarbage, sizeof kGarbage - 1));
        } break;
        case Mode::Reset: {
            // The head promises 4000 bytes and a few follow, so the client is still waiting for
            // the body when the reset arrives.
            SendAll(fd,
                    "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: "
                    "4000\r\n\r\n{\"name\":\"ga");
            linger l{1, 0};  // a close now sends a reset, not an orderly end
            setsockopt(fd, SOL_SOCKET, SO_LINGER, &l, sizeof l);
            break;
        }
        case Mode::Huge: {
            // No Content-Length is sent, so for the client the body lasts until the connection
            // closes, which is what makes it endless.
            SendAll(
                fd,
                "HTTP/1.1 503 Service Unavailable\r\nContent-Type: text/html\r\nConnection: close\r\n\r\n");
            answered(503);
            // Only blocks that were handed over whole are added to the count.
            std::string block(65536, 'x');
            while (!stopping_ && generation_ == generation && SendAll(fd, block)) hugeBytes_ += block.size();
            break;
        }
    }
    close(fd);
}

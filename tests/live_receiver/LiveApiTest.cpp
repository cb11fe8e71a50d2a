/*
 * Drives the receiver over real loopback connections and checks both its answers and the match
 * state behind them. Each test starts its own receiver on a free port, so versions count from zero
 * and no test sees another's match. Ordinary requests go through an httplib client. The event
 * stream is read on a second thread, because its GET does not return while the stream stays open,
 * and malformed input is written to a bare socket, since a proper client would not send it. The
 * match version is the yardstick throughout: a taken change raises it by one and a refusal leaves
 * it alone.
 */
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "live_receiver/RunningReceiver.h"

using nlohmann::json;
using namespace std::chrono_literals;

namespace {

// One row of the request table: what to send and what must come back. Rows are brace-initialised
// by position, so a new member has to be added to them in the same place.
struct Exchange {
    const char* name;
    const char* method;
    std::string path;
    std::string body;
    int status;
    std::string answer;  // the whole answer, or a part of the error text
};

// Picks the client call from the method text. A method that is not listed ends up as a GET, and
// the body is dropped for GET and DELETE.
httplib::Result Send(httplib::Client& client, const Exchange& e) {
    // Copied into a string so that == compares the text; on the const char* itself it would
    // compare pointers.
    const std::string m = e.method;
    const char* type = "application/json";
    if (m == "PATCH") return client.Patch(e.path.c_str(), e.body, type);
    if (m == "POST") return client.Post(e.path.c_str(), e.body, type);
    if (m == "PUT") return client.Put(e.path.c_str(), e.body, type);
    if (m == "DELETE") return client.Delete(e.path.c_str());
    return client.Get(e.path.c_str());
}

}  // namespace

// Every answer is JSON; a refused request changes nothing, a taken one makes a new version of the match.
TEST(LiveApi, EachRequestGetsItsAnswerAndOnlyGoodOnesChangeTheMatch) {
    // One above the largest 32-bit integer, 2147483647, so it is the first positive total that
    // must be refused.
    const std::string tooIntegerForInt32 = R"({"scoreA":2147483648,"scoreB":0})";
    // The rows run in order against one receiver and the match carries over between them. "new
    // round" expects round 2 because the rows before it all stayed in round 1, and "new match"
    // then goes back to round 1. Another new-game row placed above them would change those
    // numbers.
    const std::vector<Exchange> table = {
        {"score", "PATCH", "/api/kardelka/score", R"({"scoreA":12,"scoreB":7})", 200,
         R"({"ok":true,"scoreA":12,"scoreB":7,"round":1})"},
        {"extremes", "PATCH", "/api/kardelka/score", R"({"scoreA":-2147483648,"scoreB":2147483647})", 200,
         R"({"ok":true,"scoreA":-2147483648,"scoreB":2147483647,"round":1})"},
        {"members in any order, others ignored", "PATCH", "/api/kardelka/score",
         R"({"note":"x","scoreB":3,"scoreA":4})", 200, R"({"ok":true,"scoreA":4,"scoreB":3,"round":1})"},
        {"new round", "PATCH", "/api/kardelka/new-game", "{}", 200,
         R"({"ok":true,"scoreA":0,"scoreB":0,"round":2})"},
        {"new match", "PATCH", "/api/kardelka/new-game-set", "{}", 200,
         R"({"ok":true,"scoreA":0,"scoreB":0,"round":1})"},
        {"cut JSON", "PATCH", "/api/kardelka/score", R"({"scoreA":1,)", 400, "not JSON"},
        {"empty body", "PATCH", "/api/kardelka/score", "", 400, "not JSON"},
        {"signal with bad JSON", "PATCH", "/api/kardelka/new-game", "{{", 400, "not JSON"},
        {"array", "PATCH", "/api/kardelka/score", "[12,7]", 400, "a JSON object"},
        {"signal with a number", "PATCH", "/api/kardelka/new-game-set", "5", 400, "a JSON object"},
        {"missing member", "PATCH", "/api/kardelka/score", R"({"scoreA":1})", 400, "whole numbers"},
        {"text total", "PATCH", "/api/kardelka/score", R"({"scoreA":"1","scoreB":2})", 400, "whole numbers"},
        {"fraction", "PATCH", "/api/kardelka/score", R"({"scoreA":1.5,"scoreB":2})", 400, "whole numbers"},
        {"boolean", "PATCH", "/api/kardelka/score", R"({"scoreA":true,"scoreB":2})", 400, "whole numbers"},
        {"null", "PATCH", "/api/kardelka/score", R"({"scoreA":null,"scoreB":2})", 400, "whole numbers"},
        {"over 32 bits", "PATCH", "/api/kardelka/score", tooIntegerForInt32, 400, "whole numbers"},
        {"under 32 bits", "PATCH", "/api/kardelka/score", R"({"scoreA":0,"scoreB":-2147483649})", 400,
         "whole numbers"},
        {"oversize", "PATCH", "/api/kardelka/score",
         R"({"scoreA":1,"scoreB":2,"pad":")" + std::string(2000, 'x') + "\"}", 413, "too large"},
        {"unknown API path", "PATCH", "/api/kardelka/scores", "{}", 404, "no such path"},
        {"API base alone", "PATCH", "/api/kardelka", "{}", 404, "no such path"},
        {"unknown page", "GET", "/overlay", "", 404, "no such path"},
        {"score read", "GET", "/api/kardelka/score", "", 405, "PATCH only"},
        {"score posted", "POST", "/api/kardelka/score", R"({"scoreA":1,"scoreB":2})", 405, "PATCH only"},
        {"state patched", "PATCH", "/state", R"({"scoreA":1,"scoreB":2})", 405, "GET only"},
        {"page deleted", "DELETE", "/", "", 405, "GET only"},
    };
    RunningReceiver receiver;
    ASSERT_TRUE(receiver.bound);
    auto client = receiver.Client();
    for (const auto& e : table) {
        SCOPED_TRACE(e.name);
        // Taken before each request so that the check at the end of the loop is relative and holds
        // whatever rows came earlier.
        const auto before = receiver.server.match().version();
        auto r = Send(client, e);
        // The result is empty when no HTTP answer arrived at all, and reading its status would
        // then be invalid, so the test has to stop here.
        ASSERT_TRUE(r) << httplib::to_string(r.error());
        EXPECT_EQ(r->status, e.status);
        EXPECT_EQ(r->get_header_value("Content-Type"), "application/json");
        // A success is compared as exact text, member order included. For a refusal only a telling
        // part of the error member has to match, so the rest of the wording can change.
        if (e.status == 200)
            EXPECT_EQ(r->body, e.answer);
        else
            EXPECT_NE(json::parse(r->body, nullptr, false).value("error", "").find(e.answer),
                      std::string::npos)
                << r->body;
        // The five good rows take the version from 0 to 5, and it must stay at 5 through all the
        // refusals that follow.
        EXPECT_EQ(receiver.server.match().version(), before + (e.status == 200 ? 1 : 0));
    }
}

TEST(LiveApi, StateFollowsAWholeMatch) {
    RunningReceiver receiver;
    ASSERT_TRUE(receiver.bound);
    auto client = receiver.Client();
    // Uses EXPECT because a fatal ASSERT needs a function returning void. With no answer it yields
    // a null value and with bad JSON a discarded one, so the comparisons below fail instead of the
    // parser throwing.
    auto state = [&] {
        auto r = client.Get("/state");
        EXPECT_TRUE(r && r->status == 200);
        return r ? json::parse(r->body, nullptr, false) : json();
    };
    const json fresh = state();
    EXPECT_EQ(fresh,
              json::parse(R"({"scoreA":0,"scoreB":0,"round":1,"rounds":[],"updated":null,"version":0})"));

    // An ASSERT in here leaves only the lambda; the test itself carries on with the next step.
    auto patch = [&](const char* path, const std::string& body) {
        auto r = client.Patch((std::string("/api/kardelka") + path).c_str(), body, "application/json");
        ASSERT_TRUE(r && r->status == 200) << path;
    };
    patch("/score", R"({"scoreA":7,"scoreB":0})");
    patch("/score", R"({"scoreA":7,"scoreB":13})");
    patch("/new-game", "{}");  // round 1 ends 7:13
    // Sends the totals the new round already has. It still counts as a change, which the version
    // check below relies on.
    patch("/score", R"({"scoreA":0,"scoreB":0})");
    patch("/score", R"({"scoreA":20,"scoreB":11})");
    patch("/new-game", "{}");  // round 2 ends 20:11
    patch("/score", R"({"scoreA":5,"scoreB":9})");
    // The round being played, 5:9, shows only in scoreA and scoreB; the rounds list holds finished
    // rounds with the last totals sent before each new-game.
    json s = state();
    EXPECT_EQ(s["scoreA"], 5);
    EXPECT_EQ(s["scoreB"], 9);
    EXPECT_EQ(s["round"], 3);
    EXPECT_EQ(s["rounds"],
              json::parse(R"([{"round":1,"scoreA":7,"scoreB":13},{"round":2,"scoreA":20,"scoreB":11}])"));
    // Four scores and two new rounds would give 6; the repeated 0:0 makes it 7.
    EXPECT_EQ(s["version"], 7);
    const std::string updated = s["updated"];
    // The time differs on each run, so only its shape is checked: 24 characters with milliseconds,
    // ending in Z.
    EXPECT_EQ(updated.size(), std::string("2026-12-23T21:05:07.123Z").size()) << updated;
    EXPECT_EQ(updated.back(), 'Z');

    // Unlike new-game, this also empties the list of finished rounds and puts the round number
    // back to 1.
    patch("/new-game-set", "{}");
    s = state();
    EXPECT_EQ(s["round"], 1);
    EXPECT_EQ(s["rounds"], json::array());
    EXPECT_EQ(s["scoreA"], 0);
}

TEST(LiveApi, EndlessNewRoundsKeepOnlyTheNewestRounds) {
    RunningReceiver receiver;
    ASSERT_TRUE(receiver.bound);
    auto client = receiver.Client();
    // Ten more rounds than are kept, so the oldest ones must drop out. If 50 were kept, 60 rounds
    // would be finished and round 61 would be in play.
    const int rounds = static_cast<int>(LiveMatch::kRoundsKept) + 10;
    for (int i = 0; i < rounds; ++i)
        ASSERT_TRUE(client.Patch("/api/kardelka/new-game", "{}", "application/json"));
    json s = json::parse(client.Get("/state")->body);
    EXPECT_EQ(s["round"], rounds + 1);
    ASSERT_EQ(s["rounds"].size(), LiveMatch::kRoundsKept);
    // Numbers are not reassigned when old rounds drop out: the last entry still carries the number
    // of the last finished round.
    EXPECT_EQ(s["rounds"].back()["round"], rounds);
}

namespace {

// An event stream read on a thread of its own; collects the data of each event.
class EventReader {
  public:
    // The thread is started in the body, when all members exist. Started from the initialiser list
    // it could use the mutex and the text, which are declared after it, before they are
    // constructed.
    explicit EventReader(int port) : client_("127.0.0.1", port) {
        // Longer than the 5 s waits below, so a quiet stream is not given up while a test is still
        // waiting on it.
        client_.set_read_timeout(10, 0);
        thread_ = std::thread([this] {
            // Called on the reader thread for each piece of the body. A piece need not match an
            // event, so the raw text is only collected here and split later. Returning false makes
            // httplib cancel the request.
            auto r = client_.Get("/events", [this](const char* data, size_t n) {
                std::lock_guard lock(mutex_);
                text_.append(data, n);
                changed_.notify_all();
                return !stop_;
            });
            std::lock_guard lock(mutex_);
            // -1 stands for a request that ended without a usable result, which includes one that
            // was cancelled.
            status_ = r ? r->status : -1;
            ended_ = true;
            changed_.notify_all();
        });
    }
    // The flag is set first so that a piece arriving now ends the request, then the socket is
    // stopped to wake a read that is blocked. The lock must be released before the join, because
    // the thread takes it once more on its way out. The join comes before the members the thread
    // uses are destroyed.
    ~EventReader() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        client_.stop();
        thread_.join();
    }
    // The events so far, once the last one has reached this version of the match.
    std::vector<json> WaitForVersion(std::uint64_t version) {
        std::unique_lock lock(mutex_);
        // The end of the stream also ends the wait, so a dropped connection does not cost the full
        // five seconds. A timeout is not reported: the caller gets whatever has arrived and its
        // own checks must notice. Waiting for version 0 still waits for a first event, since an
        // empty list does not satisfy the condition.
        changed_.wait_for(lock, 5s, [&] {
            auto events = Events();
            return ended_ || (!events.empty() && events.back().value("version", 0u) >= version);
        });
        return Events();
    }
    // False means the stream was still open after five seconds.
    bool WaitForEnd() {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, 5s, [&] { return ended_; });
    }
    int status() {
        std::lock_guard lock(mutex_);
        return status_;
    }

  private:
    // Takes no lock itself; callers must already hold the mutex. The whole text is split again on
    // each call, so an event that was incomplete last time is picked up once its blank line has
    // come.
    std::vector<json> Events() const {
        std::vector<json> events;
        size_t at = 0;
        while ((at = text_.find("data: ", at)) != std::string::npos) {
            const size_t end = text_.find("\n\n", at);
            if (end == std::string::npos) break;
            // The 6 is the length of "data: ". For an event at position 0 holding {"version":0},
            // the blank line is found at 19 and 19 - 0 - 6 = 13 characters are parsed.
            events.push_back(json::parse(text_.substr(at + 6, end - at - 6), nullptr, false));
            at = end;
        }
        return events;
    }

    httplib::Client client_;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::string text_;
    // These flags, the text and the status are shared by both threads and are touched only under
    // the mutex.
    bool stop_ = false, ended_ = false;
    int status_ = 0;
};

}  // namespace

// The stream gives the state at once and an event after every change; changes that come faster than a
// client reads are merged into the newest state rather than queued. Stopping the receiver ends it.
TEST(LiveApi, EventStreamPushesChangesAndEndsWhenTheReceiverStops) {
    LiveServer::Limits limits;
    // A single slot, so that the reader below fills it and the next stream is over the limit.
    limits.eventStreams = 1;
    // Held by pointer so that the test can destroy the receiver while the reader is still
    // connected.
    auto receiver = std::make_unique<RunningReceiver>(limits);
    ASSERT_TRUE(receiver->bound);
    EventReader reader(receiver->server.port());
    // Seeing the first event also proves that the reader holds the only slot before the second
    // stream is tried.
    auto events = reader.WaitForVersion(0);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["version"], 0);

    auto client = receiver->Client();
    auto second = client.Get("/events");  // over the limit
    ASSERT_TRUE(second);
    EXPECT_EQ(second->status, 503);

    auto score = [&](int a, int b) {
        ASSERT_TRUE(client.Patch("/api/kardelka/score", json{{"scoreA", a}, {"scoreB", b}}.dump(),
                                 "application/json"));
    };
    for (int i = 1; i <= 3; ++i) {  // one at a time: each one is pushed
        score(i, 10 * i);
        // Waiting for each version before sending the next leaves nothing to merge, so the count
        // is exact: the opening state plus one event per change, for example 4 events after the
        // third score.
        events = reader.WaitForVersion(static_cast<std::uint64_t>(i));
        ASSERT_EQ(events.size(), static_cast<size_t>(i) + 1);
        EXPECT_EQ(events.back()["scoreA"], i);
        EXPECT_EQ(events.back()["scoreB"], 10 * i);
    }
    for (int i = 4; i <= 20; ++i) score(i, 0);  // a burst
    ASSERT_TRUE(client.Patch("/api/kardelka/new-game", "{}", "application/json"));
    // The burst makes versions 4 to 20 and the new round makes 21. How many of them are merged
    // depends on timing, so only the last version, at least one event beyond the first four, and
    // strictly rising versions can be required.
    events = reader.WaitForVersion(21);
    ASSERT_GE(events.size(), 5u);
    for (size_t i = 1; i < events.size(); ++i) EXPECT_GT(events[i]["version"], events[i - 1]["version"]);
    EXPECT_EQ(events.back()["round"], 2);
    EXPECT_EQ(events.back()["rounds"][0]["scoreA"], 20);
    // An event carries the same state as a read of /state, so a page can use either.
    EXPECT_EQ(events.back().dump(), json::parse(client.Get("/state")->body).dump());

    const auto start = std::chrono::steady_clock::now();
    // Stops the server and joins its serving thread while the stream is open. The clock was
    // started before this, so a slow shutdown counts against the three seconds.
    receiver.reset();
    EXPECT_TRUE(reader.WaitForEnd());
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s) << "an open stream held the receiver up";
}

namespace {

// Sends raw bytes on a fresh connection and reads what comes back until the server closes it.
std::string RawExchange(int port, const std::string& bytes) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // If the server keeps the connection open, recv fails after five seconds and the loop ends
    // with what was read so far, instead of hanging the test.
    timeval timeout{5, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    std::string answer;
    // The server may refuse and close before everything is sent, as with the long request line.
    // MSG_NOSIGNAL keeps that from raising SIGPIPE in the test process, and the result of the send
    // does not matter.
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        (void)!send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        // Closes only the sending side. The server then sees the end of input rather than waiting
        // for the rest of a short body, and its answer can still be read.
        shutdown(fd, SHUT_WR);
        char buffer[4096];
        ssize_t n;
        while ((n = recv(fd, buffer, sizeof buffer, 0)) > 0) answer.append(buffer, static_cast<size_t>(n));
    }
    close(fd);
    return answer;
}

}  // namespace

// What a broken or hostile client sends is refused, and the receiver goes on serving.
TEST(LiveApi, MalformedRequestsAreRefusedAndTheReceiverGoesOn) {
    RunningReceiver receiver;
    ASSERT_TRUE(receiver.bound);
    const int port = receiver.server.port();
    // The sizes are claims, not what is sent: the chunk header announces FFFFFF, or 16777215
    // bytes, and 5000 follow; the last request promises 50 bytes and sends one.
    const std::vector<std::pair<const char*, std::string>> raw = {
        {"not HTTP", "\x01\x02garbage\r\n\r\n"},
        {"endless request line", "PATCH /" + std::string(100000, 'a') + " HTTP/1.1\r\n\r\n"},
        {"body longer than the limit",
         "PATCH /api/kardelka/score HTTP/1.1\r\nHost: x\r\nContent-Length: "
         "99999999999\r\n\r\n{}"},
        {"chunked past the limit",
         "PATCH /api/kardelka/score HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: "
         "chunked\r\n\r\nFFFFFF\r\n" +
             std::string(5000, 'x')},
        {"body shorter than said",
         "PATCH /api/kardelka/score HTTP/1.1\r\nHost: x\r\nContent-Length: 50\r\n\r\n{"},
    };
    for (const auto& [name, bytes] : raw) {
        SCOPED_TRACE(name);
        const std::string answer = RawExchange(port, bytes);
        // Closing without a word is accepted as well as a 4xx answer. rfind from position 0 tests
        // for a prefix.
        EXPECT_TRUE(answer.empty() || answer.rfind("HTTP/1.1 4", 0) == 0) << answer.substr(0, 80);
    }
    // No part of a broken request may reach the match, even where its path and headers were good.
    EXPECT_EQ(receiver.server.match().version(), 0u);
    auto client = receiver.Client();
    auto r = client.Patch("/api/kardelka/score", R"({"scoreA":1,"scoreB":2})", "application/json");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
}

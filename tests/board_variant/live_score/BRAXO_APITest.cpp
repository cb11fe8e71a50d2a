/*
 * Tests the live-score client against a real HTTP server on the local machine. A call on BRAXO_API
 * starts a PATCH or queues it behind the one in flight, frames of the test app drive it to its
 * end, and the outcome appears as a line in the platform log. The tests therefore run frames until
 * the server or the log shows the expected count, then compare requests and messages. They cover
 * bodies and headers, failures and recovery, cutting of long answers, the order and merging of
 * queued calls, stopping, and how the service address is set.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "board_variant/live_score/BRAXO_API.h"
#include "board_variant/live_score/ConfigureLiveScore.h"
#include "engine/Object.h"
#include "net/HttpClient.h"
#include "support/LocalHttpServer.h"
#include "support/TestApp.h"

using namespace std::chrono_literals;
using engine::LogLevel;

// The members are built in the order they are declared, so the server has its address and the
// component exists when the constructor body joins them.
class BraxoApiTest : public ::testing::Test {
  protected:
    BraxoApiTest() { api.SetServiceUrl(server.url()); }

    std::string Url(const std::string& path) const { return server.url() + "/api/kardelka" + path; }
    size_t LogCount() const { return app.platform.log.size(); }
    // Runs frames until n lines have been logged; returns them.
    std::vector<backend::NullPlatform::LogLine> WaitForLog(size_t n) {
        // EXPECT is used because ASSERT cannot leave a function that returns a value. If the wait
        // fails, fewer than n lines come back, so a test should check the size before it indexes.
        EXPECT_TRUE(FramesUntil(app, [&] { return app.platform.log.size() >= n; }));
        return app.platform.log;
    }
    // Asks the scene's shared client, so it counts every request in the scene.
    size_t InFlight() { return HttpClient::ForScene(app.scene).inFlight(); }

    LocalHttpServer server;  // outlives the app, so its keep-alive connections close before it stops
    TestApp app;
    // The component's routines run on this object, which is why stopping them goes through it.
    engine::Object& holder = app.root().CreateChild("BRAXO_API");
    BRAXO_API& api = holder.AddComponent<BRAXO_API>();
};

TEST_F(BraxoApiTest, EachCallSendsOnePatchWithItsPathAndExactBody) {
    struct Case {
        const char* name;
        std::function<void(BRAXO_API&)> call;
        std::string path;
        std::string body;
    };
    const std::vector<Case> cases = {
        {"score", [](BRAXO_API& a) { a.PostScore(12, 7); }, "/api/kardelka/score",
         R"({"scoreA":12,"scoreB":7})"},
        {"empty board", [](BRAXO_API& a) { a.PostScore(0, 0); }, "/api/kardelka/score",
         R"({"scoreA":0,"scoreB":0})"},
        {"extremes", [](BRAXO_API& a) { a.PostScore(-5, 2147483647); }, "/api/kardelka/score",
         R"({"scoreA":-5,"scoreB":2147483647})"},
        {"new round", [](BRAXO_API& a) { a.NewGame(); }, "/api/kardelka/new-game", "{}"},
        {"new game", [](BRAXO_API& a) { a.NewGameSet(); }, "/api/kardelka/new-game-set", "{}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Makes a count of 1 below mean this call's own request.
        server.ClearRequests();
        c.call(api);
        // Waiting for the request to finish as well lets the next case go out at once instead of
        // queueing.
        ASSERT_TRUE(FramesUntil(app, [&] { return server.requestCount() == 1 && InFlight() == 0; }));
        auto r = server.requests().at(0);
        EXPECT_EQ(r.method, "PATCH");
        EXPECT_EQ(r.path, c.path);
        EXPECT_EQ(r.body, c.body);
        EXPECT_EQ(r.Header("Content-Type"), "application/json");
        EXPECT_EQ(r.Header("Content-Length"), std::to_string(c.body.size()));
        // With an Expect header the client could hold the body back until the server agrees to
        // take it.
        EXPECT_FALSE(r.HasHeader("Expect"));
        EXPECT_FALSE(r.HasHeader("Authorization"));
    }
}

TEST_F(BraxoApiTest, AnswersAreLoggedWithTheExactTexts) {
    server.Respond("/api/kardelka/score", 404, "not here");
    server.Respond("/api/kardelka/new-game", 200, "ok, round 2");
    server.Respond("/api/kardelka/new-game-set", 500, "");

    api.PostScore(3, 4);
    // Each answer is awaited before the next call, so log[0] to log[2] match the three calls.
    auto log = WaitForLog(1);
    api.NewGame();
    log = WaitForLog(2);
    api.NewGameSet();
    log = WaitForLog(3);

    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].level, LogLevel::Error);
    // A failed call logs its payload and the status, but not the answer's text "not here".
    EXPECT_EQ(log[0].message, "PATCH to " + Url("/score") +
                                  " failed: The requested URL returned error: 404 (HTTP 404)\n"
                                  "Payload: {\"scoreA\":3,\"scoreB\":4}");
    EXPECT_EQ(log[1].level, LogLevel::Info);
    EXPECT_EQ(log[1].message, "PATCH to " + Url("/new-game") + " success: HTTP 200 Response: ok, round 2");
    EXPECT_EQ(log[2].level, LogLevel::Error);
    // The payload is empty in the log although the request itself carries "{}".
    EXPECT_EQ(log[2].message, "PATCH to " + Url("/new-game-set") +
                                  " failed: The requested URL returned error: 500 (HTTP 500)\nPayload: ");
}

TEST_F(BraxoApiTest, UnreachableServiceLogsHttpZeroAndThePayloadThenRecovers) {
    server.Stop();
    api.PostScore(5, 6);
    api.NewGame();
    auto log = WaitForLog(2);
    ASSERT_EQ(log.size(), 2u);
    const std::string connectFailure = "Failed to connect to 127.0.0.1 port " + std::to_string(server.port());
    for (const auto& [line, url, payload] :
         {std::tuple{log[0], Url("/score"), std::string(R"({"scoreA":5,"scoreB":6})")},
          std::tuple{log[1], Url("/new-game"), std::string()}}) {
        SCOPED_TRACE(url);
        EXPECT_EQ(line.level, LogLevel::Error);
        // Only the start and the end of the message are fixed; the library's own wording in
        // between is left free.
        const std::string head = "PATCH to " + url + " failed: " + connectFailure;
        const std::string tail = " (HTTP 0)\nPayload: " + payload;
        EXPECT_EQ(line.message.rfind(head, 0), 0u) << line.message;
        // Without this check a message shorter than the tail would make the unsigned subtraction
        // below wrap round.
        ASSERT_GE(line.message.size(), tail.size());
        EXPECT_EQ(line.message.substr(line.message.size() - tail.size()), tail) << line.message;
    }

    // The client keeps the address it was given at the start, so the server must come back on the
    // same port.
    server.Start();  // the service comes back: the next post simply gets through
    api.PostScore(7, 8);
    log = WaitForLog(3);
    EXPECT_EQ(log.back().message, "PATCH to " + Url("/score") + " success: HTTP 200 Response: ");
}

namespace {

// The process's peak resident memory since the last reset, in bytes (Linux).
std::uint64_t PeakResident() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stoull(line.substr(6)) * 1024;
    return 0;
}
bool ResetPeakResident() {
    std::ofstream clear("/proc/self/clear_refs");
    // On Linux, writing 5 here sets the peak back to the present resident size.
    clear << "5";
    // The write is forced out now, so that the stream's state tells whether the kernel accepted
    // it.
    clear.flush();
    return static_cast<bool>(clear);
}

}  // namespace

// Three answers of 200 MB: the log shows the head of each and says it was cut, and the app keeps neither
// the answers nor their log text.
TEST_F(BraxoApiTest, HugeAnswersAreCutForTheLogAndNeverHeld) {
    // 200 * 1048576 = 209715200 bytes for each answer.
    constexpr std::uint64_t kHuge = 200ull << 20;
    const std::vector<std::string> paths = {"/score", "/new-game", "/new-game-set"};
    for (const auto& path : paths) server.RespondLarge("/api/kardelka" + path, 200, kHuge);
    // The reset comes before the first reading; otherwise an earlier, higher peak could hide
    // growth during this test.
    const bool peakReset = ResetPeakResident();
    const std::uint64_t before = PeakResident();
    api.PostScore(3, 4);
    api.NewGame();
    api.NewGameSet();
    auto log = WaitForLog(3);
    ASSERT_EQ(log.size(), 3u);
    size_t logBytes = 0;
    for (const auto& line : log) {
        SCOPED_TRACE(line.message.substr(0, 120));
        logBytes += line.message.size();
        EXPECT_EQ(line.level, LogLevel::Info);
        const std::string kept(HttpRequest{}.keptBodyBytes, 'x');
        // The match stops before the number of bytes read, which depends on when the transfer was
        // broken off.
        EXPECT_NE(line.message.find(" success: HTTP 200 Response: " + kept + " [response cut: first " +
                                    std::to_string(kept.size()) + " bytes shown; reading stopped after "),
                  std::string::npos);
    }
    // All three lines together must stay under 3600 bytes.
    EXPECT_LT(logBytes, 3 * 1200u);
    // The bound is a quarter of a single answer, 52428800 bytes, which leaves room for data
    // already on its way when reading stops.
    EXPECT_LT(server.bodyBytesSent(), kHuge / 4) << "the answers were read through";
    // Where the peak cannot be reset the memory check is skipped, and the checks on log size and
    // bytes sent still hold.
    if (peakReset) {
        EXPECT_LT(PeakResident() - before, 64u << 20) << "peak memory grew with the answers";
    }
}

// A short cut keeps whole characters and tells how long the answer was.
TEST_F(BraxoApiTest, ACutAnswerShowsWholeCharactersAndItsLength) {
    const size_t kept = HttpRequest{}.keptBodyBytes;
    const std::string head(kept - 1, 'a');
    // The two-byte character straddles the limit, so it is dropped whole and kept - 1 bytes are
    // shown. With a limit of 10 that is 9 letters, 2 bytes and 200 letters: 9 of 211 bytes, and
    // 211 is 10 + 201.
    server.Respond("/api/kardelka/score", 200, head + "\xC3\xA9" + std::string(200, 'b'));
    api.PostScore(1, 2);
    auto log = WaitForLog(1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].message, "PATCH to " + Url("/score") + " success: HTTP 200 Response: " + head +
                                  " [response cut: first " + std::to_string(kept - 1) + " of " +
                                  std::to_string(kept + 201) + " bytes shown]");
}

TEST_F(BraxoApiTest, ServiceThatDoesNotAnswerInTimeIsAFailure) {
    server.Respond("/api/kardelka/score", 200, "too late", 3s);
    // Far below the server's delay of 3 s, so the timeout ends the request; no status arrives and
    // the log shows HTTP 0.
    api.timeout = 200ms;
    api.PostScore(1, 2);
    auto log = WaitForLog(1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].level, LogLevel::Error);
    EXPECT_EQ(log[0].message.rfind("PATCH to " + Url("/score") + " failed: Operation timed out after ", 0),
              0u)
        << log[0].message;
    EXPECT_NE(log[0].message.find(" (HTTP 0)\nPayload: {\"scoreA\":1,\"scoreB\":2}"), std::string::npos);
}

// A slow service and a burst of calls: one request at a time, in call order, each waiting score replaced by
// the newer one behind it, the signals in their places, and the last total the board's last total.
TEST_F(BraxoApiTest, CallsAreDeliveredOneAtATimeInOrderWithOnlyTheNewestWaitingScore) {
    for (const char* path : {"/score", "/new-game", "/new-game-set"})
        server.Respond(std::string("/api/kardelka") + path, 200, "ok", 40ms);
    api.PostScore(1, 1);  // goes out at once
    api.PostScore(2, 2);
    api.PostScore(3, 3);
    api.NewGame();
    api.PostScore(4, 4);
    api.PostScore(5, 5);
    api.NewGameSet();
    api.NewGame();
    for (int i = 0; i < 50; ++i) api.PostScore(10 + i, 100 - i);
    // No frame has run yet, so only the first score has left. Waiting are 3, new game, 5, new game
    // set, new game, and the last of the fifty, 10 + 49 = 59 and 100 - 49 = 51. A score replaces
    // only a score directly behind which it would wait: 5 takes the place of 4 but leaves 3 alone,
    // because a signal stands between them.
    EXPECT_EQ(api.waiting(), 6u);

    const std::vector<std::pair<std::string, std::string>> expected = {
        {"/api/kardelka/score", R"({"scoreA":1,"scoreB":1})"},
        {"/api/kardelka/score", R"({"scoreA":3,"scoreB":3})"},
        {"/api/kardelka/new-game", "{}"},
        {"/api/kardelka/score", R"({"scoreA":5,"scoreB":5})"},
        {"/api/kardelka/new-game-set", "{}"},
        {"/api/kardelka/new-game", "{}"},
        {"/api/kardelka/score", R"({"scoreA":59,"scoreB":51})"},
    };
    size_t mostInFlight = 0;
    ASSERT_TRUE(FramesUntil(app, [&] {
        // Sampled on each check during the whole run, since a moment with two requests would not
        // show at the end.
        mostInFlight = std::max(mostInFlight, InFlight());
        return LogCount() == expected.size() && InFlight() == 0;
    }));
    EXPECT_EQ(mostInFlight, 1u);
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(requests[i].path, expected[i].first);
        EXPECT_EQ(requests[i].body, expected[i].second);
        // One request at a time means one answer at a time, so log line i belongs to request i.
        EXPECT_EQ(app.platform.log[i].message,
                  "PATCH to " + server.url() + expected[i].first + " success: HTTP 200 Response: ok");
    }
    EXPECT_EQ(api.waiting(), 0u);

    api.PostScore(60, 60);  // with nothing in flight a call goes out at once again
    EXPECT_EQ(InFlight(), 1u);
    ASSERT_TRUE(FramesUntil(app, [&] { return LogCount() == expected.size() + 1; }));
}

TEST_F(BraxoApiTest, StoppingTheRoutinesReleasesTheRequestsSilently) {
    server.Respond("/api/kardelka/score", 200, "late", 2s);
    api.PostScore(1, 1);
    api.NewGame();
    api.PostScore(2, 2);
    // The first request must have reached the server before the stop, or the total of 2 at the end
    // would not hold.
    ASSERT_TRUE(FramesUntil(app, [&] { return server.requestCount() == 1; }));
    EXPECT_EQ(InFlight(), 1u);
    // The new game and the second score; the score has no waiting score right before it to
    // replace.
    EXPECT_EQ(api.waiting(), 2u);
    holder.StopAllRoutines();
    EXPECT_EQ(InFlight(), 0u);
    EXPECT_EQ(api.waiting(), 0u) << "nothing stale is left to go out with the next call";
    // Gives a stray log line or a queued call the chance to show itself.
    app.frames(5);
    EXPECT_EQ(LogCount(), 0u);

    server.Respond("/api/kardelka/score", 200, "ok");
    api.PostScore(3, 3);
    ASSERT_TRUE(FramesUntil(app, [&] { return LogCount() == 1; }));
    const auto requests = server.requests();
    // The stopped request and the new one; the two calls that were waiting never reached the
    // server.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].body, R"({"scoreA":3,"scoreB":3})");
}

TEST_F(BraxoApiTest, RequestThatCannotStartThrowsToTheCaller) {
    api.endpoint = "no such address";
    EXPECT_THROW(api.PostScore(1, 2), HttpError);
    // The second call throws too instead of queueing, so a failed start does not leave the client
    // looking busy.
    EXPECT_THROW(api.NewGame(), HttpError);

    // The address is valid here, so what fails is the object, which belongs to no scene.
    engine::Object detached("Detached");
    auto& lone = detached.AddComponent<BRAXO_API>();
    lone.SetServiceUrl(server.url());
    EXPECT_THROW(lone.PostScore(1, 2), std::runtime_error);
    app.frames(2);
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_EQ(InFlight(), 0u);
}

TEST(BraxoApiConfig, ServiceUrlReplacesTheHostAndKeepsTheApiPath) {
    EXPECT_EQ(BRAXO_API().timeout, 10s);
    EXPECT_EQ(BRAXO_API().endpoint, "http://127.0.0.1:8787/api/kardelka") << "where kardel-live listens";
    struct Case {
        std::string flag;
        std::string endpoint;
    };
    const std::string fallback = std::string(BRAXO_API::kDefaultHost) + "/api/kardelka";
    const std::vector<Case> cases = {
        {"", fallback},
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080/api/kardelka"},
        {"https://scores.example.org/", "https://scores.example.org/api/kardelka"},
        {"http://127.0.0.1:9/api/kardelka", "http://127.0.0.1:9/api/kardelka"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flag);
        // A new component for each case, so no address carries over from the one before.
        BRAXO_API api;
        AppConfig config;
        config.liveScoreUrl = c.flag;
        ConfigureLiveScore(api, config);
        // An empty flag keeps the default, a trailing slash is not doubled, and an address that
        // already ends in the API path does not get it twice.
        EXPECT_EQ(api.endpoint, c.endpoint);
        EXPECT_EQ(api.endpoint + api.newScore, c.endpoint + "/score");
    }
}

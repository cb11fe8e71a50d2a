/*
 * Tests an HTTP client that belongs to a scene and works while its frames pass. A request goes out
 * through Start with a callback or through Send from a coroutine; frames are then run until a
 * local result is filled. The result, the client's in-flight count and what the local server
 * recorded are then compared with what the case expects. Cancelling, ending the scene and an HTTPS
 * server with a refused certificate are tested as well.
 */
#include <curl/curl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "net/HttpClient.h"
#include "net/HttpSend.h"
#include "support/LocalHttpServer.h"
#include "support/TestApp.h"

using namespace std::chrono_literals;

namespace {

HttpRequest Request(std::string method, std::string url, std::string body = {}) {
    HttpRequest r;
    r.method = std::move(method);
    r.url = std::move(url);
    r.body = std::move(body);
    return r;
}

// The request is taken by value because a coroutine keeps its parameters in its own frame, so it
// lives on while Send is awaited; a reference to a temporary would dangle. client and out are
// references and have to outlive the routine. out is filled after the resume, so a routine ended
// while waiting leaves it empty.
engine::Routine AwaitInto(HttpClient& client, HttpRequest request, std::optional<HttpResult>& out) {
    HttpResult result = co_await client.Send(request);
    out = std::move(result);
}

class HttpClientTest : public ::testing::Test {
  protected:
    LocalHttpServer server;  // outlives the app, so its keep-alive connections close before it stops
    TestApp app;
    HttpClient& client = HttpClient::ForScene(app.scene);
    engine::Object& owner = app.root().CreateChild("Owner");
};

}  // namespace

TEST_F(HttpClientTest, RoutineSendsTheRequestAndResumesInALaterFrameWithTheAnswer) {
    server.Respond("/things", 201, "made");
    // The length 5 counts a, the zero byte, b and the two bytes C3 A9; without it the string would
    // end at the zero byte and hold just "a".
    HttpRequest request = Request("POST", server.url() + "/things?x=1", std::string("a\0b\xC3\xA9", 5));
    // libcurl can add an Expect header of its own to an upload; the empty value asks for none,
    // which the HasHeader check at the end confirms.
    request.headers = {{"Content-Type", "application/octet-stream"}, {"X-Trace", "7"}, {"Expect", ""}};
    std::optional<HttpResult> result;
    // Lets the scene go idle first, so that WantsFrame turning true below can be put down to the
    // request.
    app.frames(1);
    ASSERT_FALSE(app.scene.WantsFrame());
    owner.StartRoutine(AwaitInto(client, request, result));

    EXPECT_FALSE(result);                 // starting never waits for the network
    EXPECT_TRUE(app.scene.WantsFrame());  // an idle loop must not sleep on a request in flight
    EXPECT_EQ(client.inFlight(), 1u);
    ASSERT_TRUE(FramesUntil(app, [&] { return result.has_value(); }));
    EXPECT_TRUE(result->ok());
    EXPECT_EQ(result->status, 201);
    EXPECT_EQ(result->body, "made");
    EXPECT_EQ(result->error, "");
    EXPECT_EQ(client.inFlight(), 0u);

    auto got = server.requests();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "POST");
    EXPECT_EQ(got[0].path, "/things");
    EXPECT_EQ(got[0].body, std::string("a\0b\xC3\xA9", 5));
    EXPECT_EQ(got[0].Header("Content-Type"), "application/octet-stream");
    EXPECT_EQ(got[0].Header("X-Trace"), "7");
    EXPECT_FALSE(got[0].HasHeader("Expect"));
}

TEST_F(HttpClientTest, FailuresAreToldApartByTransportCodeAndStatus) {
    // A server started and stopped again yields a port with no listener, so the connect is refused
    // instead of timing out.
    LocalHttpServer closed;
    closed.Stop();
    server.Respond("/missing", 404, "no such thing");
    server.Respond("/slow", 200, "late", 3s);
    struct Case {
        std::string url;
        std::chrono::milliseconds timeout;
        int curlCode;
        long status;
        std::string body;
        std::string errorStart;
    };
    // The cases differ in how far the exchange gets. A 404 is a complete transfer, so the curl
    // code is 0 and the body is kept although ok() is false. A refused connect gives 7, and an
    // answer slower than the timeout (3 s against 150 ms) gives 28, both with status 0.
    const std::vector<Case> cases = {
        {server.url() + "/missing", 10s, 0, 404, "no such thing", "The requested URL returned error: 404"},
        {closed.url() + "/x", 10s, 7, 0, "",
         "Failed to connect to 127.0.0.1 port " + std::to_string(closed.port())},
        {server.url() + "/slow", 150ms, 28, 0, "", "Operation timed out after "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        HttpRequest request = Request("PATCH", c.url, "{}");
        request.timeout = c.timeout;
        std::optional<HttpResult> result;
        client.Start(request, [&](HttpResult&& r) { result = std::move(r); });
        ASSERT_TRUE(FramesUntil(app, [&] { return result.has_value(); }));
        EXPECT_FALSE(result->ok());
        EXPECT_EQ(result->curlCode, c.curlCode);
        EXPECT_EQ(result->status, c.status);
        EXPECT_EQ(result->body, c.body);
        // rfind from position 0 yields 0 exactly when the text begins with errorStart; the rest,
        // such as elapsed times, may vary.
        EXPECT_EQ(result->error.rfind(c.errorStart, 0), 0u) << result->error;
    }
}

// Whatever a peer sends, a request costs at most its kept head and its read limit: the body is kept up to
// keptBodyBytes and counted beyond; past readLimitBytes reading stops and the transfer ends, which the peer
// sees as a closed connection long before its answer is through.
TEST_F(HttpClientTest, AnAnswerOfAnySizeCostsAtMostItsKeptHeadAndTheReadLimit) {
    constexpr std::uint64_t kHuge = 200ull << 20;
    const HttpRequest defaults;
    const size_t kept = defaults.keptBodyBytes, limit = defaults.readLimitBytes;
    ASSERT_LE(kept, 4096u);
    ASSERT_LE(limit, 256u * 1024);
    struct Case {
        const char* path;
        int status;
        std::uint64_t size;
        bool stopped;
    };
    // Sizes sit on both sides of the borders. With kept + 1 bytes the body loses one byte but is
    // counted in full; exactly limit bytes are still read to the end, so stopping needs more than
    // the limit. kHuge is 200 * 1024 * 1024 = 209715200 bytes.
    const Case cases[] = {
        {"/just-kept", 200, kept, false},  {"/one-more", 200, kept + 1, false},
        {"/at-limit", 200, limit, false},  {"/huge", 200, kHuge, true},
        {"/huge-error", 503, kHuge, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        server.RespondLarge(c.path, c.status, c.size);
        // The server's counter runs on across the cases, so each one measures the difference from
        // here.
        const std::uint64_t sentBefore = server.bodyBytesSent();
        std::optional<HttpResult> result;
        client.Start(Request("PATCH", server.url() + c.path, "{}"),
                     [&](HttpResult&& r) { result = std::move(r); });
        ASSERT_TRUE(FramesUntil(
            app, [&] { return result.has_value(); }, 20s));
        EXPECT_EQ(result->curlCode, 0) << result->error;
        EXPECT_EQ(result->status, c.status);
        EXPECT_EQ(result->ok(), c.status < 400);
        EXPECT_EQ(result->body, std::string(std::min<std::uint64_t>(c.size, kept), 'x'));
        EXPECT_EQ(result->readStopped, c.stopped);
        EXPECT_EQ(result->bodyCut(), c.size > kept);
        if (c.stopped) {
            // One more receive buffer at most came in after the limit was reached.
            EXPECT_GT(result->bodyBytes, limit);
            EXPECT_LE(result->bodyBytes, limit + CURL_MAX_WRITE_SIZE);
            // An eighth of kHuge is 26214400 bytes, which leaves wide room for data already handed
            // to socket buffers when the client closes.
            EXPECT_LT(server.bodyBytesSent() - sentBefore, c.size / 8) << "the answer was read through";
        } else {
            EXPECT_EQ(result->bodyBytes, c.size);
        }
        if (c.status >= 400) {
            EXPECT_EQ(result->error, "The requested URL returned error: 503");
        }
    }
    EXPECT_EQ(client.inFlight(), 0u);
}

TEST_F(HttpClientTest, MalformedUrlThrowsBeforeAnythingIsSent) {
    // An empty string, text without a scheme and a host with a space: each has to throw out of
    // Start itself, not reach the callback, and leave no request counted.
    for (const char* url : {"", "not a url", "http://exa mple.org/x"}) {
        SCOPED_TRACE(url);
        EXPECT_THROW(client.Start(Request("GET", url), [](HttpResult&&) {}), HttpError);
    }
    EXPECT_EQ(client.inFlight(), 0u);
}

TEST_F(HttpClientTest, FiftyRequestsInFlightFinishInAnyOrderWithoutHoldingAFrame) {
    constexpr int kCount = 50;
    for (int i = 0; i < kCount; ++i)
        server.Respond("/r" + std::to_string(i), 200, "answer " + std::to_string(i), i == 0 ? 500ms : 0ms);
    std::vector<std::string> answers(kCount);
    std::vector<int> finishOrder;
    for (int i = 0; i < kCount; ++i)
        client.Start(Request("PUT", server.url() + "/r" + std::to_string(i), std::to_string(i)),
                     [&, i](HttpResult&& r) {
                         answers[i] = r.body;
                         finishOrder.push_back(i);
                     });
    app.frames(1);  // frames pass while the requests travel
    EXPECT_TRUE(app.scene.WantsFrame());
    EXPECT_EQ(std::count(finishOrder.begin(), finishOrder.end(), 0), 0);  // the frame did not wait for it

    ASSERT_TRUE(FramesUntil(
        app, [&] { return finishOrder.size() == kCount; }, 20s));
    for (int i = 0; i < kCount; ++i) EXPECT_EQ(answers[i], "answer " + std::to_string(i));
    EXPECT_EQ(finishOrder.back(), 0);  // the first one sent, answered slowest, does not hold up the others
    EXPECT_EQ(server.requestCount(), static_cast<size_t>(kCount));
    app.frames(1);
    EXPECT_FALSE(app.scene.WantsFrame());  // nothing in flight: the loop may sleep
}

TEST_F(HttpClientTest, StoppingOrDestroyingAWaitingRoutineReleasesItsRequest) {
    server.Respond("/slow", 200, "late", 2s);
    struct Case {
        const char* name;
        std::function<void(engine::Object&)> end;
    };
    const std::vector<Case> cases = {
        {"stop all", [](engine::Object& o) { o.StopAllRoutines(); }},
        {"destroy owner", [](engine::Object& o) { o.DestroyNow(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Object& o = app.root().CreateChild("Waiting");
        std::optional<HttpResult> result;
        o.StartRoutine(AwaitInto(client, Request("GET", server.url() + "/slow"), result));
        // Ending the routine has to meet a request under way, so wait until the server has seen
        // it. The record is then cleared, or the next case would pass this wait on the old
        // request.
        ASSERT_TRUE(FramesUntil(app, [&] { return server.requestCount() > 0; }));
        server.ClearRequests();
        EXPECT_EQ(client.inFlight(), 1u);
        c.end(o);
        // Checked with no frame in between: the count has to drop within the call that ends the
        // routine. The frames after it give a late resume the chance to show.
        EXPECT_EQ(client.inFlight(), 0u);
        app.frames(3);
        EXPECT_FALSE(result);
    }
}

TEST_F(HttpClientTest, CancelledCallbackNeverRunsAndTheSceneMayEndWithRequestsInFlight) {
    server.Respond("/slow", 200, "late", 2s);
    bool called = false;
    // The callbacks refer to locals of this test, which are gone before the fixture's scene is
    // torn down, so ending the scene has to drop them without calling them.
    auto id = client.Start(Request("GET", server.url() + "/slow"), [&](HttpResult&&) { called = true; });
    client.Start(Request("GET", server.url() + "/slow"), [&](HttpResult&&) { called = true; });
    std::optional<HttpResult> awaited;
    owner.StartRoutine(AwaitInto(client, Request("GET", server.url() + "/slow"), awaited));
    ASSERT_TRUE(FramesUntil(app, [&] { return server.requestCount() == 3; }));
    client.Cancel(id);
    client.Cancel(id);  // twice is harmless
    EXPECT_EQ(client.inFlight(), 2u);
    EXPECT_EQ(&HttpClient::ForScene(app.scene), &client);
    // The fixture's scene now ends with two transfers in flight; under ASan nothing may leak.
    EXPECT_FALSE(called);
}

TEST(HttpClientTls, UntrustedCertificateIsRefused) {
    // Stands outside the fixture because it needs an HTTPS server; as there, the server is
    // declared first so that it outlives the app.
    LocalHttpServer tls(LocalHttpServer::Scheme::Https);
    TestApp app;
    HttpClient& client = HttpClient::ForScene(app.scene);
    std::optional<HttpResult> result;
    client.Start(Request("PATCH", tls.url() + "/api/kardelka/score", "{}"),
                 [&](HttpResult&& r) { result = std::move(r); });
    ASSERT_TRUE(FramesUntil(app, [&] { return result.has_value(); }));
    EXPECT_FALSE(result->ok());
    EXPECT_EQ(result->curlCode, 60) << result->error;  // peer certificate cannot be authenticated
    EXPECT_EQ(result->status, 0);
    EXPECT_EQ(tls.requestCount(), 0u);  // nothing was sent to an unverified peer
}

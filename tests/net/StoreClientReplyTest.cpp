/*
 * Tests how the HTTP status and JSON body of a store's answer are turned into a verdict and a
 * short reason. A table of status and body pairs fixes the kind and the exact reason text for
 * each, and a second test bounds the length of the reason.
 */
#include <gtest/gtest.h>

#include "net/StoreReply.h"

namespace {
using Kind = StoreVerdict::Kind;

TEST(StoreReply, EachAnswerMeansDeliveredRetryUnauthorizedOrRefused) {
    struct Case {
        long status;
        const char* body;
        Kind kind;
        const char* reason;
    };
    // The status name counts when it is a string at error.status; at the top level or inside an
    // array it is ignored, which leaves a bare HTTP 409 and a retry. CR and LF each turn into a
    // space, hence the two spaces in "bad  line".
    const Case cases[] = {
        {200, "{}", Kind::Delivered, ""},
        {409, R"({"error":{"code":409,"status":"ALREADY_EXISTS"}})", Kind::Delivered,
         "HTTP 409 ALREADY_EXISTS"},
        {409, R"({"error":{"code":409,"status":"ABORTED","message":"contention"}})", Kind::Retry,
         "HTTP 409 ABORTED: contention"},
        {409, R"({"status":"ALREADY_EXISTS"})", Kind::Retry, "HTTP 409"},
        {409, R"({"error":{"status":["ALREADY_EXISTS"]}})", Kind::Retry, "HTTP 409"},
        {400, R"({"error":{"status":"INVALID_ARGUMENT","message":"bad\r\nline"}})", Kind::Refused,
         "HTTP 400 INVALID_ARGUMENT: bad  line"},
        {403, "", Kind::Refused, "HTTP 403"},
        {404, "not json", Kind::Refused, "HTTP 404"},
        {413, "", Kind::Refused, "HTTP 413"},
        {401, "", Kind::Unauthorized, "HTTP 401"},
        {408, "", Kind::Retry, "HTTP 408"},
        {429, "", Kind::Retry, "HTTP 429"},
        {500, "", Kind::Retry, "HTTP 500"},
        {503, "", Kind::Retry, "HTTP 503"},
        {302, "", Kind::Retry, "HTTP 302"},
    };
    for (const Case& c : cases) {
        StoreVerdict v = JudgeStoreAnswer(c.status, c.body);
        EXPECT_EQ(v.kind, c.kind) << c.status << " " << c.body;
        EXPECT_EQ(v.reason, c.reason) << c.status << " " << c.body;
    }
}

TEST(StoreReply, ALongMessageIsCutShort) {
    std::string body =
        R"({"error":{"status":"INVALID_ARGUMENT","message":")" + std::string(5000, 'x') + R"("}})";
    StoreVerdict v = JudgeStoreAnswer(400, body);
    EXPECT_LT(v.reason.size(), 300u);
    EXPECT_TRUE(v.reason.ends_with("..."));
}
}  // namespace

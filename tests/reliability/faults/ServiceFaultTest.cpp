// The document store and the live-score service misbehaving in every way we know, then healing: no record
// is lost or taken twice, the main loop never stalls, and the store's token shows in no log line.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "board_variant/live_score/BRAXO_API.h"
#include "design/ControllerSlots.h"
#include "net/DocumentStore.h"
#include "records/CloudStoreManager.h"
#include "reliability/faults/FaultServer.h"
#include "reliability/support/Frames.h"
#include "reliability/support/FullApp.h"
#include "support/TestApp.h"

namespace {
using namespace std::chrono_literals;
using Mode = FaultServer::Mode;

// One distinctive value serves two checks: it must appear in the store's Authorization header and
// must not appear in any log line or script output.
const std::string kToken = "tok-5150-SECRET-never-shown";
const std::string kBase = "/v1/projects/kardel/databases/(default)";

// The expected end of a record once the store is healthy again. It decides three checks at the end
// of the test: whether the document is marked uploaded, whether it carries a refusal reason, and
// whether the store may see more requests after healing.
enum class After {
    UploadedOnce,  // retried until the store took it, and taken once
    Refused,       // refused for good: kept with the store's reason, never sent again
    Delivered,     // the store said it has it already: not sent again
};

// The time in `faulty` is split evenly over three records: the default of 1500 ms gives 500 ms of
// frames after each submit.
struct FaultCase {
    const char* name;
    FaultServer::Fault fault;
    After after;
    std::chrono::milliseconds faulty = 1500ms;
};

// Builds the error body the store's client reads its verdict from. The status goes in unescaped,
// so it must be plain text.
std::string StoreError(int code, const char* status) {
    return "{\"error\":{\"code\":" + std::to_string(code) + ",\"message\":\"m\",\"status\":\"" + status +
           "\"}}";
}

// The 409 rows differ only in their body: ALREADY_EXISTS alone counts as delivered, while another
// status, none at all or unreadable bytes mean a retry. For a 200 the code is enough, whatever the
// body holds. Among the 4xx codes, 403 and 404 are final, while 401 and 429 are tried again.
const FaultCase kCases[] = {
    {"down", {Mode::Down}, After::UploadedOnce},
    // Past the store's 15 s and the live score's 10 s time-outs.
    {"slow", {Mode::Slow}, After::UploadedOnce, 16500ms},
    {"status_404", {Mode::Status, 404, StoreError(404, "NOT_FOUND")}, After::Refused},
    {"status_403", {Mode::Status, 403, StoreError(403, "PERMISSION_DENIED")}, After::Refused},
    {"status_401", {Mode::Status, 401, StoreError(401, "UNAUTHENTICATED")}, After::UploadedOnce},
    {"status_429", {Mode::Status, 429, StoreError(429, "RESOURCE_EXHAUSTED")}, After::UploadedOnce},
    {"status_500", {Mode::Status, 500, StoreError(500, "INTERNAL")}, After::UploadedOnce},
    {"status_503_html", {Mode::Status, 503, "<html>down</html>"}, After::UploadedOnce},
    {"conflict_aborted", {Mode::Status, 409, StoreError(409, "ABORTED")}, After::UploadedOnce},
    {"conflict_failed_precondition",
     {Mode::Status, 409, StoreError(409, "FAILED_PRECONDITION")},
     After::UploadedOnce},
    {"conflict_no_status", {Mode::Status, 409, "{}"}, After::UploadedOnce},
    {"conflict_garbage", {Mode::Status, 409, "\xff\xfe{{{"}, After::UploadedOnce},
    {"conflict_already_exists", {Mode::Status, 409, StoreError(409, "ALREADY_EXISTS")}, After::Delivered},
    {"ok_with_garbage_body", {Mode::Status, 200, "\xff not json"}, After::Delivered},
    {"garbage", {Mode::Garbage}, After::UploadedOnce},
    {"reset_mid_answer", {Mode::Reset}, After::UploadedOnce},
    {"huge_body", {Mode::Huge}, After::UploadedOnce},
};

// GoogleTest finds this overload by the argument's type and prints the case's name in failures,
// not the raw bytes of the struct.
void PrintTo(const FaultCase& c, std::ostream* out) {
    *out << c.name;
}

class ServiceFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(ServiceFault, NothingLostNothingTwiceNoStallNoToken) {
    const FaultCase& c = GetParam();
    // Declared outside the block that holds the app, so the servers and the data directory outlive
    // it and it can still reach them while it shuts down.
    FaultServer store, live;
    // The fault is in place before the app exists, so its first request already meets it.
    store.Set(c.fault);
    live.Set(c.fault);
    TempDir dir;
    AppConfig config;
    config.dataDir = dir.path();
    config.storeUrl = store.url() + kBase;
    config.storeToken = kToken;
    config.liveScoreUrl = live.url();
    {
        FullApp app(config, 1, [](engine::Object& root) {
            // A short first retry lets failed uploads be tried again within the faulty time and
            // soon after healing.
            root.Find("Controllers/CloudStoreManager")->GetComponent<CloudStoreManager>()->firstRetry = 50ms;
        });
        FrameLoop loop(*app.scene);
        auto& api = *app.scene->root().Find("Controllers/BRAXO_API")->GetComponent<BRAXO_API>();
        int committed = 0, notCommitted = 0;
        auto submit = [&](int k) {
            GameData record;
            record.player1_faction = "ST";
            record.player2_faction = "MO";
            record.round1_player1_score = k;
            record.round1_player2_score = k + 1;
            CloudStoreManager::instance->submitGame(record,
                                                    [&](bool ok) { ++(ok ? committed : notCommitted); });
        };
        // Three records while the services misbehave, scores posted all along.
        auto third = c.faulty / 3;
        // In the slow case each third is 5500 ms. The first record is thus under way for the full
        // 16.5 s and outlasts the store's 15 s time-out, and the first score outlasts the 10 s
        // one.
        for (int k = 0; k < 3; ++k) {
            submit(k);
            api.PostScore(k, 10 * k);
            loop.For(std::chrono::duration_cast<std::chrono::milliseconds>(third));
        }
        EXPECT_EQ(committed, 3) << "every record committed on the device, whatever the network does";
        EXPECT_EQ(notCommitted, 0);

        // The live score claims no success it did not have.
        auto successes = [&] {
            return std::count_if(app.platform.log.begin(), app.platform.log.end(), [](const auto& l) {
                return l.message.rfind("PATCH to ", 0) == 0 &&
                       l.message.find(" success: ") != std::string::npos;
            });
        };
        // Integer division keeps the class of the code: 200 / 100 is 2, 409 / 100 is 4. Only a
        // case answering with a 2xx status may have success lines in the log by now.
        bool answersOk = c.fault.mode == Mode::Status && c.fault.status / 100 == 2;
        EXPECT_EQ(successes() > 0, answersOk);
        // Has to be read before the store heals. For refused and delivered records it is the final
        // number of requests, and any later one shows up as a difference.
        size_t requestsBeforeHealing = store.requests().size();
        store.Set({Mode::Healthy});
        live.Set({Mode::Healthy});
        // Opens the database afresh on each call, and a failed open or list counts as not settled
        // yet, so the wait goes on. A record is settled when it is uploaded or has a refusal
        // reason.
        auto settled = [&] {
            DocumentStore db;
            if (!db.Open(DocumentStore::DefaultFile(dir.path()), DocumentStore::Mode::ReadOnly)) return false;
            auto docs = db.List(CloudStoreManager::kCollection);
            if (!docs || docs->size() != 3) return false;
            return std::all_of(docs->begin(), docs->end(), [](const StoredDocument& d) {
                return d.uploaded || !d.refusedReason.empty();
            });
        };
        EXPECT_TRUE(loop.Until(settled, 30s)) << "every record uploaded or refused once the store heals";
        // One more score after healing gives the live-score service something to accept, and the
        // 300 ms of frames give the answer time to arrive and be logged.
        api.PostScore(1, 2);
        loop.For(300ms);

        DocumentStore db;
        ASSERT_TRUE(db.Open(DocumentStore::DefaultFile(dir.path()), DocumentStore::Mode::ReadOnly));
        auto docs = db.List(CloudStoreManager::kCollection).value();
        ASSERT_EQ(docs.size(), 3u);
        std::set<std::string> ids;
        for (const StoredDocument& d : docs) {
            ids.insert(d.id);
            // The two fields must be opposites: a refused record is not uploaded and has a reason,
            // any other is uploaded and has none.
            EXPECT_EQ(d.uploaded, c.after != After::Refused) << d.id;
            EXPECT_EQ(d.refusedReason.empty(), c.after != After::Refused) << d.id;
        }
        EXPECT_EQ(ids.size(), 3u);
        auto requests = store.requests();
        std::map<std::string, int> taken;
        // Covers failed attempts as well as good ones: a retry too must name a document from the
        // device and carry the token.
        for (const auto& r : requests) {
            EXPECT_TRUE(ids.count(r.documentId))
                << "an upload of a document the device does not have: " << r.target;
            EXPECT_EQ(r.authorization, "Bearer " + kToken);
            if (r.answered == 200) ++taken[r.documentId];
        }
        if (c.after == After::UploadedOnce) {
            // Equal sets mean both that no record is missing from the store and that it took none
            // the device does not have.
            EXPECT_EQ(store.stored(), ids);
            for (const auto& [id, n] : taken) EXPECT_EQ(n, 1) << id;
        } else {
            // Equal counts show that healing set off no new attempt: a refused or delivered record
            // is closed for good.
            EXPECT_EQ(requests.size(), requestsBeforeHealing)
                << "nothing sent again after the store's verdict";
        }
        for (const auto& r : live.requests())
            EXPECT_TRUE(r.authorization.empty()) << "no credentials to the live score";
        EXPECT_FALSE(live.requests().empty());
        EXPECT_GT(successes(), 0) << "the healed live score is told it";
        // An average per request is compared with 16 MiB, well above what the buffers can hold, so
        // a client that kept on reading the endless body would stand out.
        if (c.fault.mode == Mode::Huge) {
            // What went out includes the kernel's socket buffers, a few MiB per connection on loopback.
            EXPECT_LT(store.hugeBytesSent() / requestsBeforeHealing, 16u << 20)
                << "the store's client hangs up";
            EXPECT_LT(live.hugeBytesSent() / live.requests().size(), 16u << 20) << "the live score hangs up";
        }

        // Measured over the faulty and the healed time together, so a stall in either phase
        // counts.
        EXPECT_LT(loop.longest(), 50ms) << "the longest of " << loop.frames() << " frames";
        for (const auto& line : app.platform.log)
            EXPECT_EQ(line.message.find(kToken), std::string::npos) << line.message;
        for (const std::string& out : {app.scriptOut.str(), app.scriptErr.str()})
            EXPECT_EQ(out.find(kToken), std::string::npos);
    }
}

// The name becomes part of the test's name, so a new case needs a unique one made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Store, ServiceFault, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// The past matches as the players open them: from the send flow, read from the records store on its own
// thread, one entry per stored match in every state its upload can be in.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <string>
#include <vector>

#include "records/MatchTexts.h"
#include "records/PastMatchesPanel.h"
#include "records/RecordsFixture.h"
#include "support/LocalHttpServer.h"

namespace {
using namespace std::chrono_literals;
const std::string kBase = "/v1/projects/kardel/databases/(default)";
const std::string kDocuments = kBase + "/documents/gamesData";
const std::string kPanel = "Pages/Vesk/PastMatches";
const std::string kList = kPanel + "/Box/ListView/List";

std::string TextOf(RecordsApp& app, const std::string& path) {
    return app.at(path).GetComponent<engine::Text>()->text;
}

struct Entry {
    std::string details, upload;
    bool operator==(const Entry&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Entry& e) {
    return os << e.details << " | " << e.upload;
}

std::vector<Entry> Entries(RecordsApp& app) {
    std::vector<Entry> entries;
    engine::Object& list = app.at(kList);
    for (size_t i = 0; i < list.childCount(); ++i) {
        std::string at = kList + "/Entry[" + std::to_string(i) + "]/";
        entries.push_back({TextOf(app, at + "Details"), TextOf(app, at + "Upload")});
    }
    return entries;
}

TEST(PastMatches, EveryUploadStateNewestFirstFromTheSendFlow) {
    LocalHttpServer server;
    AppConfig config;
    config.storeUrl = server.url() + kBase;
    // A document that fails waits an hour for its next try: it stays queued for the whole test.
    RecordsApp app(config, 1h);
    auto submit = [&](const GameData& d, size_t requests) {
        CloudStoreManager::instance->submitGame(d);
        ASSERT_TRUE(app.framesUntil([&] { return server.requestCount() >= requests; }));
    };
    server.Respond(kDocuments, 403,
                   R"({"error":{"code":403,"message":"Missing permissions.","status":"PERMISSION_DENIED"}})");
    submit(PastMatchRecord("MO", "NG", 10, 8), 1);
    ASSERT_TRUE(app.framesUntil([&] { return !app.storedRecords().at(0).refusedReason.empty(); }));
    server.Respond(kDocuments, 503, "busy");
    submit(PastMatchRecord("SK", "SO", 3, 11), 2);
    ASSERT_TRUE(app.framesUntil([&] { return app.storedRecords().at(0).uploadAttempts == 1; }));
    // The last one goes the players' way: offered, sent with both factions, delivered.
    server.Respond(kDocuments, 200, "{}");
    GameDataManager& records = app.records();
    records.NewGame(false);
    records.NextRound(12, 4);
    records.SendData(9, 9);
    app.tap("Pages/Vesk/PanelPotvrzeniOdeslani/Box/BtnPoslat");
    app.tap("Pages/Vesk/PanelVyberFrakce/VyberFrakce1/BtnST");
    app.tap("Pages/Vesk/PanelVyberFrakce/VyberFrakce2/BtnZA");
    ASSERT_TRUE(app.framesUntil([&] { return app.storedRecords().at(0).uploaded; }));
    {
        // Committed by an earlier run that had no cloud store, through a connection of its own.
        DocumentStore store;
        ASSERT_TRUE(store.Open(DocumentStore::DefaultFile(app.storeDir), DocumentStore::Mode::Existing));
        ASSERT_TRUE(store.Insert(CloudStoreManager::kCollection, "kept",
                                 ToDocumentFields(PastMatchRecord("ST", "MO", 1, 2)), 1000,
                                 /*forUpload=*/false));
    }

    app.tap("Pages/Vesk/PanelDekovani/Box/BtnZapasy");
    ASSERT_TRUE(app.at(kPanel).activeInHierarchy());
    EXPECT_EQ(TextOf(app, kPanel + "/Box/Status"), match_texts::kReading) << "the store answers later";
    ASSERT_TRUE(app.framesUntil([&] { return app.at(kList).childCount() == 4; }));
    EXPECT_FALSE(app.at(kPanel + "/Box/Status").activeSelf());
    EXPECT_EQ(Entries(app), (std::vector<Entry>{
                                {"12 : 4, 9 : 9  ·  vyhrál hráč 1 (ST)", "Odesláno"},
                                {"3 : 11, 3 : 11  ·  vyhrál hráč 2 (SO)", "Čeká na odeslání"},
                                {"10 : 8, 10 : 8  ·  vyhrál hráč 1 (MO)",
                                 "Úložiště záznam odmítlo: HTTP 403 PERMISSION_DENIED: Missing permissions."},
                                {"1 : 2, 1 : 2  ·  vyhrál hráč 2 (MO)", "Jen v tomto zařízení"},
                            }));
    EXPECT_NE(TextOf(app, kList + "/Entry[0]/Heading").find("ST – ZA"), std::string::npos);

    // Opened again, the list is read anew rather than added to.
    app.tap(kPanel + "/Box/BtnZavrit");
    EXPECT_FALSE(app.at(kPanel).activeInHierarchy());
    app.tap("Pages/Vesk/PanelDekovani/Box/BtnZapasy");
    ASSERT_TRUE(app.framesUntil([&] { return app.at(kList).childCount() == 4; }));
    app.frames(3);
    EXPECT_EQ(app.at(kList).childCount(), 4u);
}

// More matches than the panel shows scroll under a finger laid on any entry.
TEST(PastMatches, ALongListScrollsUnderAFinger) {
    TempDir dir;
    {
        DocumentStore store;
        ASSERT_TRUE(store.Open(DocumentStore::DefaultFile(dir.path())));
        for (int i = 0; i < 12; ++i)
            ASSERT_TRUE(store.Insert(CloudStoreManager::kCollection, "m" + std::to_string(i),
                                     ToDocumentFields(PastMatchRecord("MO", "NG", i, 0)), 1000 + i));
    }
    AppConfig config;
    config.dataDir = dir.path();
    RecordsApp app(config);
    app.at(kPanel).GetComponent<PastMatchesPanel>()->Open();
    ASSERT_TRUE(app.framesUntil([&] { return app.at(kList).childCount() == 12; }));
    app.frames(1);
    engine::Object& last = app.at(kList + "/Entry[11]");
    const float before = last.worldPosition().y;
    app.drag(kList + "/Entry[3]", kList + "/Entry[0]");
    app.frames(1);
    EXPECT_LT(last.worldPosition().y, before - 200) << "the list moved up under the finger";
}

// A store that cannot be read is told as such; one that was damaged and begun anew says so over its list.
struct StoreCase {
    const char* name;
    const char* sql;  // what the file at the store's place holds before the app starts
    const char* status;
};
const StoreCase kStores[] = {
    {"Foreign", "CREATE TABLE notes(text TEXT); INSERT INTO notes VALUES('mine');",
     "Záznamy zápasů se nepodařilo přečíst.\n"
     "Na místě záznamů zápasů je cizí soubor. Nechali jsme ho být, záznamy se teď neuloží."},
    {"Nothing", nullptr, "V tomto zařízení zatím nejsou žádné záznamy zápasů."},
};
void PrintTo(const StoreCase& c, std::ostream* os) {
    *os << c.name;
}
class PastMatchesOfStore : public testing::TestWithParam<StoreCase> {};

TEST_P(PastMatchesOfStore, SaysWhatItFound) {
    const StoreCase& c = GetParam();
    TempDir dir;
    if (c.sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(DocumentStore::DefaultFile(dir.path()).c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, c.sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    AppConfig config;
    config.dataDir = dir.path();
    RecordsApp app(config);
    app.at(kPanel).GetComponent<PastMatchesPanel>()->Open();
    ASSERT_TRUE(
        app.framesUntil([&] { return TextOf(app, kPanel + "/Box/Status") != match_texts::kReading; }));
    EXPECT_EQ(TextOf(app, kPanel + "/Box/Status"), c.status);
    EXPECT_EQ(app.at(kList).childCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Records, PastMatchesOfStore, testing::ValuesIn(kStores),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace

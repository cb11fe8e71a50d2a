/*
 * Follows one match record from the panels to its end and checks that the players, the log and the
 * stored data tell the same story. A drawn match is sent with and without a cloud store and with a
 * usable or unusable data folder; the expected panel text and listing state come from one table.
 * Two more tests close the panel while the record is still being saved, and start the app on a
 * database that belongs to something else. Saving finishes some frames after the last pick, so the
 * tests run frames until the text or a flag changes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include <sqlite3.h>

#include "records/RecordListing.h"
#include "records/RecordsFixture.h"
#include "support/LocalHttpServer.h"

namespace {
using namespace std::chrono_literals;

const std::string kThanks = "Pages/Vesk/PanelDekovani";
const std::string kBase = "/v1/projects/kardel/databases/(default)";

enum class Store { None, Cloud };
enum class Folder { Usable, Unwritable };

// One combination of store and folder with what must come of it. The name becomes part of the
// test's name, so it may hold letters and digits but no spaces or dashes.
struct OutcomeCase {
    const char* name;
    Store store;
    Folder folder;
    const char* panelSays;
    const char* listed;  // the record's state in the listing; nullptr: nothing is stored
};

// The order matters: the closed-panel test below takes entries 0 and 2 by index, as its good
// outcome and its lost record. New cases belong at the end.
const OutcomeCase kOutcomes[] = {
    {"NoCloudStore", Store::None, Folder::Usable, GameDataManager::kTextUlozenoVZarizeni,
     "on this device only"},
    {"CloudStore", Store::Cloud, Folder::Usable, GameDataManager::kTextOdeslano, "uploaded"},
    {"UnwritableDataFolder", Store::None, Folder::Unwritable, GameDataManager::kTextNeulozeno, nullptr},
    {"UnwritableDataFolderWithCloudStore", Store::Cloud, Folder::Unwritable, GameDataManager::kTextNeulozeno,
     nullptr},
};

// googletest finds this by argument type and prints the name for a failing parameter instead of
// the raw bytes of the struct.
void PrintTo(const OutcomeCase& c, std::ostream* os) {
    *os << c.name;
}

// Level and text must match in the same entry; a warning with the same words does not count.
bool LoggedError(const RecordsApp& app, const std::string& part) {
    return std::any_of(app.platform.log.begin(), app.platform.log.end(), [&](auto& l) {
        return l.level == engine::LogLevel::Error && l.message.find(part) != std::string::npos;
    });
}

class RecordOutcome : public testing::TestWithParam<OutcomeCase> {};

// A drawn match sent through the panels: what the players are told, the log, and what is kept.
TEST_P(RecordOutcome, ThePanelSaysWhatBecameOfTheRecord) {
    const OutcomeCase& c = GetParam();
    LocalHttpServer server;
    TempDir dir;
    AppConfig config;
    if (c.store == Store::Cloud) config.storeUrl = server.url() + kBase;
    if (c.folder == Folder::Unwritable) {
        // A plain file in the middle of the path makes it impossible to create the folder below
        // it, even for root, which removing write permission would not do. The temporary stream
        // closes at the end of the statement, so the file is complete before the app starts.
        std::ofstream(dir.path() / "file") << "a file where the data folder should be";
        config.dataDir = dir.path() / "file" / "data";
    }
    RecordsApp app(config);
    GameDataManager& records = app.records();
    // Player 1 wins 10:8, player 2 wins 9:7 and the third round is tied at 12:12, so the match is
    // 1:1 in rounds and has no winner.
    records.NextRound(10, 8);
    records.NextRound(7, 9);
    records.SendData(12, 12);
    app.tap("Pages/Vesk/PanelPotvrzeniOdeslani/Box/BtnPoslat");
    app.tap("Pages/Vesk/PanelVyberFrakce/VyberFrakce1/BtnMO");
    app.tap("Pages/Vesk/PanelVyberFrakce/VyberFrakce2/BtnSK");
    // A reference, not a copy: the wait and the check below must see the text as the panel changes
    // it.
    auto& text = app.at(kThanks + "/Box/Text").GetComponent<engine::Text>()->text;
    ASSERT_TRUE(app.framesUntil([&] { return text != GameDataManager::kTextUkladani; }));
    EXPECT_EQ(text, c.panelSays);
    EXPECT_TRUE(app.at(kThanks).activeSelf());
    const bool stored = c.listed != nullptr;
    EXPECT_EQ(app.logged("Updated gamesData"), stored);
    EXPECT_EQ(LoggedError(app, "The match record could not be stored"), !stored);
    // A lost record has been checked in full by now: there is no request to wait for and no line
    // to list.
    if (!stored) return;

    if (c.store == Store::Cloud) {
        // The request is sent from outside the test's own steps, so its body can be read only
        // after waiting for it to arrive.
        ASSERT_TRUE(server.WaitForRequests(1));
        EXPECT_NE(server.requests()[0].body.find(R"("winning_faction":{"stringValue":""})"),
                  std::string::npos)
            << "a draw's winning faction is the empty text";
        // The request reaching the server does not yet mean that the local record is marked.
        // Frames must run until the flag is set, or the listing below could still show another
        // state. at(0) relies on the record being stored, which the log check above has shown.
        ASSERT_TRUE(app.framesUntil([&] { return app.storedRecords().at(0).uploaded; }));
    }
    std::ostringstream listing;
    EXPECT_EQ(ListStoredRecords(app.storeDir, listing), 0);
    // Compares just the end of the listing, because the line begins with the current date. With
    // one record stored, its state is the last thing printed.
    EXPECT_TRUE(listing.str().ends_with(std::string("winner draw  untimed  ") + c.listed + "\n"))
        << listing.str();
}

// The prefix makes the suite "Records/RecordOutcome". That keeps it apart from the plain
// "RecordOutcome" tests below, which do not use the parameterized fixture; googletest allows one
// fixture class per suite.
INSTANTIATE_TEST_SUITE_P(Records, RecordOutcome, testing::ValuesIn(kOutcomes),
                         [](const auto& info) { return std::string(info.param.name); });

// Closed while the record is still being saved: a good outcome leaves it closed (the next match's toss is
// under it), a lost record opens it again.
TEST(RecordOutcome, APanelClosedWhileSavingReopensOnlyForALostRecord) {
    for (const OutcomeCase* c : {&kOutcomes[0], &kOutcomes[2]}) {
        SCOPED_TRACE(c->name);
        TempDir dir;
        AppConfig config;
        if (c->folder == Folder::Unwritable) {
            std::ofstream(dir.path() / "file") << "a file where the data folder should be";
            config.dataDir = dir.path() / "file" / "data";
        }
        RecordsApp app(config);
        GameDataManager& records = app.records();
        records.NextRound(10, 8);
        records.NextRound(7, 9);
        records.SendData(12, 12);
        app.tap("Pages/Vesk/PanelPotvrzeniOdeslani/Box/BtnPoslat");
        app.tap("Pages/Vesk/PanelVyberFrakce/VyberFrakce1/BtnMO");
        // The last pick without a frame, and the panel closed before the store's answer can come back.
        records.OnClickSetFrakce2("SK");
        auto& text = app.at(kThanks + "/Box/Text").GetComponent<engine::Text>()->text;
        // Guards the premise: if the answer were already here, closing the panel next would test
        // nothing about reopening.
        ASSERT_EQ(text, GameDataManager::kTextUkladani);
        app.at(kThanks).SetActive(false);
        ASSERT_TRUE(app.framesUntil([&] { return text != GameDataManager::kTextUkladani; }));
        EXPECT_EQ(text, c->panelSays);
        // listed is nullptr just for the lost record, so the panel must be open there and stay
        // closed for the stored one.
        EXPECT_EQ(app.at(kThanks).activeSelf(), c->listed == nullptr);
    }
}

TEST(RecordOutcome, AStoreThatIsNotOursIsToldToThePlayersOnce) {
    TempDir dir;
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(DocumentStore::DefaultFile(dir.path()).c_str(), &db), SQLITE_OK);
        // SQLite creates the file's content with the first write, so opening alone would leave no
        // foreign database to find. The table makes it a valid database that is not a damaged one.
        sqlite3_exec(db, "CREATE TABLE notes (text TEXT)", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    AppConfig config;
    config.dataDir = dir.path();
    RecordsApp app(config);
    std::vector<std::string> told;
    app.cloud().onProblem = [&](const std::string& text) { told.push_back(text); };
    ASSERT_TRUE(app.framesUntil([&] { return !told.empty(); }));
    EXPECT_EQ(told[0], CloudStoreManager::ProblemText(DocumentStore::Problem::Foreign));
    EXPECT_TRUE(LoggedError(app, "is not ours"));

    // done separates an answer of false from no answer yet, and committed starts as true so that
    // the false must come from the callback.
    bool done = false, committed = true;
    app.cloud().submitGame(GameData{}, [&](bool ok) {
        done = true;
        committed = ok;
    });
    ASSERT_TRUE(app.framesUntil([&] { return done; }));
    EXPECT_FALSE(committed);
    // Gives a second report the chance to arrive; checking the count at once could miss it.
    app.frames(3);
    EXPECT_EQ(told.size(), 1u) << "the same problem is not told again";
}
}  // namespace

// A disk that fills up, made by a child whose files may not grow past a limit (RLIMIT_FSIZE, with SIGXFSZ
// ignored so that a write past it fails with EFBIG as on a full disk): every save keeps the previous whole
// file, every record is either committed or reported as not saved, and nothing reported is missing.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <functional>
#include <map>
#include <sstream>
#include <thread>

#include "design/ControllerSlots.h"
#include "design/round_robin/RoundRobinPageDesign.h"
#include "engine/Scene.h"
#include "net/DocumentStore.h"
#include "records/CloudStoreManager.h"
#include "reliability/support/Child.h"
#include "reliability/support/FullApp.h"
#include "support/TestApp.h"
#include "tournament/TurnajSaveFile.h"

namespace {
namespace fs = std::filesystem;

// Soft and hard limit are set to the same value, so an ordinary process cannot raise it again. The
// limit binds the process that calls this and counts per file, not in total, so this belongs in
// the child: the parent still has to work without it.
void LimitFileSize(rlim_t bytes) {
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_FSIZE, &limit);
}

// Both sides of the comparison go through this one serialisation: the child's table in memory and
// the table the parent loads back. Equal text then means equal players as far as the save format
// can tell.
std::string TableText(const std::vector<TurnajPlayer>& players) {
    return SerializeTurnajSave(SaveFromPlayers(players));
}

TEST(DiskFull, EveryTableSaveKeepsThePreviousWholeFile) {
    TempDir dir;
    int status = 0;
    // The child adds players with long names, each add a save, until well past the limit; it reports after
    // each add whether the save was logged as failed, and the table it tried to write.
    std::string report = RunChild(
        [&](int out) {
            // 48 KiB is 49152 bytes and each name is a little over 3000, so at most 16 names fit
            // if they are written out in full, and the later ones of the 24 adds run into the
            // limit.
            LimitFileSize(48 << 10);
            backend::NullPlatform platform(dir.path());
            engine::Scene scene(platform);
            engine::Object& page = scene.root().CreateChild("Turnaj");
            engine::Object& slot = scene.root().CreateChild("TurnajManagerUnused");
            RoundRobinPage rr = BuildRoundRobinPage(page, slot, dir.path());
            engine::Driver driver(scene);
            driver.Frames(1);
            for (int k = 0; k < 24; ++k) {
                // The running number keeps the names distinct, so the hash reported after one add
                // can be told from that of the next.
                rr.inputFieldNewPlayerName->SetText("Hráč " + std::to_string(k) + " " +
                                                    std::string(3000, 'x'));
                // The log keeps old messages, so a failed save shows as a rise in the count across
                // this one add, not as the mere presence of the message. rfind with position 0 is
                // a prefix test.
                size_t failuresBefore = 0, failuresAfter = 0;
                for (auto& l : platform.log)
                    failuresBefore += l.message.rfind("Round-robin table not saved", 0) == 0;
                rr.manager->AddNewPlayer();
                for (auto& l : platform.log)
                    failuresAfter += l.message.rfind("Round-robin table not saved", 0) == 0;
                std::string text = TableText(rr.manager->Players());
                // A hash keeps the report line at two words. The table text itself has spaces and
                // thousands of characters, which the parent's word-by-word reading could not take.
                WriteLine(out, (failuresAfter > failuresBefore ? "failed " : "saved ") +
                                   std::to_string(std::hash<std::string>{}(text)));
            }
        },
        status);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << report;
    std::istringstream in(report);
    std::string outcome, lastSaved;
    int saved = 0, failed = 0;
    // lastSaved ends as the hash of the latest successful save, even when failures follow it:
    // saved A, saved B, failed C leaves B, which is what the file must hold.
    for (std::string hash; in >> outcome >> hash;) {
        if (outcome == "saved")
            lastSaved = hash, ++saved;
        else
            ++failed;
    }
    // Both outcomes must occur, or the comparison below would prove nothing about a save that
    // fails after a good one.
    ASSERT_GT(saved, 0);
    ASSERT_GT(failed, 0) << "the limit was never reached";
    TurnajLoad load = LoadTurnajTable(dir.path(), false);
    ASSERT_EQ(load.outcome, TurnajLoad::Outcome::Loaded) << load.error;
    EXPECT_EQ(std::to_string(std::hash<std::string>{}(TableText(load.players))), lastSaved)
        << "the file holds the last table reported saved";
    // The save file must be the directory's sole entry, so a partly written helper file from a
    // failed save fails the test too.
    for (const auto& e : fs::directory_iterator(dir.path()))
        EXPECT_EQ(e.path(), TurnajSavePath(dir.path())) << "left behind";
}

TEST(DiskFull, EveryRecordIsCommittedOrReportedNotSaved) {
    TempDir dir;
    int status = 0;
    std::string report = RunChild(
        [&](int out) {
            // Set before the app is built, so its start-up writes count against the limit as well
            // and have to fit under it.
            LimitFileSize(160 << 10);
            AppConfig config;
            config.dataDir = dir.path();
            FullApp app(config, 1);
            for (int k = 0; k < 60; ++k) {
                GameData record;
                // The padding makes the stored data grow faster, while the score below serves as
                // the record's key: the parent recognises record k by it.
                record.player1_faction = std::string(400, 'S');
                record.round1_player1_score = k;
                // -1 stands for no answer yet; the callback turns it into 0 or 1.
                int outcome = -1;
                CloudStoreManager::instance->submitGame(record, [&](bool ok) { outcome = ok; });
                // Frames run until the callback has answered, at most 5000 of them with a pause of
                // 1 ms each, so a lost callback ends as -1 in the report instead of hanging the
                // child.
                for (int frames = 0; outcome < 0 && frames < 5000; ++frames) {
                    app.driver->Frames(1);
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
                WriteLine(out, std::to_string(k) + " " + std::to_string(outcome));
            }
        },
        status);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << report;
    std::map<int, int> told;
    std::istringstream in(report);
    for (int k = 0, outcome = 0; in >> k >> outcome;) told[k] = outcome;
    // Keys are unique in the map, so 60 entries mean that 60 different records were reported.
    ASSERT_EQ(told.size(), 60u);
    int committed = 0, refused = 0;
    for (auto [k, outcome] : told) {
        // This has to come before the counting, where -1 would pass as true and be taken for
        // committed.
        ASSERT_NE(outcome, -1) << "record " << k << " was never told committed or not";
        (outcome ? committed : refused)++;
    }
    EXPECT_GT(committed, 0);
    EXPECT_GT(refused, 0) << "the limit was never reached";

    DocumentStore db;
    ASSERT_TRUE(db.Open(DocumentStore::DefaultFile(dir.path()), DocumentStore::Mode::ReadOnly));
    auto docs = db.List(CloudStoreManager::kCollection);
    ASSERT_TRUE(docs);
    std::map<int, int> stored;
    for (const StoredDocument& d : *docs) {
        const StoreValue* v = FindStoreField(d.fields, "round1_player1_score");
        ASSERT_TRUE(v);
        // Documents are counted, not just marked as present, so a record stored twice gives 2 and
        // fails against the outcome 1.
        ++stored[static_cast<int>(v->integer)];
    }
    // operator[] yields 0 for a record with no document, so one comparison covers both directions:
    // told 1 but absent is 0 against 1, told 0 but present is 1 against 0.
    for (auto [k, outcome] : told) {
        EXPECT_EQ(stored[k], outcome)
            << "record " << k << (outcome ? " was told committed" : " was told not saved");
    }
}

}  // namespace

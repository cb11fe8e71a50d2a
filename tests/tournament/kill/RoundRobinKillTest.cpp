// Kills a process that keeps saving the round-robin table, at random moments, and reads the file back after
// every kill: it must always be a whole table, the one before the interrupted save or the one after it.
//   round_robin_kill_test [--kills N] [--seed S]
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <thread>

#include "backend/null/NullPlatform.h"
#include "design/round_robin/RoundRobinPageDesign.h"
#include "engine/Automation.h"
#include "engine/Scene.h"
#include "support/KillRun.h"
#include "support/TestApp.h"
#include "tournament/TurnajSaveFile.h"

namespace {

namespace fs = std::filesystem;

// The child: the real page and controller, changing the table as fast as it can; every change saves.
[[noreturn]] void SaveForever(const fs::path& dir, unsigned seed, int ready) {
    backend::NullPlatform platform(dir);
    engine::Scene scene(platform);
    engine::Object& page = scene.root().CreateChild("Turnaj");
    engine::Object& slot = scene.root().CreateChild("TurnajManagerUnused");
    RoundRobinPage rr = BuildRoundRobinPage(page, slot, dir);
    engine::Driver driver(scene);
    driver.Frames(1);  // loads what the previous child left
    // From here on every moment is inside a change, a rebuild or a save: the parent may kill.
    char byte = 1;
    if (write(ready, &byte, 1) != 1) _exit(2);
    TurnajManagerUnused& m = *rr.manager;
    std::mt19937 random(seed);
    for (int k = 0;; ++k) {
        const int n = static_cast<int>(m.Players().size());
        if (n >= 12) {
            m.NovyTurnaj();
        } else if (n < 2 || random() % 8 == 0) {
            rr.inputFieldNewPlayerName->SetText("Hráč " + std::to_string(k));
            m.AddNewPlayer();
        } else if (random() % 2 == 0) {
            // A step in the open points panel, saved at once as a pause saves it.
            m.ShowPointsEdit(0, 1);
            m.AddPointsToPlayerRow(1);
            m.SaveData();
        } else {
            int r = static_cast<int>(random() % n), c = static_cast<int>(random() % n);
            if (r == c) continue;
            m.ShowPointsEdit(r, c);
            m.AddPointsToPlayerRow(static_cast<int>(random() % 4));
            m.AddPointsToPlayerCol(static_cast<int>(random() % 4));
            m.HidePointsEdit();
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    auto [kills, seed] = ParseKillRunOptions(argc, argv);
    TempDir dir;
    std::mt19937 random(seed);
    int damaged = 0, lost = 0, changed = 0, midSave = 0;
    bool existed = false;
    std::string previous;
    auto begun = std::chrono::steady_clock::now();
    for (int k = 0; k < kills; ++k) {
        unsigned childSeed = static_cast<unsigned>(random());
        int ready[2];
        if (pipe(ready) != 0) {
            std::perror("pipe");
            return 2;
        }
        pid_t child = fork();
        if (child < 0) {
            std::perror("fork");
            return 2;
        }
        if (child == 0) SaveForever(dir.path(), childSeed, ready[1]);
        char byte = 0;
        bool started = read(ready[0], &byte, 1) == 1;
        close(ready[0]);
        close(ready[1]);
        if (started) std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);

        // A temporary file left behind: the kill came in the middle of a save.
        fs::path tmp = TurnajSavePath(dir.path());
        tmp += ".tmp";
        if (fs::exists(tmp)) ++midSave;
        TurnajLoad load = LoadTurnajTable(dir.path(), false);
        if (load.outcome == TurnajLoad::Outcome::Missing) {
            if (existed) ++lost, std::printf("kill %d: the file is gone\n", k);
            continue;
        }
        existed = true;
        if (load.outcome != TurnajLoad::Outcome::Loaded) {
            ++damaged;
            std::printf("kill %d: a damaged file (%s)\n", k, load.error.c_str());
            fs::remove(TurnajSavePath(dir.path()));  // the next child starts afresh
            existed = false;
            continue;
        }
        std::string text = SerializeTurnajSave(SaveFromPlayers(load.players));
        if (text != previous) ++changed;
        previous = text;
        if (HasFileNamed(dir.path(), ".damaged-")) {
            ++damaged;
            std::printf("kill %d: a child found a damaged file and kept it aside\n", k);
            for (const auto& e : fs::directory_iterator(dir.path()))
                if (e.path().filename().string().find(".damaged-") != std::string::npos) fs::remove(e.path());
        }
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
    std::printf(
        "%d kills in %.1f s, %d of them in the middle of a save: %d damaged files, %d files lost; the "
        "table changed between %d kills\n",
        kills, seconds, midSave, damaged, lost, changed);
    return damaged + lost == 0 ? 0 : 1;
}

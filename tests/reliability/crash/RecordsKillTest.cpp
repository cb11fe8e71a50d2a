// Kills a process that keeps committing match records, at random moments, and opens the store after every
// kill: it must open (not damaged, nothing kept aside), every record the child was told was committed must be
// there, and none twice.
//   records_kill_test [--kills N] [--seed S]
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "engine/MainThreadQueue.h"
#include "net/DocumentStore.h"
#include "net/StoreClient.h"
#include "support/KillRun.h"
#include "support/TestApp.h"

namespace {
namespace fs = std::filesystem;

// Child and parent must use the same collection, or the parent would find none of the reported
// records.
constexpr const char* kCollection = "gamesData";

// The child: commits records numbered from `first`, a few in flight at a time, and tells the parent each
// number the store reported committed.
[[noreturn]] void CommitForever(const fs::path& dir, long first, int report) {
    engine::MainThreadQueue mainThread;
    StoreClient::Options options;
    options.databaseFile = DocumentStore::DefaultFile(dir);
    StoreClient client(options, mainThread);
    int inFlight = 0;
    for (long k = first;;) {
        // Up to four records are under way at once, so a kill can hit several unfinished commits.
        // The limit keeps the child from queueing faster than the store can write.
        if (inFlight < 4) {
            ++inFlight;
            // The note's length runs from 0 to 699 characters, so that commits differ in size; k =
            // 705 gives 5 characters.
            StoreFields fields{{"seq", StoreValue::Integer(k)},
                               {"player1_faction", StoreValue::Text("ST")},
                               {"note", StoreValue::Text(std::string(static_cast<size_t>(k % 700), 'x'))}};
            client.Add(kCollection, std::move(fields),
                       [k, report, &inFlight](const StoreClient::AddResult& r) {
                           // Counted down before the result is looked at. Otherwise four failed
                           // adds would use up all places and the child would stop writing for
                           // good.
                           --inFlight;
                           if (!r.ok) return;
                           std::string line = std::to_string(k) + "\n";
                           // Written straight to the pipe: bytes the kernel has taken survive the
                           // kill, while a stdio buffer would die with the process. The report
                           // follows the commit, so a kill between the two leaves a stored record
                           // that was not reported, which the parent accepts. The opposite order
                           // would report records that may not exist.
                           if (write(report, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
                               _exit(3);
                       });
            ++k;
        }
        // Results come back through this queue, so without running it no place would become free
        // and nothing would be reported.
        mainThread.RunAll();
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
}

}  // namespace

int main(int argc, char** argv) {
    auto [kills, seed] = ParseKillRunOptions(argc, argv);
    TempDir dir;
    // The same seed gives the same delays, though not the same timing of the processes.
    std::mt19937 random(seed);
    // Kept over all kills, as is the folder: a record must survive not just its own kill but every
    // later one too.
    std::set<long> reported;
    int problems = 0;
    size_t documents = 0;
    auto begun = std::chrono::steady_clock::now();
    for (int k = 0; k < kills; ++k) {
        int pipeFds[2];
        if (pipe(pipeFds) != 0) return 2;
        // A range of its own for each child, so kill 2 starts at 2000000. A number stored twice
        // then points to the store and not to two children using the same one.
        long first = static_cast<long>(k) * 1000000;
        pid_t child = fork();
        if (child < 0) return 2;
        if (child == 0) {
            close(pipeFds[0]);
            CommitForever(dir.path(), first, pipeFds[1]);
        }
        // The parent must give up its writing end, or the reads below would wait for an end of
        // data that never comes.
        close(pipeFds[1]);
        // A random moment after the first commit was reported (the store is open and writing by then).
        std::string got;
        char buf[4096];
        // Blocks until the first report arrives or the child has ended.
        ssize_t n = read(pipeFds[0], buf, sizeof buf);
        if (n > 0) got.append(buf, static_cast<size_t>(n));
        // Between 0 and 29.999 ms, so that the kills fall on different steps of a commit.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 30000));
        kill(child, SIGKILL);
        int status = 0;
        // Reaps the child and makes sure it is gone before the store is opened. Its end of the
        // pipe is closed by then, so the loop that follows reads the remaining reports and ends.
        waitpid(child, &status, 0);
        while ((n = read(pipeFds[0], buf, sizeof buf)) > 0) got.append(buf, static_cast<size_t>(n));
        close(pipeFds[0]);
        for (size_t at = 0; at < got.size();) {
            size_t end = got.find('\n', at);
            // A last piece without a newline is not a full number and is left out: "7\n8\n9" adds
            // 7 and 8.
            if (end == std::string::npos) break;
            reported.insert(std::stol(got.substr(at, end - at)));
            at = end + 1;
        }

        // Lives for one turn of the loop, so no open database connection is carried into the next
        // fork, which SQLite does not allow.
        DocumentStore store;
        if (!store.Open(DocumentStore::DefaultFile(dir.path()), DocumentStore::Mode::Existing)) {
            ++problems;
            std::printf("kill %d: the store does not open: %s\n", k, store.error().c_str());
            continue;
        }
        auto docs = store.List(kCollection);
        if (!docs) {
            ++problems;
            std::printf("kill %d: the records cannot be listed: %s\n", k, store.error().c_str());
            continue;
        }
        std::map<long, int> seen;
        for (const StoredDocument& d : *docs)
            if (const StoreValue* v = FindStoreField(d.fields, "seq")) ++seen[v->integer];
        // Duplicates are looked for among all stored records, including those whose commit was not
        // reported.
        for (auto [seq, count] : seen)
            if (count > 1) ++problems, std::printf("kill %d: record %ld is stored %d times\n", k, seq, count);
        // Checks one direction: reported records must be stored, while stored ones may be
        // unreported. A lost record stays in the set, so it is counted again after each later
        // kill.
        for (long seq : reported)
            if (!seen.count(seq))
                ++problems, std::printf("kill %d: record %ld was committed and is gone\n", k, seq);
        if (HasFileNamed(dir.path(), "damaged"))
            ++problems, std::printf("kill %d: the store was kept aside as damaged\n", k);
        documents = docs->size();
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
    std::printf("%d kills in %.1f s: %zu records stored, %zu reported committed, %d problems\n", kills,
                seconds, documents, reported.size(), problems);
    // Exit code 1 means the store failed a check; 2 above means a pipe or a child could not be
    // created.
    return problems == 0 ? 0 : 1;
}

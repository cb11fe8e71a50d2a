// kardel-live: receives the app's live score and shows it to streaming software and browsers.
#include <CLI/CLI.hpp>

#include <pthread.h>
#include <signal.h>

#include <iostream>
#include <thread>

#include "live_receiver/ListenAddress.h"
#include "live_receiver/LiveServer.h"

namespace {

// A raw string, so its line breaks, quotes and indentation reach the help text exactly as typed
// here.
constexpr const char* kDescription = R"(kardel-live: the receiver of Kardel's live score.

The app sends every total to it (kardel --live-score-url http://127.0.0.1:8787, the app's default), and it
serves the score to streaming software and browsers:
  GET  /                 the overlay page: large totals on a transparent background;
                         player labels from ?p1=NAME&p2=NAME
  GET  /state            the match as JSON: both totals, the round, the rounds played, the last update
  GET  /events           a stream of server-sent events: the state at once and after every change
  PATCH /api/kardelka/score         {"scoreA":INT,"scoreB":INT}
  PATCH /api/kardelka/new-game      a new round
  PATCH /api/kardelka/new-game-set  a new match

There is no password. By default only this machine can reach it. With --listen on another address, anyone
who can reach that port can read the score and SET it. The app itself sends plain http only to this
machine, so run the app and the receiver on one machine; --listen beyond it only serves the page to
another computer (a streaming PC on the local network).

The state is kept in memory only: a restarted receiver starts at 0:0, round 1, until the next update.)";

}  // namespace

// Returns 0 after a normal stop, 1 when the address cannot be bound and 2 when --listen cannot be
// parsed; option errors return the code CLI11 chooses.
int main(int argc, char** argv) {
    CLI::App app(kDescription, "kardel-live");
    std::string listen = "127.0.0.1:8787";
    int replyDelayMs = 0;
    app.add_option("--listen", listen,
                   "ADDR:PORT to listen on (default 127.0.0.1:8787; port 0 picks a free one; IPv6 as "
                   "[::1]:8787). Beyond 127.0.0.0/8 or [::1], anyone who can reach the port can set the "
                   "score");
    // The range check runs inside parse, so 10001 ends in the catch below and never reaches the
    // server.
    app.add_option("--reply-delay-ms", replyDelayMs,
                   "For tests: wait this long before applying and answering each PATCH (0 to 10000)")
        ->check(CLI::Range(0, 10000));
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // A request for --help also arrives as a ParseError: exit prints the help and returns 0
        // for it, and prints a message and returns a nonzero code for real errors.
        return app.exit(e);
    }
    const auto address = ParseListenAddress(listen);
    if (!address) {
        std::cerr << "kardel-live: --listen: expected ADDR:PORT, such as 127.0.0.1:8787 or [::1]:8787\n";
        return 2;
    }

    // Signals are taken by one thread, which stops the server: nothing else runs inside a handler.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Must come before any thread is started: new threads inherit this mask. A thread with SIGINT
    // or SIGTERM unblocked could take the signal's default action and end the process, and sigwait
    // needs the signals blocked.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // Writing to a connection its client has closed would otherwise kill the process; with SIGPIPE
    // ignored, the write fails with an error instead.
    signal(SIGPIPE, SIG_IGN);

    LiveServer server;
    server.replyDelay = std::chrono::milliseconds(replyDelayMs);
    if (!server.Bind(address->host, address->port)) {
        std::cerr << "kardel-live: cannot listen on " << listen
                  << " (in use, or not an address of this machine)\n";
        return 1;
    }
    const std::string url = ListenUrl(address->host, server.port());
    // The app posts plain http to this machine only: an address of the network alone cannot take its score.
    const bool everyAddress = address->host == "0.0.0.0" || address->host == "::";
    const std::string appUrl = address->loopback ? url
                               : everyAddress
                                   ? ListenUrl(address->host == "::" ? "::1" : "127.0.0.1", server.port())
                                   : std::string();
    std::cout << "kardel-live: listening on " << url << "\n"
              << "  overlay page: " << url << "/?p1=NAME&p2=NAME\n";
    if (!appUrl.empty())
        std::cout << "  the app:      kardel --live-score-url " << appUrl << "\n";
    else
        std::cout
            << "  the app sends plain http only to 127.0.0.1 or [::1]: listen on 0.0.0.0:PORT to take its "
               "score and serve the page to the network\n";
    // Run blocks, and output to a pipe is buffered, so without the flush a reader might not learn
    // the port while the server runs.
    std::cout << std::flush;
    if (!address->loopback)
        std::cerr << "kardel-live: listening beyond this machine: anyone who can reach port " << server.port()
                  << " can set the score\n";

    // A signal that arrives before this thread reaches sigwait stays pending, so it is not lost.
    // Detached because a joinable std::thread destroyed here would terminate the program.
    std::thread([&server, stopSignals] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        server.Stop();
    }).detach();
    server.Run();
    std::cout << "kardel-live: stopped\n";
    return 0;
}

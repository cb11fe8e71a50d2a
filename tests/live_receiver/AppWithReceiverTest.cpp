// The app against a real kardel-live process: a scripted round on the variant board, and the receiver must
// end on the board's totals however it answers.
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/ScriptRunner.h"
#include "board_variant/live_score/BRAXO_API.h"
#include "design/AppDesign.h"
#include "engine/Text.h"
#include "live_receiver/ReceiverProcess.h"
#include "net/HttpClient.h"
#include "support/LocalHttpServer.h"
#include "support/TestApp.h"

using nlohmann::json;
using namespace std::chrono_literals;

namespace {

// How the receiver behaves in a run: with its default arguments, with every answer held back, or
// stopped and started again between two parts of the script.
enum class Receiver { Prompt, Slow, RestartedMidRound };

std::string Name(Receiver r) {
    switch (r) {
        case Receiver::Prompt:
            return "Prompt";
        case Receiver::Slow:
            return "SlowAnswers";
        case Receiver::RestartedMidRound:
            return "RestartedMidRound";
    }
    return "Unknown";
}
// GoogleTest finds this by argument-dependent lookup, so it must stay in the enum's namespace;
// without it a failure would print the value's raw bytes.
void PrintTo(Receiver r, std::ostream* out) {
    *out << Name(r);
}

// A file that cannot be opened yields an empty string; the searches for the script's part headings
// then fail the test.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Gives null when there is no connection or the status is not 200, and a discarded value when the
// body is not JSON; neither case throws.
json State(int port) {
    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(2, 0);
    auto r = client.Get("/state");
    return r && r->status == 200 ? json::parse(r->body, nullptr, false) : json();
}

class AppWithReceiver : public ::testing::TestWithParam<Receiver> {
  protected:
    std::vector<std::string> ReceiverArgs() const {
        if (GetParam() == Receiver::Slow) return {"--reply-delay-ms", "150"};
        return {};
    }

    // Needs a started receiver, because its address is copied into the app's configuration here.
    void BuildApp() {
        AppConfig config;
        config.dataDir = app.dataDir();
        config.liveScoreUrl = receiver->url();
        BuildAppDesign(app.scene, config);
        app.frames(1);
    }

    int Total(int player) {
        // Reads the total off the label the player sees, not from a model; std::stoi throws if the
        // text does not begin with a number.
        auto& label = app.at("Pages/Vesk/CenterPanel/Player" + std::to_string(player) + "Sum/Sum");
        return std::stoi(label.GetComponent<engine::Text>()->text);
    }
    BRAXO_API& Client() { return *app.at("Controllers/BRAXO_API").GetComponent<BRAXO_API>(); }
    // Both counts must be zero: an update may still be waiting in the client or already be on its
    // way over HTTP, and either could change the receiver after it is asked.
    bool Idle() { return Client().waiting() == 0 && HttpClient::ForScene(app.scene).inFlight() == 0; }

    // Frames with real time between them until the receiver's state holds `want` and the client is idle.
    bool ReceiverShows(const std::function<bool(const json&)>& want) {
        // Kept outside the predicate so that a timeout can report the last state seen; it stays
        // null if the client never became idle.
        json state;
        bool done = FramesUntil(
            app,
            [&] {
                if (!Idle()) return false;
                state = State(receiver->port());
                return want(state);
            },
            10s);
        if (!done) ADD_FAILURE() << "the receiver ended on " << state.dump();
        return done;
    }

    // Counts over the whole log of this app, so a failure from an earlier part of the round still
    // shows at the end.
    size_t FailedPosts() const {
        size_t failed = 0;
        for (const auto& line : app.platform.log)
            if (line.message.find(" failed: ") != std::string::npos) ++failed;
        return failed;
    }

    int RunScript(const std::string& text) {
        // Each part of the script gets a new runner; what carries over between parts is the state
        // of the app.
        ScriptRunner runner(app.scene, app.platform, out, err);
        return runner.Run(text, "vesk_round.kscript");
    }

    // Members are destroyed in reverse order, so it has to be declared ahead of the app.
    std::unique_ptr<ReceiverProcess> receiver;  // outlives the app's connections
    TestApp app;
    std::ostringstream out, err;
};

TEST_P(AppWithReceiver, ARoundEndsWithTheReceiverOnTheBoardsTotals) {
    if (ReceiverBinary().empty()) GTEST_SKIP() << "KARDEL_LIVE_BINARY is not set";
    receiver = std::make_unique<ReceiverProcess>(0, ReceiverArgs());
    ASSERT_TRUE(receiver->started());
    BuildApp();

    const std::string script = ReadFile(std::string(KARDEL_TESTS_DIR) + "/scripts/vesk_round.kscript");
    // Three parts: the receiver is down during the middle one when it is restarted mid-round.
    const size_t second = script.find("# Player 1 lays the last played card");
    // The parts are cut at comment lines of the script, so those lines must keep their wording and
    // their order; the length passed to substr below is third - second.
    const size_t third = script.find("# Fog on player 2's second row");
    ASSERT_NE(second, std::string::npos);
    ASSERT_NE(third, std::string::npos);
    ASSERT_EQ(RunScript(script.substr(0, second)), 0) << err.str();
    const bool restart = GetParam() == Receiver::RestartedMidRound;
    const int port = receiver->port();
    if (restart) {
        // The receiver must have caught up before it stops, so that the failed post counted later
        // belongs to the part played while it was down.
        ASSERT_TRUE(ReceiverShows([&](const json& s) { return s.value("scoreB", -1) == Total(2); }));
        EXPECT_EQ(receiver->Stop(), 0);
    }
    ASSERT_EQ(RunScript(script.substr(second, third - second)), 0) << err.str();
    if (restart) {
        // Waits until the failing request has finished and been logged; otherwise it could still
        // be open when the new process starts and succeed there.
        ASSERT_TRUE(FramesUntil(app, [&] { return Idle(); }));
        EXPECT_GE(FailedPosts(), 1u) << "the post while it was down";
        // The app keeps the address it was built with, so the new process must take the same port,
        // which the Stop above has released.
        receiver = std::make_unique<ReceiverProcess>(port);
        ASSERT_TRUE(receiver->started());
        EXPECT_EQ(State(port)["version"], 0) << "a new process, which knows nothing yet";
    }
    ASSERT_EQ(RunScript(script.substr(third)), 0) << err.str();

    const int p1 = Total(1), p2 = Total(2);
    // Without a score above zero, a receiver that was told nothing could match the board with 0:0.
    ASSERT_GT(p2, 0);
    // After a restart these totals can only match if the client sends the whole score and not just
    // what changed, since the new process began with nothing.
    ASSERT_TRUE(ReceiverShows([&](const json& s) { return s["scoreA"] == p1 && s["scoreB"] == p2; }));
    if (!restart) {
        EXPECT_EQ(FailedPosts(), 0u);
    }

    // The round ends: the receiver keeps its totals as round 1's and the board's cleared 0:0 comes after.
    app.tap("MenuBar/BtnVesk");
    // Depending on what the script left open, one tap may not leave the menu showing; its button
    // can only be tapped while it is.
    if (!app.at("NabidkaVesk").activeInHierarchy()) app.tap("MenuBar/BtnVesk");
    app.tap("NabidkaVesk/MenuBtnNoveKolo");
    ASSERT_TRUE(ReceiverShows([&](const json& s) {
        return s["round"] == 2 && s["scoreA"] == 0 && s["scoreB"] == 0 && s["rounds"].size() == 1;
    }));
    // Index 0 is valid because the wait above required exactly one finished round.
    const json played = State(receiver->port())["rounds"][0];
    EXPECT_EQ(played["scoreA"], p1);
    EXPECT_EQ(played["scoreB"], p2);
}

// The last argument turns each value into the suffix of its test's name, which may hold only
// letters, digits and underscores; hence names such as "SlowAnswers".
INSTANTIATE_TEST_SUITE_P(Receivers, AppWithReceiver,
                         ::testing::Values(Receiver::Prompt, Receiver::Slow, Receiver::RestartedMidRound),
                         [](const ::testing::TestParamInfo<Receiver>& info) { return Name(info.param); });

}  // namespace

TEST(KardelLiveCommandLine, HelpTellsWhoCanSetTheScoreAndBadAddressesAreRefused) {
    if (ReceiverBinary().empty()) GTEST_SKIP() << "KARDEL_LIVE_BINARY is not set";
    auto run = [](const std::string& args) {
        std::string output;
        // Appended: g++ 12 warns falsely about "literal" + std::string in optimised builds.
        std::string command = "'";
        // The quotes keep a path with spaces in one piece. popen passes on standard output only,
        // so standard error is merged into it to catch the refusals as well.
        command.append(ReceiverBinary()).append("' ").append(args).append(" 2>&1");
        FILE* pipe = popen(command.c_str(), "r");
        char buffer[4096];
        size_t n;
        while (pipe && (n = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
        // A failed popen leaves -1, which does not count as a normal exit; like a process ended by
        // a signal it is reported as -1 and matches neither expected code.
        const int status = pipe ? pclose(pipe) : -1;
        return std::pair{WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
    };
    const auto [helpCode, help] = run("--help");
    EXPECT_EQ(helpCode, 0);
    for (const char* part : {"127.0.0.1:8787", "anyone who can reach", "set the score", "/events",
                             "?p1=NAME&p2=NAME", "--reply-delay-ms"})
        EXPECT_NE(help.find(part), std::string::npos) << part;
    // A host name in place of a numeric address, a missing port, and a port above the maximum of
    // 65535.
    for (const char* bad : {"--listen localhost:8787", "--listen 127.0.0.1", "--listen 127.0.0.1:99999"}) {
        SCOPED_TRACE(bad);
        const auto [code, output] = run(bad);
        EXPECT_EQ(code, 2);
        EXPECT_NE(output.find("--listen: expected ADDR:PORT"), std::string::npos) << output;
    }
}

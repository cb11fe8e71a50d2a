/*
 * Runs the receiver's binary as a child process, learns its port from the first line it prints
 * into a pipe, and ends it by signal. The constructor blocks until that line or the end of the
 * output arrives; when something fails the port stays 0.
 */
#include "live_receiver/ReceiverProcess.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <thread>

std::string ReceiverBinary() {
    const char* path = std::getenv("KARDEL_LIVE_BINARY");
    return path ? path : "";
}

ReceiverProcess::ReceiverProcess(int port, std::vector<std::string> extraArgs) {
    const std::string binary = ReceiverBinary();
    if (binary.empty()) return;
    int out[2];
    if (pipe(out) != 0) return;
    std::vector<std::string> args = {binary, "--listen", "127.0.0.1:" + std::to_string(port)};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    pid_ = fork();
    if (pid_ == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(binary.c_str(), argv.data());
        // Leaves without running the exit handlers or flushing the stdio buffers copied from the
        // parent.
        _exit(127);
    }
    // While the parent held this end open, a child that died early would never give fgets an end
    // of file.
    close(out[1]);
    // Its first line says where it listens.
    FILE* stream = fdopen(out[0], "r");
    char line[256];
    std::smatch m;
    if (stream && fgets(line, sizeof line, stream)) {
        const std::string text = line;
        if (std::regex_search(text, m, std::regex("listening on http://127\\.0\\.0\\.1:(\\d+)")))
            port_ = std::stoi(m[1]);
    }
    if (stream) fclose(stream);  // later lines go nowhere; the process ignores SIGPIPE
}

int ReceiverProcess::Stop() {
    // Makes the destructor harmless after an explicit Stop, and keeps kill from getting -1, which
    // addresses every process it may signal.
    if (pid_ <= 0) return -1;
    kill(pid_, SIGTERM);
    int status = 0;
    for (int i = 0; i < 500; ++i) {
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid_, SIGKILL);
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return -1;
}

ReceiverProcess::~ReceiverProcess() {
    Stop();
}

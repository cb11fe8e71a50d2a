/*
 * Runs a function in a forked child and collects what it writes to a pipe.
 */
#include "reliability/support/Child.h"

#include <sys/wait.h>
#include <unistd.h>

void WriteLine(int fd, const std::string& line) {
    std::string all = line + "\n";
    // write may take only part of the text, so the loop continues from where it stopped.
    for (size_t at = 0; at < all.size();) {
        ssize_t n = write(fd, all.data() + at, all.size() - at);
        if (n <= 0) return;
        at += static_cast<size_t>(n);
    }
}

std::string RunChild(const std::function<void(int report)>& body, int& status) {
    int fds[2];
    if (pipe(fds) != 0) return "pipe failed";
    pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        body(fds[1]);
        _exit(0);
    }
    // Without this the parent would hold the pipe open itself and its reads would never end.
    close(fds[1]);
    std::string out;
    char buf[4096];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    waitpid(child, &status, 0);
    return out;
}

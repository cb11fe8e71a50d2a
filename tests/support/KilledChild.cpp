/*
 * Forks a child that repeats some work until SIGKILL ends it, and returns an empty string on
 * success or else the reason for failure.
 */
#include "support/KilledChild.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

std::string RunUntilKilled(const std::function<void()>& prepare, const std::function<void()>& repeat,
                           std::chrono::milliseconds after) {
    int ready[2];
    if (pipe(ready) != 0) return "no pipe";
    pid_t child = fork();
    if (child < 0) return "no fork";
    if (child == 0) {
        close(ready[0]);
        prepare();
        char go = 'g';
        if (write(ready[1], &go, 1) != 1) _exit(3);
        for (;;) repeat();
    }
    // Without this close, the read below would wait forever if the child died before writing its
    // byte.
    close(ready[1]);
    char go = 0;
    const bool reached = read(ready[0], &go, 1) == 1;
    close(ready[0]);
    if (reached) std::this_thread::sleep_for(after);
    kill(child, SIGKILL);
    int status = 0;
    if (waitpid(child, &status, 0) != child) return "the child was not reaped";
    if (!reached) return "the child did not get to its point";
    // An exit by the child itself means the kill interrupted nothing.
    if (!WIFSIGNALED(status)) return "the child ended by itself";
    return {};
}

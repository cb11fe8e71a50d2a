/*
 * Runs a command line through the shell, collecting its output and exit code, and helps build such
 * lines.
 */
#include "ProcessRun.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>

ProcessResult RunProcess(const std::string& commandLine) {
    ProcessResult result;
    FILE* pipe = popen((commandLine + " 2>&1").c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer;
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.output.append(buffer.data(), n);
    int status = pclose(pipe);
    // Stays -1 when the shell was ended by a signal, as it then has no exit status.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::string KardelBinary() {
    const char* path = std::getenv("KARDEL_BINARY");
    return path ? path : "";
}

std::string ShellQuote(const std::string& s) {
    std::string out = "'";
    // A quote closes the string, adds an escaped quote and reopens it: it's becomes 'it'\''s'.
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

#pragma once

#include <string>

// Runs a shell command line and collects what it printed (standard output and error together).
struct ProcessResult {
    int exitCode = -1;
    std::string output;
};
ProcessResult RunProcess(const std::string& commandLine);

// The kardel program under test (from KARDEL_BINARY); empty when the variable is not set.
std::string KardelBinary();
// A value quoted for the shell.
std::string ShellQuote(const std::string& s);

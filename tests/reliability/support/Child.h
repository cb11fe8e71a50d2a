#pragma once

#include <functional>
#include <string>

// Runs `body` in a forked child that writes its report to `report` (a pipe to the parent) and ends with
// _exit(0); returns everything it wrote, and its wait status in `status`.
std::string RunChild(const std::function<void(int report)>& body, int& status);

// Writes the whole line and a line break to fd.
void WriteLine(int fd, const std::string& line);

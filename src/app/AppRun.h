#pragma once

#include <chrono>
#include <ostream>

#include "app/AppOptions.h"

// Runs the app as the options say: the window, or headless (a script, a screenshot), or the record
// listing. Returns the process's exit code. `started` is when the process began, for the start-up time.
int RunApp(const AppOptions& options, std::ostream& out, std::ostream& err,
           std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now());

int RunHeadless(const AppOptions& options, std::ostream& out, std::ostream& err,
                std::chrono::steady_clock::time_point started);
int RunWindow(const AppOptions& options, std::ostream& err, std::chrono::steady_clock::time_point started);

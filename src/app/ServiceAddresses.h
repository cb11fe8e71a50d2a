#pragma once

#include <string>
#include <vector>

struct AppOptions;

// Empty when --live-score-url may be used: an http or https URL with a host, plain http only to a loopback
// address, and no user or password (every post's log line names the address). Else why not, without
// repeating the address.
std::string LiveScoreUrlProblem(const std::string& url);

// What may keep the store from taking the records, though the run goes on: an address that does not end in
// the database path, or no access token configured.
std::vector<std::string> StoreWarnings(const AppOptions& options);

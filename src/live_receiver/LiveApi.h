#pragma once

#include <string>

class LiveMatch;

// What the receiver answers to one PATCH of the live-score API.
struct LiveAnswer {
    int status = 200;
    std::string body;  // JSON
};

// The API's paths under its base, as the app sends them.
inline constexpr const char* kLiveApiBase = "/api/kardelka";
inline constexpr const char* kLiveScorePath = "/api/kardelka/score";
inline constexpr const char* kLiveNewRoundPath = "/api/kardelka/new-game";
inline constexpr const char* kLiveNewMatchPath = "/api/kardelka/new-game-set";

// Applies one PATCH to the match. A body that is not a JSON object, or a score without both members as
// 32-bit whole numbers, is refused with 400 and changes nothing; an unknown path is 404.
LiveAnswer HandleLivePatch(LiveMatch& match, const std::string& path, const std::string& body);

// {"error":"..."}
std::string LiveErrorJson(const std::string& message);

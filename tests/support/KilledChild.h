#pragma once

#include <chrono>
#include <functional>
#include <string>

// A child process that gets to a point (`prepare`), then repeats `repeat` until it is killed with SIGKILL
// `after` later, without warning, as a phone kills an app. An empty text when all of that happened, else
// what went wrong.
std::string RunUntilKilled(const std::function<void()>& prepare, const std::function<void()>& repeat,
                           std::chrono::milliseconds after = std::chrono::milliseconds(300));

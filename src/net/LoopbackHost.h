#pragma once

#include <string>

// True for a loopback address literal (127.0.0.0/8, ::1, bracketed or not) or "localhost". A name such as
// "127.0.0.1.example.com" is not loopback: only there may plain http be allowed.
bool IsLoopbackHost(std::string host);

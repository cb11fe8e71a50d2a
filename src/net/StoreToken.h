#pragma once

#include <filesystem>
#include <string>

// The cloud store's access token goes into a request header: it must be one visible word, or it could end
// the header early or add headers of its own. Messages from these functions never contain the token.

// True for a token without spaces or control characters, not empty.
bool IsUsableStoreToken(const std::string& token);

// Drops one trailing newline (as a file or an `echo` leaves it) and checks what is left. Empty when usable,
// else why not.
std::string CheckStoreToken(std::string& token);

// Reads a token file written by a refresher outside the app (read again before each upload). Empty when
// `token` now holds a usable token, else why not.
std::string ReadStoreTokenFile(const std::filesystem::path& file, std::string& token);

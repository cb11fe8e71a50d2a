/*
 * Decides whether an access token may go into a request header, and loads one from a file through
 * the same check. The caller's token is replaced only after that check succeeds, so a failed read
 * leaves the earlier one in place.
 */
#include "net/StoreToken.h"

#include <fstream>
#include <iterator>

namespace {
// A bearer token is a few kilobytes at most; anything much larger is not a token file.
constexpr std::streamsize kMaxTokenFile = 64 * 1024;
}  // namespace

bool IsUsableStoreToken(const std::string& token) {
    if (token.empty()) return false;
    for (char c : token) {
        auto u = static_cast<unsigned char>(c);
        // The cast matters where char is signed: a byte such as 0xC3 would be negative there and
        // count as a control character.
        if (u <= 0x20 || u == 0x7f) return false;
    }
    return true;
}

std::string CheckStoreToken(std::string& token) {
    if (!token.empty() && token.back() == '\n') token.pop_back();
    if (token.empty()) return "the access token is empty";
    if (!IsUsableStoreToken(token)) return "the access token contains spaces or control characters";
    return {};
}

std::string ReadStoreTokenFile(const std::filesystem::path& file, std::string& token) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return "the token file " + file.string() + " cannot be read";
    std::string text(static_cast<size_t>(kMaxTokenFile) + 1, '\0');
    // Asks for one byte over the limit: 65536 bytes are accepted, while 65537 show that the file
    // is too large without reading the rest.
    in.read(text.data(), kMaxTokenFile + 1);
    if (in.bad()) return "the token file " + file.string() + " cannot be read";
    text.resize(static_cast<size_t>(in.gcount()));
    if (static_cast<std::streamsize>(text.size()) > kMaxTokenFile)
        return "the token file " + file.string() + " is too large to hold a token";
    std::string error = CheckStoreToken(text);
    if (!error.empty()) return error + " (in " + file.string() + ")";
    token = std::move(text);
    return {};
}

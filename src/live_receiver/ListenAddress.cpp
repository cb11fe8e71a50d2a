/*
 * Splits a listening address into host and port, accepting numeric addresses only, and builds the
 * matching URL. No name lookup takes place, so "localhost:80" is refused.
 */
#include "live_receiver/ListenAddress.h"

#include <arpa/inet.h>

#include <charconv>

#include "net/LoopbackHost.h"

std::optional<ListenAddress> ParseListenAddress(const std::string& text) {
    // The last colon is the separator: "[::1]:8787" splits into "[::1]" and "8787".
    const size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon + 1 >= text.size()) return std::nullopt;
    std::string host = text.substr(0, colon);
    const std::string portText = text.substr(colon + 1);
    const bool bracketed = host.size() > 2 && host.front() == '[' && host.back() == ']';
    if (bracketed) host = host.substr(1, host.size() - 2);

    unsigned char address[16];
    // The buffer is only scratch space; the return value decides. IPv6 without brackets fails both
    // tests.
    const bool v4 = !bracketed && inet_pton(AF_INET, host.c_str(), address) == 1;
    const bool v6 = bracketed && inet_pton(AF_INET6, host.c_str(), address) == 1;
    if (!v4 && !v6) return std::nullopt;

    int port = -1;
    const auto [end, error] = std::from_chars(portText.data(), portText.data() + portText.size(), port);
    // Comparing end with the end of the text refuses leftovers such as "80x".
    if (error != std::errc() || end != portText.data() + portText.size() || port < 0 || port > 65535)
        return std::nullopt;
    return ListenAddress{host, port, IsLoopbackHost(host)};
}

std::string ListenUrl(const std::string& host, int port) {
    const bool v6 = host.find(':') != std::string::npos;
    return "http://" + (v6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

#pragma once

#include <optional>
#include <string>

// Where the receiver listens, from "ADDR:PORT": an IPv4 address or a bracketed IPv6 one ("[::1]:8787"), and
// a port from 0 (any free one) to 65535.
struct ListenAddress {
    std::string host;  // without brackets
    int port = 0;
    bool loopback = false;  // only this machine can reach it
};

// Empty when the text is not such an address.
std::optional<ListenAddress> ParseListenAddress(const std::string& text);
// "http://HOST:PORT", brackets around an IPv6 host.
std::string ListenUrl(const std::string& host, int port);

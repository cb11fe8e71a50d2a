#pragma once

#include <chrono>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// One HTTP request as the client sends it. Headers go out in the given order; an empty value ("Expect", "")
// removes a header the transport would otherwise add.
struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;                          // sent as is; GET sends none
    std::chrono::milliseconds timeout{10000};  // for the whole request: connect, send and receive
};

// How a request ended. curlCode 0 means a response arrived; status is 0 when none did. error describes
// every failure: the transport's own message, or "The requested URL returned error: N" for a status of 400
// and above.
struct HttpResult {
    int curlCode = 0;
    std::string error;
    long status = 0;
    std::string body;

    bool ok() const { return curlCode == 0 && status > 0 && status < 400; }
};

// A request that cannot even be started (a malformed URL, the transport refusing it).
class HttpError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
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
    // What an answer may cost, whatever the peer sends: the first keptBodyBytes of the body are kept, the
    // rest only counted; once more than readLimitBytes have arrived, reading stops and the transfer ends
    // there.
    std::size_t keptBodyBytes = 1024;
    std::size_t readLimitBytes = 64 * 1024;
};

// How a request ended. curlCode 0 means a response arrived; status is 0 when none did. error describes
// every failure: the transport's own message, or "The requested URL returned error: N" for a status of 400
// and above. An answer that ran past the read limit is the response it began as, with readStopped set.
struct HttpResult {
    int curlCode = 0;
    std::string error;
    long status = 0;
    std::string body;             // the first keptBodyBytes of the body
    std::uint64_t bodyBytes = 0;  // how much of the body arrived, kept or not
    bool readStopped = false;     // more may have followed: reading stopped at the read limit

    bool ok() const { return curlCode == 0 && status > 0 && status < 400; }
    bool bodyCut() const { return readStopped || bodyBytes > body.size(); }
};

// A request that cannot even be started (a malformed URL, the transport refusing it).
class HttpError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

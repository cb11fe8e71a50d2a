#pragma once

#include <string>
#include <string_view>

// What a cloud store's answer to an added document means for that document. The body is outside input:
// any bytes, of any length, are read safely.
struct StoreVerdict {
    enum class Kind {
        Delivered,     // created now, or it already exists (an earlier try whose answer was lost)
        Retry,         // may work later: the service is busy, aborted the write, or answered oddly
        Unauthorized,  // the access token was not accepted: a fresh token may help, the document is fine
        Refused,       // will never be taken (a bad or forbidden document): not sent again
    };
    Kind kind = Kind::Retry;
    std::string reason;  // for the log and the listing: "HTTP 403 PERMISSION_DENIED: ...", printable, short
};

// The parts of the REST protocol's error body {"error": {"code": ..., "status": "...", "message": "..."}}
// that are strings; empty when missing or when the body is not such an object.
struct StoreErrorReply {
    std::string status;
    std::string message;
};

StoreErrorReply ParseStoreErrorReply(std::string_view body);

// The verdict on an HTTP answer to the creation of a document with an id of ours.
StoreVerdict JudgeStoreAnswer(long httpStatus, std::string_view body);

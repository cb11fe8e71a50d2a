#pragma once

#include <cstdint>
#include <string>

#include "net/StoreValue.h"

// RFC 3339 in UTC with milliseconds: "2026-12-22T21:10:03.120Z".
std::string FormatRfc3339Utc(std::int64_t unixMillis);

// The body of a document for the cloud store's REST protocol: {"fields": {NAME: {"stringValue": ...}, ...}},
// integers as decimal strings, in the fields' order. Bytes that are not valid UTF-8 become U+FFFD.
std::string DocumentJsonBody(const StoreFields& fields);

/*
 * Turns a document's typed fields into the JSON text sent to the store. DocumentJsonBody wraps
 * each value in an object whose single key names its type, passing timestamps through
 * FormatRfc3339Utc; neither function keeps state.
 */
#include "net/DocumentJson.h"

#include <cstdio>
#include <ctime>
#include <nlohmann/json.hpp>

std::string FormatRfc3339Utc(std::int64_t unixMillis) {
    std::int64_t seconds = unixMillis / 1000;
    std::int64_t millis = unixMillis % 1000;
    // Division truncates toward zero, so a time before 1970 can leave a negative remainder: -1
    // gives 0 s and -1 ms, which becomes -1 s and 999 ms, printed as 1969-12-31T23:59:59.999Z.
    if (millis < 0) {
        millis += 1000;
        seconds -= 1;
    }
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
    return buffer;
}

std::string DocumentJsonBody(const StoreFields& fields) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const StoreField& f : fields) {
        nlohmann::ordered_json v;
        switch (f.value.type) {
            case StoreValue::Type::Null:
                v["nullValue"] = nullptr;
                break;
            case StoreValue::Type::Text:
                v["stringValue"] = f.value.text;
                break;
            case StoreValue::Type::Integer:
                v["integerValue"] = std::to_string(f.value.integer);
                break;
            case StoreValue::Type::Boolean:
                v["booleanValue"] = f.value.boolean();
                break;
            case StoreValue::Type::Timestamp:
                v["timestampValue"] = FormatRfc3339Utc(f.value.integer);
                break;
        }
        // When a name occurs twice, the later value replaces the earlier one and keeps its place
        // in the order.
        out[f.name] = std::move(v);
    }
    nlohmann::ordered_json body;
    body["fields"] = std::move(out);
    // A text that is not valid UTF-8 (a device name, say) must not make the document unsendable: its bad
    // bytes go out as U+FFFD.
    return body.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

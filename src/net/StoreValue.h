#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One typed field value of a stored document. An empty text is a text; a text that was never set is null
// (TextOrNull), the way the cloud store keeps a missing text.
struct StoreValue {
    enum class Type { Null, Text, Integer, Boolean, Timestamp };

    Type type = Type::Null;
    std::string text;
    std::int64_t integer = 0;  // Integer; Boolean as 0/1; Timestamp as milliseconds since 1970 UTC

    static StoreValue Null() { return {}; }
    static StoreValue Text(std::string s) { return {Type::Text, std::move(s), 0}; }
    static StoreValue TextOrNull(std::string s) { return s.empty() ? Null() : Text(std::move(s)); }
    static StoreValue Integer(std::int64_t v) { return {Type::Integer, {}, v}; }
    static StoreValue Boolean(bool v) { return {Type::Boolean, {}, v ? 1 : 0}; }
    static StoreValue Timestamp(std::int64_t unixMillis) { return {Type::Timestamp, {}, unixMillis}; }

    bool boolean() const { return integer != 0; }
    friend bool operator==(const StoreValue&, const StoreValue&) = default;
};

// The name of a type as the embedded database keeps it: "null", "text", "integer", "boolean", "timestamp".
std::string_view StoreTypeName(StoreValue::Type type);
bool StoreTypeFromName(std::string_view name, StoreValue::Type& type);

struct StoreField {
    std::string name;
    StoreValue value;
    friend bool operator==(const StoreField&, const StoreField&) = default;
};

using StoreFields = std::vector<StoreField>;

// A field by name, or nullptr.
const StoreValue* FindStoreField(const StoreFields& fields, std::string_view name);

// A document as the embedded database holds it, with what it knows about its upload.
struct StoredDocument {
    std::string collection;
    std::string id;
    std::int64_t createdMillis = 0;  // when it was committed, milliseconds since 1970 UTC
    bool uploaded = false;
    int uploadAttempts = 0;
    bool forUpload = true;      // false: no cloud store was set when it was committed; kept on this device
    std::string refusedReason;  // not empty: the store refused it for good, in its own words
    StoreFields fields;         // in the order they were written
};

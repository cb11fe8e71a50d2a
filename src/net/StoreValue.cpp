/*
 * Maps value types to their stored names and back through one table, so both directions agree, and
 * finds fields by a linear scan.
 */
#include "net/StoreValue.h"

#include <array>
#include <utility>

namespace {
constexpr std::array<std::pair<StoreValue::Type, std::string_view>, 5> kTypeNames{{
    {StoreValue::Type::Null, "null"},
    {StoreValue::Type::Text, "text"},
    {StoreValue::Type::Integer, "integer"},
    {StoreValue::Type::Boolean, "boolean"},
    {StoreValue::Type::Timestamp, "timestamp"},
}};
}  // namespace

std::string_view StoreTypeName(StoreValue::Type type) {
    for (auto& [t, name] : kTypeNames)
        if (t == type) return name;
    return "null";
}

// An unknown name returns false and leaves `type` as it was.
bool StoreTypeFromName(std::string_view name, StoreValue::Type& type) {
    for (auto& [t, n] : kTypeNames)
        if (n == name) {
            type = t;
            return true;
        }
    return false;
}

// The pointer leads into `fields`, so it lasts only while that vector is unchanged; of duplicate
// names the first wins.
const StoreValue* FindStoreField(const StoreFields& fields, std::string_view name) {
    for (auto& f : fields)
        if (f.name == name) return &f.value;
    return nullptr;
}

#include "records/RecordListing.h"

int ListStoredRecords(const std::filesystem::path&, std::ostream& out) {
    out << "No match records are stored.\n";
    return 0;
}

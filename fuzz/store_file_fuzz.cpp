// The records database as found on a device, on any bytes (a damaged file, another program's database, an
// older format): opening, recognising, upgrading and reading never crash, a refusal says why, and every
// document that is read comes whole, its id and collection set.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "net/DocumentStore.h"

namespace {

const std::filesystem::path& Folder() {
    static const std::filesystem::path dir = [] {
        auto p = std::filesystem::temp_directory_path() / ("store-file-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(p);
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(Folder(), ec);
        });
        return p;
    }();
    return dir;
}

void Read(DocumentStore& store) {
    if (auto docs = store.List("gamesData")) {
        for (const StoredDocument& d : *docs)
            if (d.id.empty() || d.collection != "gamesData") std::abort();
    } else if (store.error().empty()) {
        std::abort();  // a read that fails says why
    }
    store.PendingUploads();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::filesystem::path file = Folder() / "documents.sqlite";
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        std::filesystem::remove(file.string() + suffix, ec);
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    for (auto mode : {DocumentStore::Mode::ReadOnly, DocumentStore::Mode::Existing}) {
        DocumentStore store;
        if (!store.Open(file, mode)) {
            if (store.problem() == DocumentStore::Problem::None || store.error().empty()) std::abort();
            continue;
        }
        Read(store);
    }
    return 0;
}

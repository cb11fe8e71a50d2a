/*
 * Keeps one table of pictures for the whole process, guarded by one mutex, and builds each on the
 * first Get. Map entries never move, so a returned reference survives later registrations of other
 * ids.
 */
#include "engine/Pictures.h"

#include <map>
#include <mutex>

namespace engine {
namespace {
struct Entry {
    std::function<Picture()> make;
    Picture picture;
    bool made = false;
};
std::map<std::string, Entry, std::less<>>& Entries() {
    static std::map<std::string, Entry, std::less<>> entries;
    return entries;
}
std::mutex& Lock() {
    static std::mutex m;
    return m;
}
}  // namespace

// Registering an id again drops its finished picture, and references to it then see the change.
void PictureLibrary::Register(std::string id, std::function<Picture()> make) {
    std::lock_guard lock(Lock());
    Entries()[std::move(id)] = Entry{std::move(make), {}, false};
}

bool PictureLibrary::Has(std::string_view id) {
    std::lock_guard lock(Lock());
    return Entries().find(id) != Entries().end();
}

const Picture& PictureLibrary::Get(std::string_view id) {
    static const Picture empty;
    std::lock_guard lock(Lock());
    auto it = Entries().find(id);
    if (it == Entries().end()) return empty;
    if (!it->second.made) {
        // Runs under the lock, so make must not call PictureLibrary itself.
        it->second.picture = it->second.make();
        it->second.made = true;
    }
    return it->second.picture;
}

}  // namespace engine

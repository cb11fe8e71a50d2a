/*
 * Picks the folder where a window run keeps its files, and words any trouble for both the log and
 * the player. ChooseWindowDataFolder tries one candidate, the given folder or else the user's own,
 * by creating it and then writing a probe file into it. A given folder that fails is still
 * returned, with its error and notice set, while a failed user folder gives way to a fresh
 * temporary one. Problems travel as strings, in which empty means success.
 */
#include "app/DataFolder.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "backend/sdl/SdlPlatform.h"

namespace {

// A folder can exist and still take no files (read-only, full, someone else's): try one.
std::string WriteProblem(const std::filesystem::path& dir) {
    // mkstemp overwrites the six X's in place and creates a file that did not exist before, so the
    // probe cannot clobber one of the user's files.
    std::string probe = (dir / ".kardel-write-test-XXXXXX").string();
    int fd = mkstemp(probe.data());
    if (fd < 0) return std::strerror(errno);
    bool written = write(fd, "k", 1) == 1;
    // Saved at once, because close and unlink may change errno before the message is built.
    int error = errno;
    close(fd);
    unlink(probe.c_str());
    return written ? std::string() : std::strerror(error);
}

std::string UsableProblem(const std::filesystem::path& dir) {
    std::string problem = MakeDataFolder(dir);
    return problem.empty() ? WriteProblem(dir) : problem;
}

// A new folder only this user can enter, so that nobody else on the machine reads or plants records.
std::filesystem::path PrivateTemporaryFolder() {
    std::error_code ec;
    auto base = std::filesystem::temp_directory_path(ec);
    if (ec) return {};
    std::string pattern = (base / "kardel-XXXXXX").string();
    // mkdtemp creates the folder with access for its owner alone and puts the final name into
    // pattern, which is then returned as the path.
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

}  // namespace

std::string MakeDataFolder(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) return ec.message();
    if (!std::filesystem::is_directory(dir, ec)) return "not a folder";
    return {};
}

WindowDataFolder ChooseWindowDataFolder(const std::filesystem::path& given) {
    WindowDataFolder folder;
    std::string why;
    folder.path = given.empty() ? backend::SdlPlatform::UserDataDir(&why) : given;
    if (!folder.path.empty()) {
        std::string problem = UsableProblem(folder.path);
        if (problem.empty()) return folder;
        // A folder the user named is not swapped for another one: the path stays as given and only
        // the messages tell that it failed.
        if (!given.empty()) {
            folder.error = "The data folder " + folder.path.string() + " cannot be used (" + problem +
                           "): match records will not be kept; give a folder that can be written with "
                           "--data-dir DIR";
            folder.notice = "Do složky pro data nelze zapisovat, záznamy zápasů se proto neuloží: " +
                            folder.path.string() + " (" + problem +
                            "). Spusťte aplikaci s volbou --data-dir a složkou, do které lze zapisovat.";
            return folder;
        }
        // From here on the reason names the folder too, since both messages below quote it after
        // folder.path has moved to the temporary one.
        why = folder.path.string() + ": " + problem;
    }
    folder.path = PrivateTemporaryFolder();
    if (folder.path.empty()) {
        folder.error = "No folder for the app's files: the user's data folder cannot be used (" + why +
                       ") and no temporary folder can be made; give one with --data-dir DIR";
        return folder;
    }
    folder.error = "The user's data folder cannot be used (" + why + "): this run keeps its files in " +
                   folder.path.string() +
                   ", which the system empties at reboot; give a lasting one with --data-dir DIR";
    folder.notice = "Domovskou složku nelze použít (" + why +
                    "), záznamy zápasů se proto ukládají jen do dočasné složky " + folder.path.string() +
                    ", kterou systém při restartu smaže. Trvalou složku zadejte volbou --data-dir.";
    return folder;
}

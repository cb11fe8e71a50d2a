#include "common/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

namespace {

std::string Reason(const char* step) {
    return std::string(step) + ": " + std::strerror(errno);
}

bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// The rename only survives a power loss once the folder that holds the name is on the disk too.
std::string SyncFolder(const std::filesystem::path& folder) {
    int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return Reason("open folder");
    int rc = ::fsync(dir);
    std::string error = rc == 0 ? std::string() : Reason("sync folder");
    ::close(dir);
    return error;
}

}  // namespace

std::string WriteFileAtomically(const std::filesystem::path& path, std::string_view text) {
    std::filesystem::path tmp = path;
    tmp += ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Reason("create temporary file");
    std::string error;
    if (!WriteAll(fd, text))
        error = Reason("write");
    else if (::fsync(fd) != 0)
        error = Reason("sync");
    if (::close(fd) != 0 && error.empty()) error = Reason("close");
    if (error.empty() && ::rename(tmp.c_str(), path.c_str()) != 0) error = Reason("rename");
    if (!error.empty()) {
        ::unlink(tmp.c_str());
        return error;
    }
    // The new file is in place; a folder that cannot be synced is still worth telling.
    return SyncFolder(path.parent_path());
}

std::filesystem::path MoveAside(const std::filesystem::path& path, const std::string& suffix,
                                std::string& error) {
    for (int k = 0; k < 1000; ++k) {
        std::filesystem::path aside = path;
        aside += suffix;
        if (k > 0) {  // two appends: g++ 12 warns falsely about "literal" + std::string in optimised builds
            aside += "-";
            aside += std::to_string(k);
        }
        std::error_code ec;
        if (std::filesystem::symlink_status(aside, ec).type() != std::filesystem::file_type::not_found)
            continue;
        // link then unlink never replaces a file that appeared meanwhile, as a plain rename would.
        if (::link(path.c_str(), aside.c_str()) != 0) {
            if (errno == EEXIST) continue;
            // A file system without hard links: the name was free a moment ago.
            if ((errno == EPERM || errno == ENOTSUP) && ::rename(path.c_str(), aside.c_str()) == 0) {
                SyncFolder(path.parent_path());
                return aside;
            }
            error = Reason("keep aside");
            return {};
        }
        if (::unlink(path.c_str()) != 0) {
            error = Reason("remove after keeping aside");
            ::unlink(aside.c_str());
            return {};
        }
        SyncFolder(path.parent_path());
        return aside;
    }
    error = "no free name to keep the file aside";
    return {};
}

std::string DamagedSuffixNow() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[40];
    std::strftime(stamp, sizeof stamp, ".damaged-%Y%m%d-%H%M%S", &utc);
    return stamp;
}

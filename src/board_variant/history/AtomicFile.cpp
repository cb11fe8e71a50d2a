/*
 * Replaces a file through a temporary sibling and moves unreadable files aside. Write goes on to
 * its next step only while no error is recorded, and on failure removes the temporary file. Both
 * functions flush the folder after a successful rename, and both describe failures with the text
 * for errno.
 */
#include "board_variant/history/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace atomic_file {

namespace {

std::string Errno(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

void SyncFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which means the current folder. A failure is
    // ignored, as the rename has already happened.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &utc);
    return buffer;
}

}  // namespace

std::string Write(const std::filesystem::path& file, std::string_view text) {
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Errno("cannot create " + temporary.string());
    std::string error;
    for (std::size_t done = 0; error.empty() && done < text.size();) {
        // A write may take only part: if 4096 of 10000 bytes go through, the next one starts at
        // 4096 with 5904 left. An interrupted call is simply repeated.
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            error = Errno("cannot write " + temporary.string());
        else
            done += static_cast<std::size_t>(n);
    }
    if (error.empty() && ::fsync(fd) != 0) error = Errno("cannot flush " + temporary.string());
    // Closes the descriptor even after an error, but keeps the first error's text.
    if (::close(fd) != 0 && error.empty()) error = Errno("cannot close " + temporary.string());
    if (error.empty() && std::rename(temporary.c_str(), file.c_str()) != 0)
        error = Errno("cannot rename " + temporary.string() + " to " + file.string());
    if (!error.empty()) {
        ::unlink(temporary.c_str());
        return error;
    }
    SyncFolder(file.parent_path());
    return {};
}

std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& file, std::string& error) {
    const std::string stem = file.stem().string() + "-damaged-" + Timestamp();
    for (int n = 0; n < 100; ++n) {
        std::filesystem::path aside =
            file.parent_path() / (stem + (n ? "-" + std::to_string(n) : "") + file.extension().string());
        // Checking and moving are one step, so no file can appear in between and be overwritten. A
        // taken name gives EEXIST, and the next try adds "-1", up to "-99".
        if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) != 0) {
            if (errno == EEXIST) continue;
            error = Errno("cannot move " + file.string() + " aside");
            return std::nullopt;
        }
        SyncFolder(file.parent_path());
        return aside;
    }
    error = "cannot move " + file.string() + " aside: every name is taken";
    return std::nullopt;
}

}  // namespace atomic_file

/*
 * Resolves the path through symbolic links, refuses a target that exists but is not a regular
 * file, then creates a temporary file, sets its mode, writes, syncs, closes and renames it, in
 * that order. The target is untouched until the rename, so a failure at an earlier step only has
 * to delete the temporary file and throw.
 */
#include "platform/data/ReplaceFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(const fs::path& file, const std::string& what, int error) {
    throw std::runtime_error(file.string() + ": " + what + ": " + std::strerror(error));
}

// The file a write lands in: the end of a chain of symbolic links, or the path itself.
fs::path Destination(const fs::path& file) {
    fs::path target = file;
    std::error_code error;
    // A path that does not exist is not a link, so the loop also ends there and gives the place
    // for a new file. Links that form a circle stop at 40 hops.
    for (int hops = 0; fs::is_symlink(target, error); ++hops) {
        if (hops == 40)
            Fail(file, "cannot be written", ELOOP);
        auto next = fs::read_symlink(target, error);
        if (error)
            Fail(file, "cannot be written", error.value());
        // A relative link counts from the folder holding it: /a/link pointing to b/c gives /a/b/c.
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return target;
}

// The umask can only be read by setting it, so it is put back at once. A mask of 022 gives mode
// 0644.
mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool WriteAll(int fd, const std::string& text) {
    const char* at = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        // A write may take fewer bytes than asked, so the loop moves on by what was taken; an
        // interrupted call is simply repeated.
        const ssize_t n = ::write(fd, at, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        at += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

void ReplaceFile(const fs::path& file, const std::string& text) {
    const fs::path target = Destination(file);
    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        Fail(target, "cannot be written", EISDIR);
    // A device or pipe is never replaced by a plain file.
    if (exists && !S_ISREG(existing.st_mode))
        throw std::runtime_error(target.string() + ": cannot be written: not a regular file");
    // A rename works only within one file system, hence the target's own folder. A bare file name
    // has no parent and uses the current folder.
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    // mkstemp fills in the X characters in place, so the temporary path is taken from pattern only
    // after this call.
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0)
        Fail(target, "cannot be written", errno);
    const fs::path temporary = pattern;
    auto fail = [&](const std::string& what, int error) {
        ::close(fd);
        ::unlink(temporary.c_str());
        Fail(target, what, error);
    };
    if (::fchmod(fd, exists ? (existing.st_mode & 07777) : NewFileMode()) != 0)
        fail("cannot be written", errno);
    if (!WriteAll(fd, text) || ::fsync(fd) != 0)
        fail("cannot be written", errno ? errno : EIO);
    // Does not go through the fail helper, which would close the descriptor a second time.
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        Fail(target, "cannot be written", error);
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        Fail(target, "cannot be replaced", error);
    }
}

} // namespace platform

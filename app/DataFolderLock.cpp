/*
 * Holds an flock on the data folder's own descriptor; closing the descriptor releases it.
 */
#include "app/DataFolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/file.h>
#include <unistd.h>

namespace app {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    // O_CLOEXEC keeps a program started by exec from inheriting the descriptor and holding the
    // lock on.
    fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0)
        throw std::runtime_error("cannot lock data folder " + folder.string() + ": " + std::strerror(errno));
    // LOCK_NB fails at once instead of waiting for the other run.
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        // Saved because close may change errno. The destructor does not run when the constructor
        // throws, so the descriptor is closed here.
        int error = errno;
        ::close(fd_);
        fd_ = -1;
        throw std::runtime_error(error == EWOULDBLOCK
                                     ? "data folder " + folder.string() + " is in use by another run"
                                     : "cannot lock data folder " + folder.string() + ": " + std::strerror(error));
    }
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0)
        ::close(fd_);
}

} // namespace app

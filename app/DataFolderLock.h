#pragma once

#include <filesystem>

namespace app {

// One run per data folder: an exclusive lock on the folder itself, held until destroyed (or the process
// ends), so no lock file is left behind.
class DataFolderLock {
public:
    // Throws std::runtime_error naming the folder when another run holds it or it cannot be locked.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int fd_ = -1;
};

} // namespace app

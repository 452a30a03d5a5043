/*
 * Chooses, prepares and clears the folder that holds the app's files. Resolve only builds a path,
 * Prepare makes sure that the folder exists and takes a new file, and RemoveOwnFiles works through
 * the OwnFiles list. The callers keep that order and hold the folder's lock before removing
 * anything.
 */
#include "app/DataFolder.h"

#include "app/AppLog.h"
#include "framework/rating/Vandrel.h"
#include "platform/sdk/SimulatedLocalNotifications.h"
#include "platform/sdk/SimulatedRemoteConfig.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace app {

namespace fs = std::filesystem;

fs::path DataFolder::Resolve(const std::string& option) {
    if (!option.empty())
        return fs::path(option);
    // An empty variable counts as unset. With no HOME either, the path becomes
    // ./.local/share/beautycare.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return fs::path(xdg) / "beautycare";
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : ".") / ".local" / "share" / "beautycare";
}

void DataFolder::Prepare(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec)
        throw std::runtime_error("cannot create data folder " + folder.string() + ": " + ec.message());
    if (!fs::is_directory(folder, ec))
        throw std::runtime_error("cannot use data folder " + folder.string() + ": not a directory");
    // Creating a real file also catches cases that permission bits do not show, such as a
    // read-only mount. The inner block closes the file before it is removed.
    fs::path probe = folder / ".beautycare-write-check";
    {
        std::ofstream out(probe);
        if (!out)
            throw std::runtime_error("cannot write to data folder " + folder.string() + ": permission denied");
    }
    fs::remove(probe, ec);
}

// Names are relative to the data folder; an empty folder passed to LogFile gives the bare file
// name. A file missing from this list survives --fresh.
const std::vector<std::string>& DataFolder::OwnFiles() {
    // The simulated services keep theirs under "sdk".
    static const std::vector<std::string> files{"prefs.db",
                                                "prefs.db-wal",
                                                "prefs.db-shm",
                                                LogFile({}).string(),
                                                AppLog::OlderFile(LogFile({})).string(),
                                                Vandrel::statisticsPath,
                                                std::string("sdk/") + platform::SimulatedRemoteConfig::kFileName,
                                                std::string("sdk/") + platform::SimulatedLocalNotifications::kFileName};
    return files;
}

void DataFolder::RemoveOwnFiles(const fs::path& folder) {
    std::error_code ec;
    // Errors are ignored, so files that do not exist are simply passed over.
    for (auto& name : OwnFiles())
        fs::remove(folder / name, ec);
    // Only when nothing else was left in it.
    fs::remove(folder / "sdk", ec);
}

} // namespace app

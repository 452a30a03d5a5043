#pragma once

#include <filesystem>
#include <fstream>

namespace app {

// The app's own log: every line to beautycare.log in the data folder; stderr shows warnings and errors,
// or every line when verbose.
class AppLog {
public:
    AppLog(const std::filesystem::path& file, bool verbose);
    ~AppLog();
    AppLog(const AppLog&) = delete;
    AppLog& operator=(const AppLog&) = delete;

private:
    std::ofstream out_;
    int sink_ = 0;
};

} // namespace app

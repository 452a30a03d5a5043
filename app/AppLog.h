#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace app {

// The app's own log: every line to beautycare.log in the data folder; stderr shows warnings and errors,
// or every line when verbose. Each run starts with one line naming it. The file rolls over at kSizeCap,
// keeping one older file; when it cannot be written, one warning on stderr says so and the run goes on.
class AppLog {
public:
    static constexpr std::uintmax_t kSizeCap = 1024 * 1024;

    AppLog(const std::filesystem::path& file, bool verbose, const std::string& runLine);
    ~AppLog();
    AppLog(const AppLog&) = delete;
    AppLog& operator=(const AppLog&) = delete;

    static std::filesystem::path OlderFile(const std::filesystem::path& file) { return file.string() + ".1"; }

private:
    void Write(const std::string& line);
    bool Open();
    void RollOver();
    void GiveUp(const std::string& why);

    std::filesystem::path file_;
    std::ofstream out_;
    std::uintmax_t size_ = 0;
    bool failed_ = false;
    int sink_ = 0;
};

} // namespace app

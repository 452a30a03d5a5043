#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/base/Log.h"

namespace app {

// The app's own log: every line to beautycare.log in the data folder; stderr shows warnings and errors,
// or every line when verbose. Each run starts with one line naming it. The file rolls over at kSizeCap,
// keeping one older file; when it cannot be written, one warning on stderr says so and the run goes on.
// Lines for stderr wait until the app has seen how the frame ended: a fault that stops the run is told by its
// own one line, so the error lines it caused on the way stay in the file only.
class AppLog {
public:
    static constexpr std::uintmax_t kSizeCap = 1024 * 1024;

    AppLog(const std::filesystem::path& file, bool verbose, const std::string& runLine);
    ~AppLog();
    AppLog(const AppLog&) = delete;
    AppLog& operator=(const AppLog&) = delete;

    // Prints the lines held for stderr; after a frame the run goes on from, and at its end.
    void ShowHeld();
    // When the run stops on a fault: its error lines stay in the file, the other held lines are printed.
    void DropHeldErrors();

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
    platform::LogLevel stderrMinimum_;
    std::vector<platform::LogLine> held_;
    int sink_ = 0;
};

} // namespace app

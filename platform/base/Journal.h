#pragma once

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

struct JournalEntry {
    double time;        // scaled game time when recorded
    std::string source; // who recorded it: "haptics", "ads", "analytics.app", ...
    std::string name;   // what happened: the call or event name
    nlohmann::json data;
};

// The event journal: every simulated outside call, analytics report, ad request and haptic pulse, written as
// JSON lines with `--events`. Memory keeps only the latest kWindow entries, so a long run stays flat; the
// queries below see that window.
class Journal {
public:
    static constexpr std::size_t kWindow = 4096;

    static void Record(const std::string& source, const std::string& name,
                       nlohmann::json data = nlohmann::json::object());
    static const std::deque<JournalEntry>& Entries();
    static std::vector<JournalEntry> From(const std::string& source);
    static int Count(const std::string& source, const std::string& name);
    // Also writes each entry as one JSON line to this file (appending); throws on failure to open.
    static void WriteTo(const std::filesystem::path& file);
    // Why writing to that file failed (it is then no longer written), or nothing.
    static std::optional<std::string> WriteFailure();
    static void Clear();
};

} // namespace platform

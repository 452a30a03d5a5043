#pragma once

#include <filesystem>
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

// The event journal: every simulated outside call, analytics report, ad request and haptic pulse,
// kept in memory for tests and written as JSON lines with `--events`.
class Journal {
public:
    static void Record(const std::string& source, const std::string& name,
                       nlohmann::json data = nlohmann::json::object());
    static const std::vector<JournalEntry>& Entries();
    static std::vector<JournalEntry> From(const std::string& source);
    static int Count(const std::string& source, const std::string& name);
    // Also writes each entry as one JSON line to this file (appending); throws on failure to open.
    static void WriteTo(const std::filesystem::path& file);
    static void Clear();
};

} // namespace platform

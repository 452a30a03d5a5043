#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

// A JSON file the simulated services keep in Sdk::DataFolder(), so that their state outlives the app's run.
// Without a data folder nothing is read or written.
class DataFile {
public:
    // The file's document; nothing when it is missing, and nothing (with a warning) when it is unreadable.
    static std::optional<nlohmann::json> Read(const std::string& name);
    // Replaces the file as a whole, so a crash mid-write leaves the old one.
    static void Write(const std::string& name, const nlohmann::json& document);
};

} // namespace platform

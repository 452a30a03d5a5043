#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/settings/GameKeysData.h"
#include "framework/settings/ZorvFrameworkSettings.h"

// The SDK key sheet imported into the settings: game-stats keys, social ids, attribution reach events and
// the ad network's application id. A service or platform without rows keeps its values, with a note saying so.
class SettingsCsvImport {
public:
    struct Result {
        bool parsed = false;            // the sheet had rows
        std::vector<std::string> lines; // the outcome line, then the notes in order
    };
    // One member the import changed: its path in the settings document and its new value.
    struct Change {
        std::vector<std::string> path;
        nlohmann::json value;
        std::string Name() const;
    };

    // Throws CsvError for a line that cannot be read.
    static Result ParseFromCsv(ZorvFrameworkSettings& settings, const std::optional<std::string>& csv);
    static void ParseAnalytics(ZorvFrameworkSettings& settings, const std::vector<GameKeysData>& rows,
                               std::vector<std::string>& notes);
    static void ParseGAD(ZorvFrameworkSettings& settings, const std::vector<GameKeysData>& rows,
                         std::vector<std::string>& notes);

    // The members the import may write whose value differs between the two, in the settings' order.
    static std::vector<Change> ChangedMembers(const ZorvFrameworkSettings& before, const ZorvFrameworkSettings& after);
    // Writes each change into the document at its path; every other member and the order stay.
    static void Write(nlohmann::ordered_json& document, const std::vector<Change>& changes);
};

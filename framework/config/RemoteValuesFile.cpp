/*
 * Parses a JSON file, checks its entries one by one, and only then replaces the simulated
 * service's values in a single move. A file rejected halfway therefore leaves the earlier values
 * in place. Unknown keys cause a warning but are still loaded.
 */
#include "framework/config/RemoteValuesFile.h"

#include <algorithm>

#include "framework/settings/ZorvFrameworkSettingsRemoteConfigExtension.h"
#include "platform/base/Log.h"
#include "platform/data/Json.h"
#include "platform/sdk/Sdk.h"

namespace {

// A key no setting reads and no A/B test carries: most likely a misspelt one.
bool Known(const std::string& key) {
    const auto& keys = ZorvFrameworkSettingsRemoteConfigExtension::GetConfigDictionary();
    // A substring match, so a key such as "MyABTestKey1" passes without being in the dictionary.
    return key.find("ABTestKey") != std::string::npos ||
           std::any_of(keys.begin(), keys.end(), [&](const auto& entry) { return entry.first == key; });
}

} // namespace

void RemoteValuesFile::Load(const std::filesystem::path& file) {
    nlohmann::json document;
    try {
        document = platform::ReadJsonFile(file);
    } catch (const std::exception& e) {
        // Rethrown as RemoteValuesError, so callers have one type to catch.
        throw RemoteValuesError(e.what());
    }
    if (!document.is_object())
        throw RemoteValuesError(file.string() + ": remote values must be a JSON object of key to text");
    platform::RemoteConfig::Values values;
    for (const auto& [key, value] : document.items()) {
        if (!value.is_string())
            throw RemoteValuesError(file.string() + ": remote value '" + key + "' must be a text, not " +
                                    value.type_name());
        if (!Known(key))
            platform::Log::Warning(file.string() + ": unknown remote key '" + key +
                                   "' (no setting reads it); the service hands it out unused");
        values[key] = value.get<std::string>();
    }
    // Replaces the whole set: keys absent from this file are gone afterwards.
    platform::Sdk::Script().remoteConfig.values = std::move(values);
}

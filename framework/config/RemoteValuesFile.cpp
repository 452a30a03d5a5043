/*
 * Reads a JSON file and makes its entries the values of the simulated remote configuration. The
 * script is assigned only after the whole file has passed, so an unreadable file, a document that
 * is not an object or a value that is not text throws and leaves the earlier values in place.
 */
#include "framework/config/RemoteValuesFile.h"

#include "platform/data/Json.h"
#include "platform/sdk/Sdk.h"

void RemoteValuesFile::Load(const std::filesystem::path& file) {
    nlohmann::json document;
    try {
        document = platform::ReadJsonFile(file);
    } catch (const std::exception& e) {
        throw RemoteValuesError(e.what());
    }
    if (!document.is_object())
        throw RemoteValuesError(file.string() + ": remote values must be a JSON object of key to text");
    platform::RemoteConfig::Values values;
    for (const auto& [key, value] : document.items()) {
        if (!value.is_string())
            throw RemoteValuesError(file.string() + ": remote value '" + key + "' must be a text, not " +
                                    value.type_name());
        values[key] = value.get<std::string>();
    }
    platform::Sdk::Script().remoteConfig.values = std::move(values);
}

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
    for (const auto& [key, value] : document.items())
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    platform::Sdk::Script().remoteConfig.values = std::move(values);
}

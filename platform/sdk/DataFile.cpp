/*
 * Loads and stores JSON documents by file name, asking for the data folder afresh on each call. A
 * DataError while reading or a std::runtime_error while writing ends as a logged warning, so the
 * calling service carries on.
 */
#include "platform/sdk/DataFile.h"

#include <filesystem>
#include <stdexcept>

#include "platform/base/Log.h"
#include "platform/data/Json.h"
#include "platform/data/ReplaceFile.h"
#include "platform/sdk/Sdk.h"

namespace platform {

std::optional<nlohmann::json> DataFile::Read(const std::string& name) {
    const auto folder = Sdk::DataFolder();
    if (folder.empty() || !std::filesystem::exists(folder / name))
        return std::nullopt;
    try {
        return ReadJsonFile(folder / name);
    } catch (const DataError& e) {
        Log::Warning(std::string("Simulated services start afresh: ") + e.what());
        return std::nullopt;
    }
}

void DataFile::Write(const std::string& name, const nlohmann::json& document) {
    const auto folder = Sdk::DataFolder();
    if (folder.empty())
        return;
    // The error_code overload reports a folder that cannot be made without throwing; the write
    // below is attempted either way.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    try {
        ReplaceFile(folder / name, document.dump(2) + "\n");
    } catch (const std::runtime_error& e) {
        Log::Warning(std::string("Simulated services cannot write ") + e.what());
    }
}

} // namespace platform

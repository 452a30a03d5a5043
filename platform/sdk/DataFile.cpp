/*
 * Loads and saves whole JSON documents by name in the services' data folder. A document that fails
 * to parse as expected gives the caller nothing instead of a DataError, and a failed write ends in
 * a warning, so callers get no result to check.
 */
#include "platform/sdk/DataFile.h"

#include <filesystem>
#include <fstream>

#include "platform/base/Log.h"
#include "platform/data/Json.h"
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
    std::error_code error;
    // The error is not checked here: without the folder the stream below fails to open, and that
    // is reported.
    std::filesystem::create_directories(folder, error);
    const auto temporary = folder / (name + ".tmp");
    {
        // The inner scope closes the stream before the rename.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << document.dump(2) << '\n';
        if (!out) {
            Log::Warning("Simulated services cannot write " + temporary.string());
            return;
        }
    }
    std::filesystem::rename(temporary, folder / name, error);
    if (error)
        Log::Warning("Simulated services cannot write " + (folder / name).string() + ": " + error.message());
}

} // namespace platform

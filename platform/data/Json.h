#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/data/DataError.h"

namespace platform {

// Reads and parses a whole JSON file; throws DataError naming the file when it is missing or malformed.
nlohmann::json ReadJsonFile(const std::filesystem::path& file);

} // namespace platform

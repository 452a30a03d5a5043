#include "platform/data/Json.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace platform {

nlohmann::json ReadJsonFile(const std::filesystem::path& file) {
    const std::string prefix = "cannot read JSON file " + file.string() + ": ";
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw DataError(prefix + std::generic_category().message(errno));
    }
    std::string text;
    try {
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::ios_base::failure&) {
        // A folder opens fine and fails on the first read.
        throw DataError(prefix + std::generic_category().message(errno));
    }
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        // Drop the library's "[json.exception.parse_error.N] " tag; the rest gives line and column.
        std::string reason = e.what();
        reason.erase(0, reason.find(']') + 2);
        throw DataError(prefix + reason);
    }
}

} // namespace platform

#pragma once

#include <filesystem>
#include <string>

namespace platform {

// Authored resources looked up by name under the content folder.
class Resources {
public:
    static void SetRoot(const std::filesystem::path& root);
    static const std::filesystem::path& Root();
    // The first file named `name + extension` below the root (depth first, sorted); empty when none.
    static std::filesystem::path Find(const std::string& name, const std::string& extension);
};

} // namespace platform

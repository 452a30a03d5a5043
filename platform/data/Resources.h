#pragma once

#include <filesystem>
#include <string>

namespace platform {

// Authored resources looked up by name under the content folder.
class Resources {
public:
    static void SetRoot(const std::filesystem::path& root);
    static const std::filesystem::path& Root();
    // The first file (sorted) named `name + extension` in the root or in one of its folders; empty when none.
    // Nothing deeper is searched, so a root such as "/" does not walk the whole file system.
    static std::filesystem::path Find(const std::string& name, const std::string& extension);
};

} // namespace platform

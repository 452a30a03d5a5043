/*
 * Finds the content folder; a folder named by the option is used or refused, with no fallback to
 * the others.
 */
#include "app/ContentFolder.h"

#include <stdexcept>
#include <system_error>
#include <unistd.h>

namespace app {

namespace fs = std::filesystem;

fs::path ContentFolder::Resolve(const std::string& option) {
    if (!option.empty()) {
        if (!fs::is_directory(option))
            throw std::runtime_error("content folder " + option + " does not exist");
        return option;
    }
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // The current folder stands in when the link cannot be read.
    fs::path dir = ec ? fs::current_path() : exe.parent_path();
    // For /opt/bin/beautycare this tries /opt/bin/content, then /opt/share/beautycare/content.
    for (const fs::path& candidate : {dir / "content", dir.parent_path() / "share" / "beautycare" / "content"})
        if (fs::is_directory(candidate))
            return candidate;
    throw std::runtime_error("no content folder beside " + dir.string() +
                             " or under its share/beautycare; use --content");
}

} // namespace app

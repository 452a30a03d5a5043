/*
 * Finds a content file by name in the root folder or one of its direct subfolders. Nothing is
 * cached, so each call looks at the disk again and follows the root set at that moment.
 */
#include "platform/data/Resources.h"

#include <algorithm>
#include <system_error>
#include <vector>

namespace platform {

namespace fs = std::filesystem;

namespace {
fs::path& RootPath() {
    static fs::path root = "content";
    return root;
}
} // namespace

void Resources::SetRoot(const fs::path& root) {
    RootPath() = root;
}
const fs::path& Resources::Root() {
    return RootPath();
}

fs::path Resources::Find(const std::string& name, const std::string& extension) {
    const std::string file = name + extension;
    std::error_code ec;
    std::vector<fs::path> matches;
    if (fs::is_regular_file(RootPath() / file, ec))
        matches.push_back(RootPath() / file);
    for (fs::directory_iterator it(RootPath(), ec), end; !ec && it != end; it.increment(ec))
        if (it->is_directory(ec) && fs::is_regular_file(it->path() / file, ec))
            matches.push_back(it->path() / file);
    // An empty path tells the caller nothing matched, which includes a root that cannot be listed.
    if (matches.empty())
        return {};
    // Directory order is unspecified, so sorting makes the choice repeatable. The root gets no
    // preference: content/art/map.json sorts before content/map.json.
    std::sort(matches.begin(), matches.end());
    return matches.front();
}

} // namespace platform

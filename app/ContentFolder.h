#pragma once

#include <filesystem>
#include <string>

namespace app {

// Where the authored content lives: --content, else `content/` beside the executable, else
// `share/beautycare/content` under the install prefix.
class ContentFolder {
public:
    static std::filesystem::path Resolve(const std::string& option);
};

} // namespace app

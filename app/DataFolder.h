#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace app {

// The folder that keeps progress and the framework's files between runs.
class DataFolder {
public:
    // --data when given, else $XDG_DATA_HOME/beautycare, else ~/.local/share/beautycare.
    static std::filesystem::path Resolve(const std::string& option);
    // Creates the folder; throws std::runtime_error naming the path and the reason.
    static void Prepare(const std::filesystem::path& folder);
    // Removes the files the app itself keeps there, and nothing else.
    static void RemoveOwnFiles(const std::filesystem::path& folder);
    static const std::vector<std::string>& OwnFiles();
    static std::filesystem::path PrefsFile(const std::filesystem::path& folder) { return folder / "prefs.db"; }
    static std::filesystem::path LogFile(const std::filesystem::path& folder) { return folder / "beautycare.log"; }
};

} // namespace app

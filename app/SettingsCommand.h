#pragma once

#include <filesystem>
#include <string>

namespace CLI {
class App;
}

namespace app {

// `beautycare settings import SHEET.csv` and `beautycare settings validate`: the settings resource's
// authoring tools. Exit status 0 done (or valid), 1 an empty sheet (or invalid settings), 2 a file that
// cannot be read or bad usage.
class SettingsCommand {
public:
    void Register(CLI::App& parent);
    int Run();
    bool Chosen() const;

private:
    struct Target {
        std::string content;
        std::string settings;
    };
    int Import();
    int Validate();
    // --settings, else the resource under --content or the content folder beside the executable.
    static std::filesystem::path SettingsFile(const Target& target);

    CLI::App* command_ = nullptr;
    CLI::App* import_ = nullptr;
    CLI::App* validate_ = nullptr;
    Target importTarget_;
    Target validateTarget_;
    std::string sheet_;
    bool dryRun_ = false;
};

} // namespace app

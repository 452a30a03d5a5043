/*
 * Imports keys from a CSV sheet into the settings file, or validates that file. Run picks the tool
 * from the parsed subcommand and maps exceptions to exit statuses, so the helpers simply throw.
 * Both tools find their file through SettingsFile, then read it twice: as typed settings to
 * compare or check, and as a JSON document. An import compares the settings before and after the
 * sheet and writes only the members that differ.
 */
#include "app/SettingsCommand.h"

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <sstream>
#include <system_error>

#include "app/ContentFolder.h"
#include "app/OptionChecks.h"
#include "framework/settings/SettingsCsvImport.h"
#include "framework/settings/SettingsValidator.h"
#include "framework/settings/ZorvCsvParser.h"
#include "framework/settings/ZorvFrameworkSettings.h"
#include "platform/base/Log.h"
#include "platform/data/Json.h"
#include "platform/data/ReplaceFile.h"
#include "platform/data/Resources.h"

namespace app {

namespace fs = std::filesystem;

namespace {

// A type of its own lets Run tell bad usage, status 2, from other failures, status 1.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void AddTarget(CLI::App& command, std::string& content, std::string& settings) {
    auto* c = command.add_option("--content", content, "Folder of the authored content holding the settings")
                  ->check(NotEmpty());
    auto* s = command.add_option("--settings", settings, "The settings file itself")->check(NotEmpty());
    // The two options name the same file in different ways, so giving both is refused by the
    // parser.
    c->excludes(s);
}

// Binary mode keeps the bytes as they are, line ends included. An empty file gives an empty string
// rather than an error, because inserting nothing marks only the string stream as failed.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw UsageError(file.string() + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    if (in.bad())
        throw UsageError(file.string() + ": cannot be read");
    return text.str();
}

// The ordered variant keeps the members in the file's order, so writing the document back does not
// sort them by name.
nlohmann::ordered_json ReadDocument(const fs::path& file) {
    try {
        return nlohmann::ordered_json::parse(ReadText(file));
    } catch (const nlohmann::json::exception& e) {
        throw UsageError(file.string() + ": not JSON: " + e.what());
    }
}

// The sheet's text; a folder or an unreadable file is bad usage.
std::string ReadSheet(const fs::path& file) {
    // The error code form does not throw. A missing path is simply not a folder and gets its
    // message from ReadText.
    std::error_code error;
    if (fs::is_directory(file, error))
        throw UsageError(file.string() + ": is a folder, not a CSV sheet");
    return ReadText(file);
}

} // namespace

void SettingsCommand::Register(CLI::App& parent) {
    command_ = parent.add_subcommand("settings", "Authoring tools of the settings resource");
    // Exactly one subcommand must be given, which lets Run take anything but import as validate.
    command_->require_subcommand(1);
    import_ = command_->add_subcommand("import", "Import the SDK keys of a CSV sheet into the settings");
    import_->add_option("SHEET", sheet_, "The CSV sheet (Type, Data, Platform, Value)")->required();
    AddTarget(*import_, importTarget_.content, importTarget_.settings);
    import_->add_flag("--dry-run", dryRun_, "Print what would change and write nothing");
    validate_ = command_->add_subcommand("validate", "Check that the settings carry every key a build needs");
    AddTarget(*validate_, validateTarget_.content, validateTarget_.settings);
}

bool SettingsCommand::Chosen() const {
    return command_ && command_->parsed();
}

int SettingsCommand::Run() {
    // The tools print their own report; log lines of the settings code stay out of it.
    platform::Log::SetStderrMinimum(platform::LogLevel::Error);
    try {
        return import_->parsed() ? Import() : Validate();
    } catch (const UsageError& e) {
        // UsageError is a std::runtime_error, so this handler has to stand before the one for
        // std::exception or the status would be 1.
        std::cerr << "beautycare: " << e.what() << "\n";
        return 2;
    } catch (const SettingsError& e) {
        std::cerr << "beautycare: " << e.what() << "\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "beautycare: " << e.what() << "\n";
        return 1;
    }
}

fs::path SettingsCommand::SettingsFile(const Target& target) {
    // A path given directly is returned as it is and leaves the resource root untouched.
    if (!target.settings.empty())
        return target.settings;
    try {
        platform::Resources::SetRoot(ContentFolder::Resolve(target.content));
    } catch (const std::exception& e) {
        // A content folder that cannot be resolved counts as bad usage, so it ends with status 2.
        throw UsageError(e.what());
    }
    auto file = platform::Resources::Find(ZorvFrameworkSettings::ResourceName, ".json");
    if (file.empty())
        throw UsageError("settings resource '" + ZorvFrameworkSettings::ResourceName + "' not found under " +
                         platform::Resources::Root().string());
    return file;
}

int SettingsCommand::Import() {
    const fs::path file = SettingsFile(importTarget_);
    const std::string csv = ReadSheet(sheet_);
    const ZorvFrameworkSettings before = ZorvFrameworkSettings::LoadFile(file);
    auto document = ReadDocument(file);
    // The sheet is applied to a copy, since the untouched original is needed for the comparison
    // below.
    ZorvFrameworkSettings after = before;
    SettingsCsvImport::Result result;
    try {
        result = SettingsCsvImport::ParseFromCsv(after, csv);
    } catch (const CsvError& e) {
        throw UsageError(sheet_ + ": " + e.what());
    }
    // Printed before the result is tested, so a sheet that did not parse still shows its lines.
    for (const auto& line : result.lines)
        std::cout << line << "\n";
    if (!result.parsed)
        return 1;
    const auto changes = SettingsCsvImport::ChangedMembers(before, after);
    // A sheet that repeats the present values ends here with success, and the file is not
    // rewritten.
    if (changes.empty()) {
        std::cout << "nothing to change in " << file.string() << "\n";
        return 0;
    }
    // A dry run goes through the same parsing and comparison and skips only the write, so it names
    // the same members a real import would.
    if (!dryRun_) {
        // The changes go into the document read from the file, not into a fresh one built from the
        // settings object.
        SettingsCsvImport::Write(document, changes);
        platform::ReplaceFile(file, document.dump(2) + "\n");
    }
    // Said once it is true: a failed write says only why.
    for (const auto& change : changes)
        std::cout << (dryRun_ ? "would change " : "changed ") << change.Name() << "\n";
    return 0;
}

int SettingsCommand::Validate() {
    const fs::path file = SettingsFile(validateTarget_);
    const ZorvFrameworkSettings settings = ZorvFrameworkSettings::LoadFile(file);
    const auto document = platform::ReadJsonFile(file);
    const auto result = SettingsValidator::Validate(settings, document);
    std::cout << SettingsValidator::Report(file.stem().string(), result) << "\n";
    return result.IsValid() ? 0 : 1;
}

} // namespace app

/*
 * Stores the prompt's statistics as an XML document with one element per field. Read accepts
 * absent elements but throws on malformed numbers and flags, while Write builds the whole text in
 * memory before handing it to ReplaceFile. The element names in both must match, because a
 * misspelt one would read as absent and silently give the default.
 */
#include "framework/rating/VandrelStatisticsFile.h"

#include <charconv>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include <pugixml.hpp>

#include "platform/data/ReplaceFile.h"

namespace {

const char* kRoot = "VandrelStatistics";

// A missing element keeps the field's value, so one lost element never costs the others.
template <class T> void Number(const pugi::xml_node& root, const char* name, T& value) {
    auto node = root.child(name);
    if (!node)
        return;
    const std::string text = node.text().as_string();
    // The whole text must be consumed: "12x" stops at the x and throws, as do an empty element and
    // a value too large for the field's type. Leading spaces and a plus sign are refused too.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw std::runtime_error(std::string("element ") + name + " is not a whole number: '" + text + "'");
}

void Flag(const pugi::xml_node& root, const char* name, bool& value) {
    auto node = root.child(name);
    if (!node)
        return;
    const std::string text = node.text().as_string();
    // Just these two spellings pass; "True" or "1" throws rather than counting as false.
    if (text != "true" && text != "false")
        throw std::runtime_error(std::string("element ") + name + " is not true or false: '" + text + "'");
    value = text == "true";
}

} // namespace

VandrelStatistics VandrelStatisticsFile::Read(const std::filesystem::path& file) {
    std::error_code error;
    // Checked ahead of parsing so that the message names the real problem. A path that does not
    // exist is no directory and goes on to load_file, which reports it.
    if (std::filesystem::is_directory(file, error))
        throw std::runtime_error(file.string() + ": is a folder, not a statistics file");
    pugi::xml_document document;
    auto parsed = document.load_file(file.c_str());
    if (!parsed)
        throw std::runtime_error(file.string() + ": " + parsed.description());
    auto root = document.child(kRoot);
    if (!root)
        throw std::runtime_error(file.string() + ": not a " + std::string(kRoot) + " document");
    // Number and Flag know the element but not the file, so their errors are caught and thrown
    // again with the path in front.
    try {
        VandrelStatistics s;
        Number(root, "SessionsCount", s.sessionsCount);
        Number(root, "CustomEventCount", s.customEventCount);
        Number(root, "AppInstallAt", s.appInstallAt);
        Number(root, "AppLaunchAt", s.appLaunchAt);
        Number(root, "DialogShownAt", s.dialogShownAt);
        Flag(root, "DialogIsRejected", s.dialogIsRejected);
        Flag(root, "DialogIsRated", s.dialogIsRated);
        // A missing element gives an empty string, which Vandrel::Init takes as a new version and
        // answers by clearing the statistics.
        s.applicationVersion = root.child("ApplicationVersion").text().as_string();
        return s;
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(file.string() + ": " + e.what());
    }
}

void VandrelStatisticsFile::Write(const std::filesystem::path& file, const VandrelStatistics& s) {
    pugi::xml_document document;
    auto declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    auto root = document.append_child(kRoot);
    // pugixml copies the text into the document, so the temporary strings passed in may die after
    // each call.
    auto add = [&](const char* name, const std::string& value) { root.append_child(name).text() = value.c_str(); };
    add("SessionsCount", std::to_string(s.sessionsCount));
    add("CustomEventCount", std::to_string(s.customEventCount));
    add("AppInstallAt", std::to_string(s.appInstallAt));
    add("AppLaunchAt", std::to_string(s.appLaunchAt));
    add("DialogShownAt", std::to_string(s.dialogShownAt));
    add("DialogIsRejected", s.dialogIsRejected ? "true" : "false");
    add("DialogIsRated", s.dialogIsRated ? "true" : "false");
    if (s.applicationVersion.empty())
        root.append_child("ApplicationVersion");
    else
        add("ApplicationVersion", s.applicationVersion);

    std::error_code error;
    // An already existing folder is not an error here, and a failure does not throw at this step.
    std::filesystem::create_directories(file.parent_path(), error);
    std::ostringstream text;
    document.save(text, "  ");
    platform::ReplaceFile(file, text.str());
}

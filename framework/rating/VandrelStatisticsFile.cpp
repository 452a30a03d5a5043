/*
 * Converts the prompt statistics to and from a small XML file. Read is strict: a missing or
 * malformed counter, time or flag fails the whole file, so the caller gets complete statistics or
 * an exception. Write builds the document in memory, saves it beside the target and then renames
 * it into place. The element names appear in both methods and have to stay the same in each.
 */
#include "framework/rating/VandrelStatisticsFile.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include <pugixml.hpp>

namespace {

const char* kRoot = "VandrelStatistics";

pugi::xml_node Element(const pugi::xml_node& root, const char* name) {
    auto node = root.child(name);
    // pugixml returns an empty node for a missing child, which would otherwise read as empty text
    // and hide the cause.
    if (!node)
        throw std::runtime_error(std::string("element ") + name + " is missing");
    return node;
}

template <class T> T Number(const pugi::xml_node& root, const char* name) {
    const std::string text = Element(root, name).text().as_string();
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed: from_chars accepts the leading digits of "12a" and reports success,
    // so the end position must be checked too. Empty text, a leading space and a value too large
    // for T, such as 3000000000 for a 32-bit int, are refused through the error code.
    if (error != std::errc() || end != text.data() + text.size())
        throw std::runtime_error(std::string("element ") + name + " is not a whole number: '" + text + "'");
    return value;
}

bool Flag(const pugi::xml_node& root, const char* name) {
    const std::string text = Element(root, name).text().as_string();
    // Accepts exactly the two words that Write produces, so "True" or "1" is an error.
    if (text != "true" && text != "false")
        throw std::runtime_error(std::string("element ") + name + " is not true or false: '" + text + "'");
    return text == "true";
}

} // namespace

VandrelStatistics VandrelStatisticsFile::Read(const std::filesystem::path& file) {
    pugi::xml_document document;
    auto parsed = document.load_file(file.c_str());
    if (!parsed)
        throw std::runtime_error(file.string() + ": " + parsed.description());
    auto root = document.child(kRoot);
    if (!root)
        throw std::runtime_error(file.string() + ": not a " + std::string(kRoot) + " document");
    try {
        VandrelStatistics s;
        s.sessionsCount = Number<int>(root, "SessionsCount");
        s.customEventCount = Number<int>(root, "CustomEventCount");
        s.appInstallAt = Number<std::int64_t>(root, "AppInstallAt");
        s.appLaunchAt = Number<std::int64_t>(root, "AppLaunchAt");
        s.dialogShownAt = Number<std::int64_t>(root, "DialogShownAt");
        s.dialogIsRejected = Flag(root, "DialogIsRejected");
        s.dialogIsRated = Flag(root, "DialogIsRated");
        // Read without Element, so a missing version is tolerated and becomes empty text.
        // Vandrel::Init then takes it for a new version and starts the statistics again.
        s.applicationVersion = root.child("ApplicationVersion").text().as_string();
        return s;
    } catch (const std::runtime_error& e) {
        // The helpers know just the element's name, so the file's path is added here.
        throw std::runtime_error(file.string() + ": " + e.what());
    }
}

void VandrelStatisticsFile::Write(const std::filesystem::path& file, const VandrelStatistics& s) {
    pugi::xml_document document;
    auto declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    auto root = document.append_child(kRoot);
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
    // A failure is not checked at this point; without the folder the stream below cannot open, and
    // that throws.
    std::filesystem::create_directories(file.parent_path(), error);
    auto temporary = file;
    temporary += ".tmp";
    {
        // The inner block closes the stream before the rename. The flush pushes buffered data out
        // first, so that a write error shows in the test.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        document.save(out, "  ");
        out.flush();
        if (!out)
            throw std::runtime_error("cannot write " + temporary.string());
    }
    // Until this step the old file stays untouched, so an interrupted save does not leave it half
    // written. A successful rename clears the error code, including one left over from creating
    // the folder.
    std::filesystem::rename(temporary, file, error);
    if (error)
        throw std::runtime_error("cannot replace " + file.string() + ": " + error.message());
}

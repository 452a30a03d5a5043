#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

// What a member of the settings resource must look like: its JSON type, the range of its numbers (the field's
// own type, or an enumeration's values) and, for records, their members. Checked before a value is read, so
// nothing is narrowed, cast or silently left empty.
class SettingsShape {
public:
    // A value that does not fit; `path` names the member ("summitSdkAdUnits.BannerAdUnit.iOS").
    struct Mismatch : std::runtime_error {
        Mismatch(std::string path, const std::string& why) : std::runtime_error(why), path(std::move(path)) {}
        std::string path;
    };
    using Members = std::vector<std::pair<std::string, SettingsShape>>;
    using UnknownMember = std::function<void(const std::string& path)>;

    static SettingsShape Text();
    static SettingsShape Bool();
    static SettingsShape Int();
    static SettingsShape Float();
    static SettingsShape Enumeration(int lowest, int highest);
    static SettingsShape Record(Members members);
    static SettingsShape List(SettingsShape item);
    // A text per platform: {"iOS": …, "android": …}.
    static SettingsShape PlatformText();

    // Throws Mismatch for the first member that does not fit; reports each unknown record member.
    void Check(const nlohmann::json& value, const std::string& path, const UnknownMember& unknown) const;

private:
    enum class Kind { Text, Bool, Int, Float, Enumeration, Record, List };
    explicit SettingsShape(Kind kind) : kind_(kind) {}

    Kind kind_;
    long long lowest_ = 0;
    long long highest_ = 0;
    std::shared_ptr<const Members> members_;
    std::shared_ptr<const SettingsShape> item_;
};

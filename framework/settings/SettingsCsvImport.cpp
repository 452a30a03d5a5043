/*
 * Applies a sheet of SDK keys to the framework settings and carries the resulting differences into
 * a JSON document. ParseFromCsv edits the settings in place, picking rows by their Type and Data
 * text and noting what it had no rows for. To save the outcome, ChangedMembers needs a copy of the
 * settings taken before the import to compare with the settings after it. Write then merges those
 * changes into the document, leaving its other content and member order as they were.
 */
#include "framework/settings/SettingsCsvImport.h"

#include <algorithm>
#include <functional>

#include "framework/settings/ZorvCsvParser.h"

using platform::RuntimePlatform;

namespace {

using Rows = std::vector<GameKeysData>;

// A case-sensitive test for a part of the text, so a Type of "GameStats SDK" also matches
// "GameStats".
bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Copies the matching rows in sheet order, which the helpers below rely on when they take the
// first row.
Rows Select(const Rows& rows, const std::function<bool(const GameKeysData&)>& pick) {
    Rows out;
    for (const auto& r : rows)
        if (pick(r))
            out.push_back(r);
    return out;
}

// The pointer refers into the given rows, so it is valid while they live and stay unchanged. Null
// means the platform has no row.
const GameKeysData* First(const Rows& rows, RuntimePlatform platform) {
    for (const auto& r : rows)
        if (r.Platform == platform)
            return &r;
    return nullptr;
}

std::string Trimmed(const std::string& text) {
    const char* space = " \t\r\n\f\v";
    auto first = text.find_first_not_of(space);
    // Text made up of whitespace has no first character to keep, and substr would throw on that
    // position. For "  ab " the positions are 2 and 3, giving a length of 2.
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

const char* PlatformName(RuntimePlatform p) {
    return p == RuntimePlatform::Android ? "Android" : "iOS";
}

// True, with a note, when the sheet has no rows for the member.
bool NoRows(const Rows& rows, const std::string& what, const std::string& member, std::vector<std::string>& notes) {
    // Callers return when this is true, so an empty selection does not clear a setting.
    if (!rows.empty())
        return false;
    notes.push_back("no " + what + " rows in the sheet: " + member + " left unchanged");
    return true;
}

// Each platform with a row takes that row's value; one without keeps its value and is noted.
void SetBoth(ZorvPlatformSpecificString& target, const Rows& rows, bool trim, const std::string& what,
             const std::string& member, std::vector<std::string>& notes) {
    if (NoRows(rows, what, member, notes))
        return;
    for (auto p : {RuntimePlatform::IPhonePlayer, RuntimePlatform::Android}) {
        // With several rows for a platform the first one wins. A row whose Value is empty still
        // counts as a row and replaces the old value.
        if (const auto* row = First(rows, p))
            target.SetValue(trim ? Trimmed(row->Value) : row->Value, p);
        else
            notes.push_back(std::string("no ") + PlatformName(p) + " row for " + what + ": " + member + " " +
                            PlatformName(p) + " value left unchanged");
    }
}

void SetText(std::string& target, const Rows& rows, const std::string& what, const std::string& member,
             std::vector<std::string>& notes) {
    if (NoRows(rows, what, member, notes))
        return;
    // This setting has one value for both platforms, so the first row is used whatever its
    // platform.
    target = Trimmed(rows.front().Value);
}

// Groups by Data in the order of each group's first row; each group's first iOS and first Android values.
std::vector<ZorvPlatformSpecificString> ParseEvents(const Rows& rows) {
    // A vector with a linear search, because a map would sort the groups by name and lose the
    // sheet's order, which SetEvents depends on.
    std::vector<std::pair<std::string, Rows>> groups;
    for (const auto& r : rows) {
        auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == r.Data; });
        if (it == groups.end())
            groups.push_back({r.Data, {r}});
        else
            it->second.push_back(r);
    }
    std::vector<ZorvPlatformSpecificString> events;
    for (const auto& [data, group] : groups) {
        const auto* ios = First(group, RuntimePlatform::IPhonePlayer);
        const auto* android = First(group, RuntimePlatform::Android);
        // Rows appopen_1 iOS "a", appopen_2 iOS "b" and appopen_1 Android "c" give two events: "a"
        // with "c", then "b" with an empty Android value.
        events.emplace_back(ios ? ios->Value : "", android ? android->Value : "");
    }
    return events;
}

// The member pointer names the field that holds the event's number, so day and level events share
// this code.
template <class Event, class Index>
void SetEvents(std::vector<Event>& target, Index Event::*index, const Rows& rows, const std::string& what,
               const std::string& member, std::vector<std::string>& notes) {
    if (NoRows(rows, what, member, notes))
        return;
    std::vector<Event> events;
    auto ids = ParseEvents(rows);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        Event e;
        // The sheet supplies ids but no numbers, so each number is kept from the old event at the
        // same position, not from one with the same id. Old numbers 1 and 3 with three groups in
        // the sheet give 1, 3 and 0; with one group the list shrinks to a single event.
        e.*index = i < target.size() ? target[i].*index : 0;
        e.eventId = ids[i];
        events.push_back(e);
    }
    // Assigned after the loop because the loop still reads the old events.
    target = std::move(events);
}

// Writes `value` over `target`, keeping the order of the target's members and any it has beyond the value's;
// array elements are merged the same way position by position.
void Merge(nlohmann::ordered_json& target, const nlohmann::json& value) {
    if (value.is_object() && target.is_object()) {
        // Merging {"a":5,"c":6} into {"b":1,"a":2} gives {"b":1,"a":5,"c":6}. A key the target
        // lacks is created as null by the index operator and then filled by the replacement at the
        // end.
        for (const auto& [key, member] : value.items())
            Merge(target[key], member);
        return;
    }
    if (value.is_array() && target.is_array()) {
        nlohmann::ordered_json merged = nlohmann::ordered_json::array();
        // The result takes the length of the value, so extra elements of the target are dropped,
        // while members the value does not mention survive inside the elements that remain. New
        // positions start as null.
        for (std::size_t i = 0; i < value.size(); ++i) {
            merged.push_back(i < target.size() ? target[i] : nlohmann::ordered_json());
            Merge(merged.back(), value[i]);
        }
        target = std::move(merged);
        return;
    }
    // Reached for plain values and when the two sides differ in kind. The two JSON types keep
    // objects in different containers, so the value is converted by way of its text; dump throws
    // if a string is not valid UTF-8.
    target = nlohmann::ordered_json::parse(value.dump());
}

} // namespace

std::string SettingsCsvImport::Change::Name() const {
    std::string name;
    // The path GameStatsKeys, GameKey becomes "GameStatsKeys.GameKey"; the first part gets no dot
    // because the name is still empty.
    for (const auto& p : path)
        name += (name.empty() ? "" : ".") + p;
    return name;
}

SettingsCsvImport::Result SettingsCsvImport::ParseFromCsv(ZorvFrameworkSettings& settings,
                                                          const std::optional<std::string>& csv) {
    ZorvCsvParser parser;
    auto rows = parser.Parse(csv);
    Result result;
    // Without rows the settings stay untouched and parsed keeps its initial value.
    if (rows.empty()) {
        result.lines.push_back("[ZorvFramework] Csv parse result is empty!");
        return result;
    }
    // Says that rows were found, not that a setting changed; the lines tell which members were
    // left alone.
    result.parsed = true;
    result.lines.push_back("[ZorvFramework] Csv parse is successful!");
    result.lines.insert(result.lines.end(), parser.warnings.begin(), parser.warnings.end());
    ParseAnalytics(settings, rows, result.lines);
    ParseGAD(settings, rows, result.lines);
    return result;
}

void SettingsCsvImport::ParseAnalytics(ZorvFrameworkSettings& s, const Rows& rows, std::vector<std::string>& notes) {
    // Both texts have to occur in the same row. Select runs the test before it returns, so the
    // captured values are still alive.
    auto typed = [&](const char* type, const char* data) {
        return Select(rows, [=](const GameKeysData& r) { return Has(r.Type, type) && Has(r.Data, data); });
    };
    SetBoth(s.GameStatsKeys.GameKey, typed("GameStats", "Game Key"), true, "GameStats Game Key",
            "GameStatsKeys.GameKey", notes);
    SetBoth(s.GameStatsKeys.SecretKey, typed("GameStats", "Secret Key"), true, "GameStats Secret Key",
            "GameStatsKeys.SecretKey", notes);
    SetText(s.SocialAppId, typed("Social", "App Id"), "Social App Id", "SocialAppId", notes);
    SetText(s.SocialClientToken, typed("Social", "Client Token"), "Social Client Token", "SocialClientToken", notes);
    auto events = [&](const std::string& prefix) {
        // Data must begin with the prefix here: "appopen_1" is taken and "my_appopen_1" is not.
        return Select(rows,
                      [&](const GameKeysData& r) { return Has(r.Type, "Attribution") && r.Data.starts_with(prefix); });
    };
    SetEvents(s.AttributionKeys.ReachDayEvents, &ReachDayEvent::dayIndex, events("appopen_"), "Attribution appopen_",
              "AttributionKeys.ReachDayEvents", notes);
    SetEvents(s.AttributionKeys.ReachLevelEvents, &ReachLevelEvent::levelIndex, events("zorvevent_"),
              "Attribution zorvevent_", "AttributionKeys.ReachLevelEvents", notes);
}

void SettingsCsvImport::ParseGAD(ZorvFrameworkSettings& s, const Rows& rows, std::vector<std::string>& notes) {
    // Data is not looked at, so the first AdNetwork row of each platform supplies the identifier,
    // and its value is stored untrimmed.
    auto network = Select(rows, [](const GameKeysData& r) { return Has(r.Type, "AdNetwork"); });
    SetBoth(s.GADApplicationIdentifier, network, false, "AdNetwork", "GADApplicationIdentifier", notes);
}

std::vector<SettingsCsvImport::Change> SettingsCsvImport::ChangedMembers(const ZorvFrameworkSettings& before,
                                                                         const ZorvFrameworkSettings& after) {
    std::vector<Change> changes;
    // The parameters are JSON, so each member is converted on the call and compared by content.
    auto compare = [&](std::vector<std::string> path, const nlohmann::json& was, const nlohmann::json& now) {
        if (was != now)
            changes.push_back({std::move(path), now});
    };
    // These comparisons cover the members that ParseAnalytics and ParseGAD set. A member added
    // there needs a line here too, or its change will not reach Write.
    compare({"GameStatsKeys", "GameKey"}, before.GameStatsKeys.GameKey, after.GameStatsKeys.GameKey);
    compare({"GameStatsKeys", "SecretKey"}, before.GameStatsKeys.SecretKey, after.GameStatsKeys.SecretKey);
    compare({"SocialAppId"}, before.SocialAppId, after.SocialAppId);
    compare({"SocialClientToken"}, before.SocialClientToken, after.SocialClientToken);
    compare({"AttributionKeys", "ReachLevelEvents"}, before.AttributionKeys.ReachLevelEvents,
            after.AttributionKeys.ReachLevelEvents);
    compare({"AttributionKeys", "ReachDayEvents"}, before.AttributionKeys.ReachDayEvents,
            after.AttributionKeys.ReachDayEvents);
    compare({"GADApplicationIdentifier"}, before.GADApplicationIdentifier, after.GADApplicationIdentifier);
    return changes;
}

void SettingsCsvImport::Write(nlohmann::ordered_json& document, const std::vector<Change>& changes) {
    for (const auto& change : changes) {
        nlohmann::ordered_json* node = &document;
        // Walks all but the last part of the path. For GameStatsKeys, GameKey the loop runs once
        // and the merge below fills GameKey, so a path must have at least one part.
        for (std::size_t i = 0; i + 1 < change.path.size(); ++i) {
            auto& next = (*node)[change.path[i]];
            // A missing key arrives as null and becomes an object; any other value that is not an
            // object is replaced, since the next part needs one to live in.
            if (!next.is_object())
                next = nlohmann::ordered_json::object();
            node = &next;
        }
        Merge((*node)[change.path.back()], change.value);
    }
}

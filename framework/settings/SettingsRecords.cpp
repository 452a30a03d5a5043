/*
 * Converts the settings records to and from JSON through the to_json and from_json overloads that
 * nlohmann::json finds by argument-dependent lookup. Reading goes member by member through Read,
 * and nested records and lists come in through the same overloads, so reading AttributionKeys also
 * runs those of ReachLevelEvent and ReachDayEvent. Record fields that the JSON lacks keep what the
 * target held before, which lets defaults survive a partial document.
 */
#include "framework/settings/SettingsRecords.h"

using nlohmann::json;

namespace {
// Does nothing when `j` lacks the member or is no object, since contains is then false. A member
// that is there with a type its field cannot take makes get_to throw.
template <class T> void Read(const json& j, const char* name, T& out) {
    if (j.contains(name))
        j.at(name).get_to(out);
}
} // namespace

void to_json(json& j, const AdUnitDetails& v) {
    j = {{"BannerAdUnit", v.BannerAdUnit},
         {"InterstitialAdUnit", v.InterstitialAdUnit},
         {"RewardedVideoAdUnit", v.RewardedVideoAdUnit}};
}
void from_json(const json& j, AdUnitDetails& v) {
    Read(j, "BannerAdUnit", v.BannerAdUnit);
    Read(j, "InterstitialAdUnit", v.InterstitialAdUnit);
    Read(j, "RewardedVideoAdUnit", v.RewardedVideoAdUnit);
}
void to_json(json& j, const GameStatsKeys& v) {
    j = {{"GameKey", v.GameKey}, {"SecretKey", v.SecretKey}};
}
void from_json(const json& j, GameStatsKeys& v) {
    Read(j, "GameKey", v.GameKey);
    Read(j, "SecretKey", v.SecretKey);
}
void to_json(json& j, const ReachLevelEvent& v) {
    j = {{"levelIndex", v.levelIndex}, {"eventId", v.eventId}};
}
void from_json(const json& j, ReachLevelEvent& v) {
    Read(j, "levelIndex", v.levelIndex);
    Read(j, "eventId", v.eventId);
}
void to_json(json& j, const ReachDayEvent& v) {
    j = {{"dayIndex", v.dayIndex}, {"eventId", v.eventId}};
}
void from_json(const json& j, ReachDayEvent& v) {
    Read(j, "dayIndex", v.dayIndex);
    Read(j, "eventId", v.eventId);
}
void to_json(json& j, const AttributionKeys& v) {
    j = {{"AppToken", v.AppToken}, {"ReachLevelEvents", v.ReachLevelEvents}, {"ReachDayEvents", v.ReachDayEvents}};
}
void from_json(const json& j, AttributionKeys& v) {
    Read(j, "AppToken", v.AppToken);
    Read(j, "ReachLevelEvents", v.ReachLevelEvents);
    Read(j, "ReachDayEvents", v.ReachDayEvents);
}
void from_json(const json& j, ReachLevelEventData& v) {
    Read(j, "levelIndex", v.levelIndex);
    Read(j, "ios", v.ios);
    Read(j, "android", v.android);
}
void from_json(const json& j, ReachLevelEventsData& v) {
    // A null list counts as missing, while an empty array counts as present. The flag is set on
    // each read, so a reused target does not keep an old one.
    v.present = j.is_object() && j.contains("reachLevelEventData") && !j.at("reachLevelEventData").is_null();
    if (v.present)
        j.at("reachLevelEventData").get_to(v.reachLevelEventData);
}
void to_json(json& j, const ConfigDetails& v) {
    j = {{"Key", v.Key}, {"Value", v.Value}};
}
void from_json(const json& j, ConfigDetails& v) {
    Read(j, "Key", v.Key);
    Read(j, "Value", v.Value);
}

/*
 * Holds the plain records nested in the settings: ad units, game-stats and attribution keys, reach
 * events and key/value pairs. Most ids and keys are a ZorvPlatformSpecificString, so one record
 * serves both platforms. The free conversion functions must stay in the namespace of their types,
 * because the JSON library finds them by argument-dependent lookup when a record is read or
 * dumped.
 */
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/common/ZorvPlatformSpecific.h"

struct AdUnitDetails {
    ZorvPlatformSpecificString BannerAdUnit;
    ZorvPlatformSpecificString InterstitialAdUnit;
    ZorvPlatformSpecificString RewardedVideoAdUnit;
};

struct GameStatsKeys {
    ZorvPlatformSpecificString GameKey;
    ZorvPlatformSpecificString SecretKey;
};

struct ReachLevelEvent {
    int levelIndex = 0;
    ZorvPlatformSpecificString eventId;
    int LevelIndex() const { return levelIndex; }
    const ZorvPlatformSpecificString& EventId() const { return eventId; }
};

struct ReachDayEvent {
    int dayIndex = 0;
    ZorvPlatformSpecificString eventId;
    int DayIndex() const { return dayIndex; }
    const ZorvPlatformSpecificString& EventId() const { return eventId; }
};

struct AttributionKeys {
    ZorvPlatformSpecificString AppToken;
    std::vector<ReachLevelEvent> ReachLevelEvents;
    std::vector<ReachDayEvent> ReachDayEvents;
};

// The flat form of a reach event, with `ios` and `android` beside the level. SetReachLevelEvents
// joins the two into the eventId of a ReachLevelEvent.
struct ReachLevelEventData {
    int levelIndex = 0;
    std::string ios;
    std::string android;
};

// Tells a missing list from an empty one: SetReachLevelEvents leaves the stored events alone when
// `present` is false and replaces them, even with nothing, when it is true.
struct ReachLevelEventsData {
    std::vector<ReachLevelEventData> reachLevelEventData;
    bool present = false; // the member was in the text
};

struct ConfigDetails {
    std::string Key;
    std::string Value;
    bool operator==(const ConfigDetails&) const = default;
};

struct AdConfigDetails {
    std::string Key;
    ZorvPlatformSpecificString Value;
};

void to_json(nlohmann::json& j, const AdUnitDetails& v);
void from_json(const nlohmann::json& j, AdUnitDetails& v);
void to_json(nlohmann::json& j, const GameStatsKeys& v);
void from_json(const nlohmann::json& j, GameStatsKeys& v);
void to_json(nlohmann::json& j, const ReachLevelEvent& v);
void from_json(const nlohmann::json& j, ReachLevelEvent& v);
void to_json(nlohmann::json& j, const ReachDayEvent& v);
void from_json(const nlohmann::json& j, ReachDayEvent& v);
void to_json(nlohmann::json& j, const AttributionKeys& v);
void from_json(const nlohmann::json& j, AttributionKeys& v);
void from_json(const nlohmann::json& j, ReachLevelEventData& v);
void from_json(const nlohmann::json& j, ReachLevelEventsData& v);
void to_json(nlohmann::json& j, const ConfigDetails& v);
void from_json(const nlohmann::json& j, ConfigDetails& v);

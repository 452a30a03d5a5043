/*
 * Follows text into ZorvFrameworkSettings from three sources: remote values, debug overrides and a
 * JSON file. Remote text is converted by the type of the field its key stands for, and text that
 * does not convert leaves the field as it was. Overrides wrap the remote lookup and are asked
 * first. A file is stricter: wrong types, broken syntax or a missing file raise SettingsError.
 */
#include <fstream>
#include <map>

#include "framework/settings/ZorvFrameworkSettings.h"
#include "framework/settings/ZorvFrameworkSettingsRemoteConfigExtension.h"
#include "tests/support/TestWorld.h"

using Ext = ZorvFrameworkSettingsRemoteConfigExtension;

namespace {

class SettingsTest : public testing_support::WorldTest {
protected:
    ZorvFrameworkSettings s;
    // Sends one key straight to the conversion, without the lookup over all keys that
    // SetConfigValuesRemote makes.
    void Apply(const std::string& key, const std::string& text) {
        Ext::SetConfigValueRemote(s, key, ZorvConfigValue(text));
    }
};

TEST_F(SettingsTest, ConversionsByFieldType) {
    struct Case {
        std::string key, text;
        // The check receives the whole settings object because a key need not match its field's
        // name: autoShowBanner, for example, sets summitAutoShowBanner.
        std::function<bool(const ZorvFrameworkSettings&)> holds;
    };
    // Rejected text is recognised by the default that remains: "1,5" leaves 10 because a comma is
    // no decimal point, and 99999999999, above the 32-bit limit of 2147483647, leaves 2. For
    // flags, "Yes" and "0" are accepted besides true and false.
    std::vector<Case> cases{
        {"timeBeforeFirstInterstitial", "15", [](auto& x) { return x.timeBeforeFirstInterstitial == 15.f; }},
        {"timeBeforeFirstInterstitial", "1,5", [](auto& x) { return x.timeBeforeFirstInterstitial == 10.f; }},
        {"interstitialFrequency", "abc", [](auto& x) { return x.interstitialFrequency == 20.f; }},
        {"LevelsBeforeNoInternetPopup", "3", [](auto& x) { return x.levelsBeforeNoInternetPopup == 3; }},
        {"maxGameCountForInterstitial", "99999999999", [](auto& x) { return x.maxGameCountForInterstitial == 2; }},
        {"maxGameCountForInterstitial", "2.5", [](auto& x) { return x.maxGameCountForInterstitial == 2; }},
        {"isAdsEnabled", "false", [](auto& x) { return !x.isAdsEnabled; }},
        {"hasAdsEndOfStages", "Yes", [](auto& x) { return x.hasAdsEndOfStages; }},
        {"hasAdsEndOfLevels", "maybe", [](auto& x) { return !x.hasAdsEndOfLevels; }},
        {"levelOrder", "3,1,2", [](auto& x) { return x.levelOrder == "3,1,2"; }},
        {"autoShowBanner", "0", [](auto& x) { return !x.summitAutoShowBanner; }},
        {"AuthorizationType", "0",
         [](auto& x) { return x.authorizationType == ZorvFrameworkSettings::AuthorizationTypeEnum::AutoWithSession; }},
        // A key that no field carries changes no field.
        {"noSuchKey", "7",
         [](auto& x) { return Ext::GetConfigValues(x) == Ext::GetConfigValues(ZorvFrameworkSettings{}); }},
    };
    for (auto& c : cases) {
        // Without this reset, a rejected value would be compared with what an earlier case had
        // stored, not with the default.
        s = ZorvFrameworkSettings{};
        Apply(c.key, c.text);
        EXPECT_TRUE(c.holds(s)) << c.key << " = " << c.text;
    }
}

TEST_F(SettingsTest, BadValueIsLoggedWithItsKeyAndOthersStillApply) {
    std::map<std::string, std::string> remote{{"timeBeforeFirstInterstitial", "1,5"}, {"interstitialFrequency", "30"}};
    // The lookup answers nullopt for a key the remote side does not have, which differs from
    // sending an empty text.
    Ext::SetConfigValuesRemote(s, true, [&](const std::string& k) -> std::optional<std::string> {
        auto it = remote.find(k);
        return it == remote.end() ? std::nullopt : std::optional<std::string>(it->second);
    });
    EXPECT_EQ(s.timeBeforeFirstInterstitial, 10.f);
    // The value after the bad one still arrives: a failed conversion is logged with its key and
    // does not end the pass.
    EXPECT_EQ(s.interstitialFrequency, 30.f);
    EXPECT_TRUE(world->log.Contains("timeBeforeFirstInterstitial"));
}

TEST_F(SettingsTest, ReachLevelEventsFromRemoteJson) {
    // The remote form has its own layout: a wrapping reachLevelEventData array, and the platform
    // ids beside levelIndex under "ios" and "android", which end up in eventId.
    Apply("ReachLevelEvents", R"({"reachLevelEventData":[{"levelIndex":5,"ios":"a","android":"b"}]})");
    ASSERT_EQ(s.AttributionKeys.ReachLevelEvents.size(), 1u);
    EXPECT_EQ(s.AttributionKeys.ReachLevelEvents[0].levelIndex, 5);
    EXPECT_EQ(s.AttributionKeys.ReachLevelEvents[0].eventId.android, "b");
    EXPECT_EQ(s.AttributionKeys.ReachLevelEvents[0].eventId.iOS, "a");
    EXPECT_TRUE(world->log.Contains("Reach Level Events: "));

    // Cleared so that the next log check cannot be met by the line from the first Apply.
    world->log.Clear();
    // Valid JSON without the array keeps the one event already there and is still logged.
    // Malformed JSON keeps it too, and no exception leaves Apply.
    Apply("ReachLevelEvents", "{}");
    EXPECT_EQ(s.AttributionKeys.ReachLevelEvents.size(), 1u);
    EXPECT_TRUE(world->log.Contains("Reach Level Events: "));

    Apply("ReachLevelEvents", "{not json");
    EXPECT_EQ(s.AttributionKeys.ReachLevelEvents.size(), 1u);
}

TEST_F(SettingsTest, ConfigValuesInDeclarationOrder) {
    auto values = Ext::GetConfigValues(s);
    // Adding or removing a configurable field changes this count, and the first and last names pin
    // down the order.
    ASSERT_EQ(values.size(), 28u);
    EXPECT_EQ(values.front().first, "activeGameSetup");
    EXPECT_EQ(values.back().first, "IsAppRaterEnabled");
    // Read back, this key yields the whole AttributionKeys object as JSON text, with AppToken and
    // ReachDayEvents in it. That is not the layout Apply reads, which is why sending it back
    // leaves the list alone.
    auto reach = Ext::GetConfigValue(s, "ReachLevelEvents");
    ASSERT_TRUE(reach);
    auto json = nlohmann::json::parse(std::get<std::string>(*reach));
    EXPECT_TRUE(json.contains("AppToken"));
    EXPECT_TRUE(json.contains("ReachDayEvents"));
    EXPECT_EQ(std::get<float>(*Ext::GetConfigValue(s, "timeBeforeFirstInterstitial")), 10.f);
    EXPECT_FALSE(Ext::GetConfigValue(s, "nothing"));

    // The default sent back unchanged finds no reach-level data and changes nothing.
    s.AttributionKeys.ReachLevelEvents.push_back(ReachLevelEvent{2, ZorvPlatformSpecificString("x", "y")});
    Apply("ReachLevelEvents", std::get<std::string>(*Ext::GetConfigValue(s, "ReachLevelEvents")));
    EXPECT_EQ(s.AttributionKeys.ReachLevelEvents.size(), 1u);
}

TEST_F(SettingsTest, OverridesAreReadBackBeforeTheRemoteValues) {
    Ext::AddOverrideToZorvFrameworkSettings(s, "levelOrder", "1");
    // A second override for the same key replaces the first, so three calls leave two entries.
    Ext::AddOverrideToZorvFrameworkSettings(s, "levelOrder", "2,0");
    Ext::AddOverrideToZorvFrameworkSettings(s, "isAdsEnabled", "false");
    EXPECT_EQ(s.DebugOverrideValues.size(), 2u);
    // Answers "7" for two keys. The override "2,0" hides it for levelOrder, while
    // interstitialFrequency, which has no override, becomes 7.
    auto remote = [](const std::string& key) -> std::optional<std::string> {
        if (key == "levelOrder" || key == "interstitialFrequency")
            return "7";
        return std::nullopt;
    };
    Ext::SetConfigValuesRemote(s, false, Ext::WithOverrides(s, remote));
    EXPECT_EQ(s.levelOrder, "2,0");
    // The remote lookup knows nothing of this key, so the value can only come from the override.
    EXPECT_FALSE(s.isAdsEnabled);
    EXPECT_EQ(s.interstitialFrequency, 7.f);

    Ext::RemoveOverrideFromZorvFrameworkSettings(s, "levelOrder");
    // With its override gone, the same remote answer now reaches levelOrder; the other override
    // stays in the list.
    Ext::SetConfigValuesRemote(s, false, Ext::WithOverrides(s, remote));
    EXPECT_EQ(s.levelOrder, "7");
    EXPECT_EQ(s.DebugOverrideValues, (std::vector<ConfigDetails>{{"isAdsEnabled", "false"}}));
    // An enumeration reads as one, and travels as its number.
    auto authorization = *Ext::GetConfigValue(s, "AuthorizationType");
    EXPECT_TRUE(std::holds_alternative<Ext::EnumValue>(authorization));
    EXPECT_EQ(Ext::ToText(authorization), "1");
}

TEST_F(SettingsTest, LoadReportsTheFileAndTheField) {
    auto dir = std::filesystem::temp_directory_path() / ("settings-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto file = dir / "ZorvFrameworkSettings.json";
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // LoadFile opens the file.
    auto write = [&](const std::string& text) { std::ofstream(file) << text; };

    // The unknown member "extra" is only logged; the known members around it still load.
    write(R"({"levelOrder": "1,2", "summitSdkAdUnits": {"BannerAdUnit": {"iOS": "i", "android": "a"}}, "extra": 1})");
    auto loaded = ZorvFrameworkSettings::LoadFile(file);
    EXPECT_EQ(loaded.levelOrder, "1,2");
    EXPECT_EQ(loaded.summitSdkAdUnits.BannerAdUnit.android, "a");
    EXPECT_TRUE(world->log.Contains("unknown member 'extra'"));

    write(R"({"maxGameCountForInterstitial": "two"})");
    // Caught by hand because the message matters: it must name both the file and the field, so
    // that a mistake in a long file can be found.
    try {
        ZorvFrameworkSettings::LoadFile(file);
        FAIL();
    } catch (const SettingsError& e) {
        EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("maxGameCountForInterstitial"), std::string::npos);
    }
    // Broken syntax and a missing file raise the same type as a wrong value, so a caller needs one
    // handler for all three.
    write("{ broken");
    EXPECT_THROW(ZorvFrameworkSettings::LoadFile(file), SettingsError);
    EXPECT_THROW(ZorvFrameworkSettings::LoadFile(dir / "missing.json"), SettingsError);
    std::filesystem::remove_all(dir);
}

} // namespace

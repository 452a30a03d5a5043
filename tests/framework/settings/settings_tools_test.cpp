/*
 * Covers the path from a spreadsheet to valid settings. CSV text becomes a matrix or typed rows,
 * ParseFromCsv writes the rows into a settings object, and ChangedMembers and Write carry just the
 * differences into a JSON document. The validator then reports what is still empty or absent.
 * Authored supplies settings with recognisable old values, and Complete a document that passes
 * validation and that tests damage on purpose.
 */
#include <functional>

#include "framework/settings/SettingsCsvImport.h"
#include "framework/settings/SettingsValidator.h"
#include "framework/settings/TextAssetExtension.h"
#include "framework/settings/ZorvCsvParser.h"
#include "framework/settings/ZorvRequiredIntAttribute.h"
#include "tests/support/TestWorld.h"

using Matrix = std::vector<std::vector<std::string>>;
using platform::RuntimePlatform;

namespace {

class SettingsToolsTest : public testing_support::WorldTest {};

TEST_F(SettingsToolsTest, CsvMatrix) {
    struct Case {
        const char* name;
        // An empty optional stands for a missing text asset, which gives an empty matrix and a log
        // line.
        std::optional<std::string> csv;
        Matrix expected;
    };
    // The first line fixes the width: with "a,b" on top, "1,2,3,4" keeps 1 and 2, and a shorter
    // line is filled up with empty cells. Lines split at the line feed alone, so a carriage return
    // stays in the last cell, and text after a final line feed counts as one more, empty line.
    std::vector<Case> cases{
        {"line feeds", "a,b\n1,2", {{"a", "b"}, {"1", "2"}}},
        {"carriage returns stay in cells", "a,b\r\n1,2\r\n", {{"a", "b\r"}, {"1", "2\r"}, {"", ""}}},
        {"trailing line feed gives an empty row", "a,b\n1,2\n", {{"a", "b"}, {"1", "2"}, {"", ""}}},
        {"short lines are filled", "a,b,c\n1\n", {{"a", "b", "c"}, {"1", "", ""}, {"", "", ""}}},
        {"extra cells are dropped", "a,b\n1,2,3,4", {{"a", "b"}, {"1", "2"}}},
        {"absent text", std::nullopt, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextAssetExtension::CreateCsvMatrix(c.csv), c.expected) << c.name;
    EXPECT_TRUE(world->log.Contains("CSV File is null."));
}

TEST_F(SettingsToolsTest, CsvRows) {
    ZorvCsvParser parser;
    // Unlike the matrix, the row parser takes off the carriage return, skips the header and the
    // blank line, and ignores a fifth cell. Spaces around a value stay for the importer to deal
    // with.
    auto rows = parser.Parse(std::string("Type,Data,Platform,Value\r\n"
                                         "GameStats,Game Key,Android, k1 \r\n"
                                         "GameStats,Game Key,android,k2\r\n"
                                         "\r\n"
                                         "Social,App Id,iOS,s,extra\n"));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].Platform, RuntimePlatform::Android);
    EXPECT_EQ(rows[0].Value, " k1 ");
    // The platform name is matched with its case: only the exact "Android" counts as Android, and
    // "android" falls to iOS with a warning.
    EXPECT_EQ(rows[1].Platform, RuntimePlatform::IPhonePlayer);
    EXPECT_EQ(rows[2].line, 5);
    EXPECT_EQ(rows[2].Value, "s");
    ASSERT_EQ(parser.warnings.size(), 1u);
    EXPECT_EQ(parser.warnings[0], "line 3: platform \"android\" is not spelt \"Android\" and counts as iOS");

    struct Bad {
        std::string csv, message;
    };
    for (const auto& b : std::vector<Bad>{
             {"Type,Data,Platform,Value\nGameStats,Game Key,Android\n", "line 2: 3 cells"},
             {"Type,Data,Platform\nGameStats,Game Key,Android\n", "line 1: the header has 3 columns"},
         }) {
        try {
            ZorvCsvParser().Parse(b.csv);
            // Records the failure without leaving the loop, so the second input is tried as well.
            ADD_FAILURE() << b.csv;
        } catch (const CsvError& e) {
            // rfind with position 0 matches only at the start, so this is a prefix test and the
            // rest of the message may vary.
            EXPECT_EQ(std::string(e.what()).rfind(b.message, 0), 0u) << e.what();
        }
    }
}

// Every value tells its platform or its age, so a check can see whether the import replaced it.
// The day indices 1, 3 and 7 and the single level index 5 matter by position: imported events take
// them over in order.
ZorvFrameworkSettings Authored() {
    ZorvFrameworkSettings s;
    s.GameStatsKeys.GameKey = {"ios-old", "android-old"};
    s.GameStatsKeys.SecretKey = {"ios-secret", "android-secret"};
    s.SocialAppId = "social-old";
    s.GADApplicationIdentifier = {"gad-ios", "gad-android"};
    s.AttributionKeys.ReachDayEvents = {{1, {"d1", "d1"}}, {3, {"d3", "d3"}}, {7, {"d7", "d7"}}};
    s.AttributionKeys.ReachLevelEvents = {{5, {"l5", "l5"}}};
    return s;
}

TEST_F(SettingsToolsTest, ImportCases) {
    const std::string header = "Type,Data,Platform,Value\n";
    struct Case {
        const char* name;
        std::string rows;
        std::function<void(const ZorvFrameworkSettings&)> check;
        std::vector<std::string> notes; // each must be among the result's lines
    };
    // Trimming depends on the section: " ios-new " loses its spaces, whereas the AdNetwork value "
    // gi" keeps its leading one. "iPhone" counts as iOS, like other names that are not "Android".
    // When a platform has two AdNetwork rows the first wins, so "ga" stays and "second" is
    // ignored.
    std::vector<Case> cases{
        {"both game keys, trimmed",
         "GameStats,Game Key,iPhone, ios-new \nGameStats,Game Key,Android,android-new\r\n",
         [](auto& s) { EXPECT_EQ(s.GameStatsKeys.GameKey, ZorvPlatformSpecificString("ios-new", "android-new")); },
         {}},
        {"only an Android game key keeps the iOS key",
         "GameStats,Game Key,Android,android-new\n",
         [](auto& s) { EXPECT_EQ(s.GameStatsKeys.GameKey, ZorvPlatformSpecificString("ios-old", "android-new")); },
         {"no iOS row for GameStats Game Key: GameStatsKeys.GameKey iOS value left unchanged"}},
        {"no AdNetwork rows keep the application id",
         "Social,App Id,Android, new-social \n",
         [](auto& s) {
             // Sections without rows keep their old values, and the result names each one left
             // unchanged, so a gap in the sheet does not wipe settings.
             EXPECT_EQ(s.GADApplicationIdentifier, ZorvPlatformSpecificString("gad-ios", "gad-android"));
             EXPECT_EQ(s.SocialAppId, "new-social");
             EXPECT_EQ(s.AttributionKeys.ReachDayEvents.size(), 3u);
         },
         {"no AdNetwork rows in the sheet: GADApplicationIdentifier left unchanged",
          "no Attribution appopen_ rows in the sheet: AttributionKeys.ReachDayEvents left unchanged"}},
        {"AdNetwork values are not trimmed",
         "AdNetwork,App,iOS, gi\nAdNetwork,App,Android,ga\nAdNetwork,App,Android,second\n",
         [](auto& s) { EXPECT_EQ(s.GADApplicationIdentifier, ZorvPlatformSpecificString(" gi", "ga")); },
         {}},
        {"reach-day events take the current day indices",
         "Attribution,appopen_1,iOS,a1i\nAttribution,appopen_1,Android,a1a\nAttribution,appopen_3,Android,a3a\n",
         [](auto& s) {
             // The imported list replaces the old one of three, so the entry for day 7 is gone.
             // Rows with the same event name merge into one entry, and a platform without a row
             // becomes an empty text, not the former "d3".
             const auto& e = s.AttributionKeys.ReachDayEvents;
             ASSERT_EQ(e.size(), 2u);
             EXPECT_EQ(e[0].dayIndex, 1);
             EXPECT_EQ(e[0].eventId, ZorvPlatformSpecificString("a1i", "a1a"));
             EXPECT_EQ(e[1].dayIndex, 3);
             EXPECT_EQ(e[1].eventId, ZorvPlatformSpecificString("", "a3a"));
         },
         {}},
        {"a longer reach-level list gets index 0 beyond the current one",
         "Attribution,zorvevent_5,iOS,x\nAttribution,zorvevent_9,iOS,y\n",
         [](auto& s) {
             // Indices come from the current list by position, not from the number in the event
             // name. That list has one entry, so the first event gets 5, and the second gets 0
             // although it is called zorvevent_9.
             const auto& e = s.AttributionKeys.ReachLevelEvents;
             ASSERT_EQ(e.size(), 2u);
             EXPECT_EQ(e[0].levelIndex, 5);
             EXPECT_EQ(e[1].levelIndex, 0);
         },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // ParseFromCsv changes the settings in place, so each case needs its own copy.
        auto s = Authored();
        auto result = SettingsCsvImport::ParseFromCsv(s, header + c.rows);
        ASSERT_TRUE(result.parsed);
        EXPECT_EQ(result.lines.front(), "[ZorvFramework] Csv parse is successful!");
        c.check(s);
        for (const auto& note : c.notes)
            EXPECT_NE(std::find(result.lines.begin(), result.lines.end(), note), result.lines.end()) << note;
    }

    // A sheet with nothing but a header is no error: parsed is false and a single line says so.
    auto s = Authored();
    auto empty = SettingsCsvImport::ParseFromCsv(s, header);
    EXPECT_FALSE(empty.parsed);
    EXPECT_EQ(empty.lines, std::vector<std::string>{"[ZorvFramework] Csv parse result is empty!"});
}

TEST_F(SettingsToolsTest, ImportWritesOnlyChangedMembersKeepingTheRest) {
    // The ordered type keeps members in the order of the text, which the exact comparison of the
    // dump at the end relies on.
    auto document = nlohmann::ordered_json::parse(R"({
        "zeta": 1,
        "GameStatsKeys": {"GameKey": {"iOS": "ios-old", "android": "android-old", "note": "kept"}, "x": 2},
        "SocialAppId": "social-old",
        "alpha": true})");
    // Holds the same game key and social id as the document, so the differences found between the
    // two settings objects also fit the document.
    const auto before = Authored();
    auto after = before;
    // The Social row repeats the present value and therefore yields no change, which leaves the
    // game key as the only changed member.
    SettingsCsvImport::ParseFromCsv(after, std::string("Type,Data,Platform,Value\n"
                                                       "GameStats,Game Key,Android,android-new\n"
                                                       "Social,App Id,iOS,social-old\n"));
    auto changes = SettingsCsvImport::ChangedMembers(before, after);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].Name(), "GameStatsKeys.GameKey");
    // Writes inside the existing object: only the android text differs afterwards, while "note",
    // "x" and members the settings do not know keep their place.
    SettingsCsvImport::Write(document, changes);
    EXPECT_EQ(document.dump(), R"({"zeta":1,"GameStatsKeys":{"GameKey":{"iOS":"ios-old","android":"android-new",)"
                               R"("note":"kept"},"x":2},"SocialAppId":"social-old","alpha":true})");
}

nlohmann::json Complete() {
    // Gives both platforms the same text, as the validator looks at each platform separately.
    auto text = [](const char* v) { return nlohmann::json{{"iOS", v}, {"android", v}}; };
    return {{"summitSdkKey", "key"},
            {"summitSdkAdUnits",
             {{"BannerAdUnit", text("b")}, {"InterstitialAdUnit", text("i")}, {"RewardedVideoAdUnit", text("r")}}},
            {"GameStatsKeys", {{"GameKey", text("g")}, {"SecretKey", text("s")}}},
            {"SocialAppId", ""},
            {"SocialClientToken", "t"},
            {"AttributionKeys", {{"AppToken", text("a")}}},
            {"AppleStoreId", "1"},
            {"GADApplicationIdentifier", text("gad")}};
}

// Passes both the settings and the document to the validator, because the settings alone cannot
// tell an absent member from an empty one: value() turns either into an empty string. Only the
// document lets an erased SocialClientToken be reported as null.
std::string ReportOf(const nlohmann::json& document) {
    ZorvFrameworkSettings s;
    s.summitSdkKey = document.value("summitSdkKey", "");
    // The document is const, and at() throws on a missing key, so nested members are read only
    // after contains() has found them.
    if (document.contains("summitSdkAdUnits"))
        s.summitSdkAdUnits = document.at("summitSdkAdUnits").get<AdUnitDetails>();
    if (document.contains("GameStatsKeys"))
        s.GameStatsKeys = document.at("GameStatsKeys").get<GameStatsKeys>();
    if (document.contains("AttributionKeys"))
        s.AttributionKeys = document.at("AttributionKeys").get<AttributionKeys>();
    s.SocialAppId = document.value("SocialAppId", "");
    s.SocialClientToken = document.value("SocialClientToken", "");
    s.AppleStoreId = document.value("AppleStoreId", "");
    if (document.contains("GADApplicationIdentifier"))
        s.GADApplicationIdentifier = document.at("GADApplicationIdentifier").get<ZorvPlatformSpecificString>();
    return SettingsValidator::Report("ZorvFrameworkSettings", SettingsValidator::Validate(s, document));
}

TEST_F(SettingsToolsTest, ValidationReport) {
    EXPECT_EQ(ReportOf(Complete()), "ZorvFrameworkSettings is valid for use.");

    // Starts from the complete document, so the only fields the report may name are the five
    // damaged below.
    auto broken = Complete();
    broken["AppleStoreId"] = "";
    broken["summitSdkKey"] = "";
    // One platform is emptied here, and the message names Android; with both emptied, as for
    // BannerAdUnit, it names the field alone.
    broken["GameStatsKeys"]["GameKey"]["android"] = "";
    broken["summitSdkAdUnits"]["BannerAdUnit"] = {{"iOS", ""}, {"android", ""}};
    broken.erase("SocialClientToken");
    // The order follows the report's own sections, not the order of the damage above: plain fields
    // of the settings come first, then each nested type under its own heading.
    EXPECT_EQ(ReportOf(broken), "ZorvFrameworkSettings is invalid! Please check\n"
                                "--ZorvFrameworkSettings\n"
                                "----The summitSdkKey is empty or null.\n"
                                "----The SocialClientToken is null.\n"
                                "----The AppleStoreId is empty or null.\n"
                                "--AdUnitDetails\n"
                                "----The BannerAdUnit is empty or null.\n"
                                "--GameStatsKeys\n"
                                "----The GameKey for Android is empty or null.\n"
                                "--Object Validation\n"
                                "----Object is null.");
}

TEST_F(SettingsToolsTest, IntegerRule) {
    struct Case {
        // An unset limit leaves that side open, so a minimum of -3 alone refuses -4 and sets no
        // upper bound.
        std::optional<long long> min, max;
        bool canBeZero;
        ValidationValue value;
        bool valid;
    };
    // Limits are inclusive: with 1 to 5, the value 5 passes and 6 does not. Zero needs its own
    // permission even when no limits are set, and a text is refused although "3" reads as a
    // number.
    std::vector<Case> cases{
        {{}, {}, false, ValidationValue::OfInteger(3), true}, {{}, {}, false, ValidationValue::OfInteger(0), false},
        {{}, {}, true, ValidationValue::OfInteger(0), true},  {1, 5, false, ValidationValue::OfInteger(6), false},
        {1, 5, false, ValidationValue::OfInteger(5), true},   {-3, {}, false, ValidationValue::OfInteger(-4), false},
        {{}, {}, true, ValidationValue::OfText("3"), false},
    };
    for (const auto& c : cases) {
        ZorvRequiredIntAttribute rule;
        rule.Min = c.min;
        rule.Max = c.max;
        rule.CanBeZero = c.canBeZero;
        EXPECT_EQ(rule.IsValid(c.value), c.valid);
    }
    EXPECT_EQ(ZorvRequiredIntAttribute().FormatErrorMessage("n"), "The n does not fit given conditions");
}

} // namespace

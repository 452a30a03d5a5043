/*
 * Feeds the binary bad or extreme input and checks that it is refused with a message naming the
 * culprit, or accepted with a single warning. The input comes in four ways: edited copies of the
 * settings and catalogue files, values planted in the SQLite preference store, a remote values
 * file, and command-line options. Most tests walk a table of cases, starting one run for each and
 * checking its exit status and stderr. Faults in content or stored data exit with 1, unusable
 * option and remote values with 2.
 */
#include <sstream>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "tests/app/AppRun.h"

namespace {

using app_testing::Beautycare;
using app_testing::Count;
using nlohmann::json;
namespace fs = std::filesystem;

class Inputs : public app_testing::ScratchTest {
protected:
    // A fresh data folder and a content copy with one member of `file` set to `value` (a JSON pointer).
    fs::path Edited(const std::string& file, const std::string& pointer, const json& value) {
        // Both folders go first, because a test calls this once per case: copying onto files left
        // by the previous case would fail, and old data would carry progress into the next run.
        fs::remove_all(dir / "content");
        fs::remove_all(dir / "data");
        auto content = app_testing::CopyContent(dir / "content");
        auto doc = app_testing::ReadJson(content / file);
        // On an object, a pointer to a member that does not exist adds it, which is how an unknown
        // member gets into the file.
        doc[json::json_pointer(pointer)] = value;
        app_testing::WriteJson(content / file, doc);
        return content;
    }
    // Begins with a space so that it can follow the other arguments directly.
    std::string Folders(const fs::path& content) const {
        return " --data " + (dir / "data").string() + " --content " + content.string();
    }
};

// The two names differ in notation: the pointer /AttributionKeys/ReachLevelEvents/0/levelIndex is
// reported as AttributionKeys.ReachLevelEvents[0].levelIndex.
struct FieldCase {
    std::string pointer;
    json value;
    std::string field; // as the message names it
};

TEST_F(Inputs, SettingsFieldsOfTheWrongTypeOrOutOfRangeAreRefusedByName) {
    // The numbers are chosen to slip through a careless conversion. 4294967298 is 2^32 + 2 and
    // would become 2 if cut to 32 bits; -2147483649 is one below the smallest 32-bit integer; 1e39
    // is beyond the largest float, about 3.4e38; and 2.5 would lose its fraction.
    const std::vector<FieldCase> cases{
        {"/summitSdkAdUnits", "ids", "summitSdkAdUnits"},
        {"/GameStatsKeys", "keys", "GameStatsKeys"},
        {"/AttributionKeys", "keys", "AttributionKeys"},
        {"/summitSdkAdUnits/BannerAdUnit/iOS", 5, "summitSdkAdUnits.BannerAdUnit.iOS"},
        {"/AttributionKeys/ReachLevelEvents/0/levelIndex", 2.5, "AttributionKeys.ReachLevelEvents[0].levelIndex"},
        {"/DebugOverrideValues", json::object(), "DebugOverrideValues"},
        {"/maxGameCountForInterstitial", 4294967298LL, "maxGameCountForInterstitial"},
        {"/sessionCountToAuthorize", -2147483649LL, "sessionCountToAuthorize"},
        {"/authorizationType", 99, "authorizationType"},
        {"/LogLevel", -1, "LogLevel"},
        {"/interstitialFrequency", 1e39, "interstitialFrequency"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pointer);
        auto run = Beautycare(
            "play --levels 1" + Folders(Edited("settings/ZorvFrameworkSettings.json", c.pointer, c.value)), dir);
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find("ZorvFrameworkSettings.json"), std::string::npos) << run.err;
        // The quotes matter: they keep the message for a nested field from passing as one for its
        // parent.
        EXPECT_NE(run.err.find("'" + c.field + "'"), std::string::npos) << run.err;
    }
}

TEST_F(Inputs, AnUnknownMemberOfARecordIsWarnedAboutOnce) {
    // The extra member is harmless, so the run plays on; the warning must appear once on stderr
    // and once in the log.
    auto content = Edited("settings/ZorvFrameworkSettings.json", "/summitSdkAdUnits/Extra", "x");
    auto run = Beautycare("play --levels 1" + Folders(content), dir);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Count(run.err, "unknown member 'summitSdkAdUnits.Extra'"), 1) << run.err;
    EXPECT_EQ(Count(app_testing::Read(dir / "data" / "beautycare.log"), "unknown member"), 1);
}

TEST_F(Inputs, CatalogueFieldsThatCannotPlayAreRefusedByNameInOneLine) {
    // For stagesCount the cases lie on both sides of the 5 stages the first level plays, plus the
    // right number given as text. "Scrape And Melt" is a title that exists, so order/2 is refused
    // for its place in the order and not for an unknown name. The list of twenty positions is
    // refused as a whole, so the message names the list and not an entry.
    const std::vector<FieldCase> cases{
        {"/levels/0/stagesCount", 6, "levels[0].stagesCount"},
        {"/levels/0/stagesCount", 4, "levels[0].stagesCount"},
        {"/levels/0/stagesCount", "5", "levels[0].stagesCount"},
        {"/vipPicturesHost", 5, "vipPicturesHost"},
        {"/levels/0/sceneInfo", 3, "levels[0].sceneInfo"},
        {"/levels/0/levelimageIndex", "a", "levels[0].levelimageIndex"},
        {"/levels/0/ScenePrefab", "Nope", "levels[0].ScenePrefab"},
        {"/levels/0/before", 1, "levels[0].before"},
        {"/levels", "all", "levels"},
        {"/order/0", "No Such Level", "order[0]"},
        {"/order/1", 3, "order[1]"},
        {"/order/2", "Scrape And Melt", "order[2]"},
        {"/vipPositions/1", 0, "vipPositions[1]"},
        {"/vipPositions/0", -1, "vipPositions[0]"},
        {"/vipPositions", json::array({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}),
         "vipPositions"},
    };
    for (const auto& c : cases) {
        // Includes the value, since several cases share one pointer.
        SCOPED_TRACE(c.pointer + " = " + c.value.dump());
        auto run = Beautycare("play --levels 1" + Folders(Edited("levels/catalogue.json", c.pointer, c.value)), dir);
        EXPECT_EQ(run.status, 1);
        // The colon after the field requires an exact name: a complaint about
        // levels[0].stagesCount would not pass for one about levels.
        EXPECT_NE(run.err.find("catalogue.json: " + c.field + ":"), std::string::npos) << run.err;
        EXPECT_EQ(Count(run.err, "\n"), 1) << run.err;
    }
}

// The prefs table as the store keeps it, with one value written as SQL.
void Store(const fs::path& file, const std::string& key, const std::string& sqlValue) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    // The value column has no declared type, so SQLite keeps each value as written: 'abc' stays
    // text, 3.7 a real and -5 an integer. Key and value are pasted in unescaped, so text values
    // must bring their own quotes.
    std::string sql = "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL);"
                      "INSERT INTO prefs VALUES('" +
                      key + "', " + sqlValue + ");";
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// Returns the value as an SQL literal, with text in quotes and numbers bare, so comparing two
// results also reveals a change of type. A key that is not stored gives an empty string.
std::string Stored(const fs::path& file, const std::string& key) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    std::string value;
    // The callback runs once per row, and the key is the primary key, so at most once here.
    // quote() turns even NULL into text, so the column pointer can be read. Returning anything but
    // 0 would abort the query.
    sqlite3_exec(
        db, ("SELECT quote(value) FROM prefs WHERE key = '" + key + "'").c_str(),
        [](void* out, int, char** columns, char**) {
            *static_cast<std::string*>(out) = columns[0];
            return 0;
        },
        &value, nullptr);
    sqlite3_close(db);
    return value;
}

TEST_F(Inputs, StoredCountersAreRefusedUnreadAndUntouchedOrClampedWithOneWarning) {
    // For a refused value status is 1 and played stays empty, as it is checked only when the run
    // succeeds.
    struct Case {
        std::string key;
        std::string sqlValue;
        int status;
        std::string message; // in stderr
        std::string played;  // in stdout
    };
    // Two outcomes are told apart. Text, fractions and a number too large for the counter stop the
    // run. A whole number merely outside the counter's range is replaced with a warning: level -5
    // plays as level 1, and index 7, above 2, counts as 0.
    const std::vector<Case> cases{
        {"GAMELEVELPREF", "'abc'", 1, "\"abc\" of GAMELEVELPREF", ""},
        {"GAMELEVELPREF", "3.7", 1, "3.7 of GAMELEVELPREF", ""},
        {"MONEYPREF", "'lots'", 1, "\"lots\" of MONEYPREF", ""},
        {"GAMELEVELPREF", "99999999999999", 1, "GAMELEVELPREF: 99999999999999", ""},
        {"GAMELEVELPREF", "-5", 0, "stored value -5 of GAMELEVELPREF is below 1",
         "level 1 \"Scrape And Melt\" (ADM1) stage 1/5"},
        {"MONEYPREF", "-5", 0, "stored value -5 of MONEYPREF is below 0",
         "level 1 \"Scrape And Melt\" (ADM1) stage 1/5 started at"},
        {"RatingService.CheckCount", "'abc'", 1, "\"abc\" of RatingService.CheckCount", ""},
        {"_upgrade1const_G", "'abc'", 1, "\"abc\" of _upgrade1const_G", ""},
        {"adfircalastIndex", "2.5", 1, "2.5 of adfircalastIndex", ""},
        {"adfircalastIndex", "7", 0, "stored value 7 of adfircalastIndex is above 2; it counts as 0",
         "level 1 \"Scrape And Melt\" (ADM1) stage 1/5 started at"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key + " = " + c.sqlValue);
        // Each case needs a new store, as creating the prefs table again in an old one would fail.
        fs::remove_all(dir / "data");
        fs::create_directories(dir / "data");
        const auto store = dir / "data" / "prefs.db";
        Store(store, c.key, c.sqlValue);
        // Read back before the run, so the later comparison uses the same quoted form on both
        // sides.
        const auto before = Stored(store, c.key);
        auto run = Beautycare("play --levels 1 --data " + (dir / "data").string(), dir);
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_EQ(Count(run.err, c.message), 1) << run.err;
        if (c.status) {
            EXPECT_NE(run.err.find("prefs.db"), std::string::npos) << run.err;
            // A refused value must survive the run exactly as it was, type included.
            EXPECT_EQ(Stored(store, c.key), before);
        } else {
            EXPECT_NE(run.out.find(c.played), std::string::npos) << run.out;
            // A negative balance would be printed as "coins -5", so no such text may appear.
            EXPECT_EQ(run.out.find("coins -"), std::string::npos) << run.out;
        }
    }
}

// Every counter starts at 2147483647, the largest 32-bit integer, where adding one would wrap to a
// negative number. Two levels are played, so the first win's stored results are also read and
// built upon.
TEST_F(Inputs, CountersAtTheirLimitPlayOnWithoutWrapping) {
    // The level counters, then what a won level pays or counts.
    const std::vector<std::string> counters{"GAMELEVELPREF",
                                            "SCENELEVELPREF",
                                            "SPECIALSCENELEVELPREF",
                                            "PROGRESSBARLEVELPREF",
                                            "MONEYPREF",
                                            "ATTEMPNUM",
                                            "GIFTINDEX",
                                            "_upgrade1const_G",
                                            "_upgrade2const_G",
                                            "RatingService.CheckCount",
                                            "ZorvFramework.SessionCountKey"};
    // SQLite creates the database file but not the folder it lies in.
    fs::create_directories(dir / "data");
    const auto store = dir / "data" / "prefs.db";
    {
        sqlite3* db = nullptr;
        sqlite3_open(store.c_str(), &db);
        std::string sql = "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL);";
        for (const auto& key : counters)
            sql += "INSERT INTO prefs VALUES('" + key + "', 2147483647);";
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        // Closed before the run starts, so the test holds no lock on the store.
        sqlite3_close(db);
    }
    auto run = Beautycare("play --levels 2 --data " + (dir / "data").string(), dir);
    EXPECT_EQ(run.status, 0) << run.err;
    for (const auto& key : counters) {
        SCOPED_TRACE(key);
        // Only a wrapped value is negative. Text or a missing key would make stoll throw, which
        // fails the test too. The level and session counters are then held to the exact limit.
        EXPECT_GE(std::stoll(Stored(store, key)), 0);
    }
    EXPECT_EQ(Stored(store, "GAMELEVELPREF"), "2147483647");
    EXPECT_EQ(Stored(store, "ZorvFramework.SessionCountKey"), "2147483647");
}

TEST_F(Inputs, RemoteValuesThatAreNotTextsAreUsageErrorsNamingTheKey) {
    // Each value is pasted into the file unquoted, so the JSON is valid but the member is a
    // number, a boolean, null, an object or an array. The array holds a proper version text, which
    // must not be unwrapped.
    for (const char* value : {"9", "true", "null", "{}", "[\"9.9.9\"]"}) {
        SCOPED_TRACE(value);
        std::ofstream(dir / "remote.json") << R"({"levelOrder": "", "latestAppVersion": )" << value << "}";
        auto run =
            Beautycare("play --data " + (dir / "data").string() + " --remote " + (dir / "remote.json").string(), dir);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find("remote.json"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("'latestAppVersion'"), std::string::npos) << run.err;
    }
}

TEST_F(Inputs, AnUnknownRemoteKeyIsWarnedAboutOnceAndTheRunPlays) {
    std::ofstream(dir / "remote.json")
        << R"({"levelOrder": "0", "hasAdsEndOfStages": "true", "levelOrdr": "1", "colourABTestKey": "b"})";
    auto run = Beautycare(
        "play --levels 1 --data " + (dir / "data").string() + " --remote " + (dir / "remote.json").string(), dir);
    EXPECT_EQ(run.status, 0) << run.err;
    // The count covers the whole run, so the three correctly spelled keys must not be warned about
    // either.
    EXPECT_EQ(Count(run.err, "unknown remote key"), 1) << run.err;
    EXPECT_NE(run.err.find("unknown remote key 'levelOrdr'"), std::string::npos) << run.err;
}

TEST_F(Inputs, OptionValuesThatCannotBeUsedSayWhy) {
    const std::string data = " --data " + (dir / "data").string();
    struct Case {
        std::string args;
        int status;
        std::string message;
    };
    // The escaped quotes reach the shell, which passes an empty argument. Values that are wrong in
    // themselves give 2, while paths that only turn out unusable when opened give 1. 99999999999
    // does not fit in a 32-bit integer, so its message states the upper bound as well.
    // hasAdsEndOfStages is unknown on its own and becomes a known option only after
    // AddRemoteConfigSettings, which is why its bad value then gets a different message.
    const std::vector<Case> cases{
        {"play --data \"\"", 2, "--data"},
        {"play --events \"\"" + data, 2, "--events"},
        {"play --content \"\"" + data, 2, "--content"},
        {"play --services \"\"" + data, 2, "--services"},
        {"play --remote \"\"" + data, 2, "--remote"},
        {"play --events " + (dir / "missing" / "events.jsonl").string() + data, 1, "No such file or directory"},
        {"play --content /" + data, 1, "not found under /"},
        {"", 2, "A subcommand is required"},
        {"play --seed \"\"" + data, 2, "--seed: expected a whole number from 0 to 4294967295"},
        {"play --seed -1" + data, 2, "--seed: expected a whole number from 0 to 4294967295"},
        {"play --levels 0" + data, 2, "--levels: expected a whole number of at least 1"},
        {"play --levels -1" + data, 2, "--levels: expected a whole number of at least 1"},
        {"play --levels abc" + data, 2, "--levels: expected a whole number of at least 1"},
        {"play --levels 0x10" + data, 2, "--levels: expected a whole number of at least 1"},
        {"play --levels 99999999999" + data, 2, "--levels: expected a whole number from 1 to 2147483647"},
        // Refused before anything starts: no data folder, no session counted, no remote fetch.
        {"play --debug Money=5 --debug Nope=1 --data " + (dir / "unused").string(), 2, "unknown debug option"},
        {"debug --list --debug Level=abc --data " + (dir / "unused").string(), 2, "takes a whole number"},
        {"play --debug hasAdsEndOfStages=true --data " + (dir / "unused").string(), 2, "unknown debug option"},
        {"play --debug AddRemoteConfigSettings --debug hasAdsEndOfStages=maybe --data " + (dir / "unused").string(), 2,
         "takes true or false"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        auto run = Beautycare(c.args, dir);
        EXPECT_EQ(run.status, c.status);
        // rfind from position 0 can match only at the start, so this tests the prefix.
        EXPECT_EQ(run.err.rfind("beautycare: ", 0), 0u) << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        // A single newline means the message is one line, with no usage text after it.
        EXPECT_EQ(Count(run.err, "\n"), 1) << run.err;
        EXPECT_EQ(run.out, "");
    }
    // Checked after all the cases: none of the runs given this folder may have created it, not
    // even the one whose first debug option was valid.
    EXPECT_FALSE(fs::exists(dir / "unused"));
}

// The lines of stderr other than warnings.
std::vector<std::string> Errors(const std::string& err) {
    // Lets a test demand exactly one error while leaving warnings free to vary.
    std::vector<std::string> lines;
    std::istringstream in(err);
    for (std::string line; std::getline(in, line);)
        if (!line.starts_with("warning: "))
            lines.push_back(line);
    return lines;
}

TEST_F(Inputs, AFaultThatStopsTheRunIsOneErrorLine) {
    auto empty = Edited("levels/catalogue.json", "/levels", json::array());
    auto catalogue = app_testing::ReadJson(empty / "levels" / "catalogue.json");
    // The order and the VIP lists are emptied along with the levels; otherwise their entries would
    // refer to levels that are gone, and that fault could be reported first.
    catalogue["order"] = catalogue["vipLevels"] = catalogue["vipPositions"] = json::array();
    app_testing::WriteJson(empty / "levels" / "catalogue.json", catalogue);
    auto noLevels = Beautycare("play" + Folders(empty), dir);
    EXPECT_EQ(noLevels.status, 1);
    EXPECT_EQ(Errors(noLevels.err), std::vector<std::string>{"beautycare: no levels in the catalogue"});

    const fs::path data = dir / "data";
    // Creates the store that is locked next, so a failure here has to end the test.
    ASSERT_EQ(Beautycare("play --levels 1 --data " + data.string(), dir).status, 0);
    sqlite3* db = nullptr;
    sqlite3_open((data / "prefs.db").c_str(), &db);
    // Holds the store's lock from this process while the next run tries to write to it. Closing
    // the connection afterwards rolls the open transaction back and frees the store for the events
    // run below.
    ASSERT_EQ(sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    auto locked = Beautycare("play --levels 1 --data " + data.string(), dir);
    sqlite3_close(db);
    EXPECT_EQ(locked.status, 1);
    EXPECT_EQ(Errors(locked.err), std::vector<std::string>{"beautycare: cannot write preference store " +
                                                           (data / "prefs.db").string() + ": database is locked"});

    // On Linux /dev/full opens normally but fails every write with "no space left", so the fault
    // shows at the first write and not at opening.
    auto events = Beautycare("play --levels 1 --events /dev/full --data " + data.string(), dir);
    EXPECT_EQ(events.status, 1);
    EXPECT_EQ(Errors(events.err),
              std::vector<std::string>{"beautycare: cannot write event file /dev/full: No space left on device"});
    // Neither a level win nor the closing count may be printed once the events cannot be written.
    EXPECT_EQ(events.out.find("won "), std::string::npos);
}

} // namespace

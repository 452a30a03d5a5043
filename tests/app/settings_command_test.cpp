/*
 * Runs the app's settings validate and settings import commands and checks exit status, exact
 * messages and the settings file afterwards. Each test works on its own copy of the content
 * folder, made in SetUp, while the shipped content is only read, as a source or for comparison.
 * Tests that expect a refusal or a dry run read the settings before and after and require
 * identical text. One test also plays a level on the imported settings to show that the result
 * loads.
 */
#include <algorithm>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/app/AppRun.h"

namespace fs = std::filesystem;

namespace {

using app_testing::Read;

class SettingsCommandTest : public app_testing::ScratchTest {
protected:
    // The content folder next to the app's binary; tests read from it but direct their writes to
    // the copy under dir.
    fs::path shipped = fs::path(BEAUTYCARE_BINARY).parent_path() / "content";

    // GoogleTest calls only this override, so the base set-up has to be called by hand, and first,
    // because the copy goes into dir.
    void SetUp() override {
        ScratchTest::SetUp();
        app_testing::CopyContent(dir / "content");
    }

    fs::path Settings() const { return dir / "content" / "settings" / "ZorvFrameworkSettings.json"; }

    // Inside the class this name hides the free function, so a call that needs the third argument
    // must spell out app_testing::.
    app_testing::Run Beautycare(const std::string& args) { return app_testing::Beautycare(args, dir); }
    // Binary mode keeps line endings and odd bytes exactly as given. The temporary stream closes
    // at the end of the statement, so the file is complete before a command reads it.
    void Write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
};

TEST_F(SettingsCommandTest, ValidateExitCodesAndReport) {
    auto valid = Beautycare("settings validate --content " + (dir / "content").string());
    EXPECT_EQ(valid.status, 0);
    EXPECT_EQ(valid.out, "ZorvFrameworkSettings is valid for use.\n");

    Write(dir / "bare.json", R"({"AppleStoreId": "1", "summitSdkKey": "k"})");
    auto invalid = Beautycare("settings validate --settings " + (dir / "bare.json").string());
    // The exit codes separate three outcomes: 0 for valid settings, 1 for settings that load but
    // are incomplete, 2 for a file that cannot be read or for bad usage.
    EXPECT_EQ(invalid.status, 1);
    // rfind with position 0 can match only at the start, so this checks the beginning of the
    // report and lets further findings follow.
    EXPECT_EQ(invalid.out.rfind("bare is invalid! Please check\n--ZorvFrameworkSettings\n----The summitSdkAdUnits "
                                "is null.\n----The GameStatsKeys is null.\n",
                                0),
              0u)
        << invalid.out;

    Write(dir / "wrong.json", R"({"interstitialFrequency": "often"})");
    auto unreadable = Beautycare("settings validate --settings " + (dir / "wrong.json").string());
    EXPECT_EQ(unreadable.status, 2);
    EXPECT_NE(unreadable.err.find("wrong.json"), std::string::npos);
    EXPECT_NE(unreadable.err.find("interstitialFrequency"), std::string::npos);
    EXPECT_EQ(std::count(unreadable.err.begin(), unreadable.err.end(), '\n'), 1);

    EXPECT_EQ(Beautycare("settings validate --settings " + (dir / "missing.json").string()).status, 2);
    // Naming a settings file and a content folder together is refused as bad usage.
    EXPECT_EQ(Beautycare("settings validate --settings a.json --content b").status, 2);
    EXPECT_EQ(Beautycare("settings").status, 2);
}

TEST_F(SettingsCommandTest, ImportWritesChangesThatPlayLoads) {
    const std::string before = Read(Settings());
    // Each key gets a row for one platform only, and the lines end in CRLF. The import must
    // therefore keep the other platform's value, say so, and not carry a carriage return into the
    // new values.
    Write(dir / "keys.csv", "Type,Data,Platform,Value\r\nGameStats,Game Key,Android,new-android-key\r\n"
                            "AdNetwork,App Id,iOS,new-ios-app\r\n");
    const std::string target = " --content " + (dir / "content").string();
    // The dry run comes first, while the file still has its old values: it has to announce the
    // change and leave the text identical.
    auto dry = Beautycare("settings import " + (dir / "keys.csv").string() + target + " --dry-run");
    EXPECT_EQ(dry.status, 0);
    EXPECT_EQ(Read(Settings()), before);
    EXPECT_NE(dry.out.find("would change GameStatsKeys.GameKey\n"), std::string::npos) << dry.out;

    auto run = Beautycare("settings import " + (dir / "keys.csv").string() + target);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "[ZorvFramework] Csv parse is successful!\n"
                       "no iOS row for GameStats Game Key: GameStatsKeys.GameKey iOS value left unchanged\n"
                       "no GameStats Secret Key rows in the sheet: GameStatsKeys.SecretKey left unchanged\n"
                       "no Social App Id rows in the sheet: SocialAppId left unchanged\n"
                       "no Social Client Token rows in the sheet: SocialClientToken left unchanged\n"
                       "no Attribution appopen_ rows in the sheet: AttributionKeys.ReachDayEvents left unchanged\n"
                       "no Attribution zorvevent_ rows in the sheet: AttributionKeys.ReachLevelEvents left unchanged\n"
                       "no Android row for AdNetwork: GADApplicationIdentifier Android value left unchanged\n"
                       "changed GameStatsKeys.GameKey\n"
                       "changed GADApplicationIdentifier\n");
    const std::string after = Read(Settings());
    EXPECT_NE(after.find("\"new-android-key\""), std::string::npos);
    // The iOS key from the copied settings survives, since the sheet had only an Android row for
    // it.
    EXPECT_NE(after.find("\"ios-game-key\""), std::string::npos);
    EXPECT_NE(after.find("\"new-ios-app\""), std::string::npos);
    // Guards the order of the fields. A writer that sorted keys by byte value would put the
    // capital G before the small a and fail here.
    EXPECT_LT(after.find("activeGameSetup"), after.find("GameStatsKeys"));
    EXPECT_FALSE(fs::exists(Settings().string() + ".tmp"));

    EXPECT_EQ(Beautycare("settings validate" + target).status, 0);
    auto play = Beautycare("play --levels 1 --data " + (dir / "data").string() + target);
    EXPECT_EQ(play.status, 0) << play.err;
    EXPECT_NE(play.out.find("won 1 levels"), std::string::npos);
}

TEST_F(SettingsCommandTest, ImportRefusals) {
    const std::string target = " --settings " + Settings().string();
    const std::string before = Read(Settings());
    Write(dir / "empty.csv", "Type,Data,Platform,Value\n");
    auto empty = Beautycare("settings import " + (dir / "empty.csv").string() + target);
    // A sheet with only its header is readable but has nothing to import, hence 1; the malformed,
    // absent or unnamed sheets below give 2.
    EXPECT_EQ(empty.status, 1);
    EXPECT_EQ(empty.out, "[ZorvFramework] Csv parse result is empty!\n");

    Write(dir / "short.csv", "Type,Data,Platform,Value\nGameStats,Game Key,Android,k\nGameStats,Game Key\n");
    auto shortLine = Beautycare("settings import " + (dir / "short.csv").string() + target);
    EXPECT_EQ(shortLine.status, 2);
    EXPECT_NE(shortLine.err.find("short.csv: line 3"), std::string::npos) << shortLine.err;

    EXPECT_EQ(Beautycare("settings import " + (dir / "none.csv").string() + target).status, 2);
    EXPECT_EQ(Beautycare("settings import" + target).status, 2);
    // Checked once after all the refusals, so it covers each of them.
    EXPECT_EQ(Read(Settings()), before);
}

TEST_F(SettingsCommandTest, BadUsageIsOneLineAndLeavesTheShippedSettingsAlone) {
    const std::string shippedBefore = Read(shipped / "settings" / "ZorvFrameworkSettings.json");
    const std::string sheet = (shipped / "settings" / "sdk_keys.csv").string();
    Write(dir / "latin1.csv", "Type,Data,Platform,Value\nGameStats,Game Key,Android,cl\xe9\n");
    fs::create_directories(dir / "sheet.csv");
    struct Case {
        std::string args;
        std::string says;
    };
    // The first case pins only the program's prefix; the others also pin the reason. The empty
    // option values are paired with the shipped sheet to show that they are refused and not taken
    // as if the option were missing.
    const std::vector<Case> cases{
        {"settings", "beautycare: "},
        {"settings import " + sheet + " --settings \"\"", "--settings: an empty value is not allowed"},
        {"settings import " + sheet + " --content \"\"", "--content: an empty value is not allowed"},
        {"settings validate --settings \"\"", "--settings: an empty value is not allowed"},
        {"settings import " + (dir / "latin1.csv").string() + " --settings " + Settings().string(),
         "latin1.csv: line 2: not UTF-8 text"},
        {"settings import " + (dir / "sheet.csv").string() + " --settings " + Settings().string(),
         "sheet.csv: is a folder, not a CSV sheet"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        auto run = Beautycare(c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.rfind("beautycare: ", 0), 0u) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
    // Read after the whole loop, so a write to the shipped file by any of the cases would be
    // noticed.
    EXPECT_EQ(Read(shipped / "settings" / "ZorvFrameworkSettings.json"), shippedBefore);
}

TEST_F(SettingsCommandTest, ImportWritesThroughALinkKeepsThePermissionsAndSaysChangedOnlyOnceWritten) {
    Write(dir / "keys.csv", "Type,Data,Platform,Value\nGameStats,Game Key,Android,linked-key\n");
    // Owner-only access is set so that a file recreated with wider default permissions would be
    // caught below.
    fs::permissions(Settings(), fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink(Settings(), dir / "link.json");
    // A user's file that happens to have the link's name plus .tmp; the import must neither
    // overwrite nor remove it.
    Write(dir / "link.json.tmp", "a user's file");
    const std::string import = "settings import " + (dir / "keys.csv").string() + " --settings ";

    const std::string before = Read(Settings());
    // Passing half the size of the current settings as the third argument makes this import fail
    // to write. It runs before the successful one, so the old text must still be there in full, no
    // change may be claimed, and the error names the link's target.
    auto full = app_testing::Beautycare(import + (dir / "link.json").string(), dir, before.size() / 2);
    EXPECT_EQ(full.status, 1);
    EXPECT_EQ(full.out.find("\nchanged "), std::string::npos) << full.out;
    EXPECT_NE(full.err.find("ZorvFrameworkSettings.json: cannot be written"), std::string::npos) << full.err;
    EXPECT_EQ(Read(Settings()), before);

    auto run = Beautycare(import + (dir / "link.json").string());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("changed GameStatsKeys.GameKey\n"), std::string::npos) << run.out;
    EXPECT_TRUE(fs::is_symlink(dir / "link.json"));
    EXPECT_NE(Read(Settings()).find("\"linked-key\""), std::string::npos);
    // The mask limits the comparison to the read, write and execute bits.
    EXPECT_EQ(fs::status(Settings()).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Read(dir / "link.json.tmp"), "a user's file");
    // No temporary file may stay beside the target. The settings file itself does not match,
    // because its name has no leading dot.
    for (const auto& entry : fs::directory_iterator(Settings().parent_path()))
        EXPECT_EQ(entry.path().filename().string().find(".ZorvFrameworkSettings"), std::string::npos);
}

TEST_F(SettingsCommandTest, ShippedSheetMatchesShippedSettings) {
    auto run = Beautycare("settings import " + (shipped / "settings" / "sdk_keys.csv").string() + " --content " +
                          (dir / "content").string() + " --dry-run");
    EXPECT_EQ(run.status, 0);
    // The exact match also rules out any notice about missing rows, so the sheet must cover every
    // key the import looks for. Changing a value in only one of the two shipped files breaks this
    // test.
    EXPECT_EQ(run.out, "[ZorvFramework] Csv parse is successful!\nnothing to change in " + Settings().string() + "\n");
}

} // namespace

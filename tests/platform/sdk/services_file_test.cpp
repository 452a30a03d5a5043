/*
 * Feeds JSON to ServicesScript as text and as files, and checks both the values it reads and the
 * messages it rejects with. FromJson turns parsed JSON into a script value and puts the name it is
 * given into its errors, so the parsing tests need no file on disk. Load reads a path and places
 * the result in Sdk::Script(), so the tests that call it create a TestWorld first. A rejection
 * arrives as a ServicesFileError whose text leads to the offending field.
 */
#include <fstream>
#include <gtest/gtest.h>

#include "platform/sdk/Sdk.h"
#include "platform/sdk/ServicesFileError.h"
#include "tests/platform/sdk/SdkTesting.h"
#include "tests/support/TestWorld.h"

namespace platform {
namespace {

using Outcome = SimulatedAdMediation::ShowOutcome;

// An accepted text gives an empty string, which matches none of the expected prefixes, so a case
// that is wrongly let through fails its check. Other exception types, such as a JSON syntax error,
// are not caught here and fail the test by themselves.
std::string ErrorOf(const std::string& text) {
    try {
        ServicesScript::FromJson(nlohmann::json::parse(text), "phone.json");
    } catch (const ServicesFileError& e) {
        return e.what();
    }
    return "";
}

TEST(ServicesFileTest, RejectsWhatItCannotUseNamingTheFileTheFieldAndWhatWasExpected) {
    // One fault to a row. The field path is built from the outside in, with dots for members and
    // an index for arrays: in ["normal", 3] the second element is wrong, so the path ends in
    // rewarded[1].
    const std::pair<const char*, const char*> cases[] = {
        {R"([1])", "phone.json: expected a JSON object"},
        {R"({"adz": {}})", "phone.json: adz: unknown service; expected one of ads, appPlatform,"},
        {R"({"ads": 3})", "phone.json: ads: expected an object"},
        {R"({"ads": {"filRate": 1}})", "phone.json: ads.filRate: unknown field; expected one of start, consentDialog,"},
        {R"({"ads": {"fillRate": "full"}})", "phone.json: ads.fillRate: expected a number from 0 to 1"},
        {R"({"ads": {"fillRate": 1.5}})", "phone.json: ads.fillRate: expected a number from 0 to 1"},
        {R"({"ads": {"start": "later"}})", "phone.json: ads.start: expected \"now\", \"never\", a delay in seconds"},
        {R"({"ads": {"start": "error"}})", "phone.json: ads.start: expected \"now\", \"never\", a delay"},
        {R"({"ads": {"start": -1}})", "phone.json: ads.start: expected"},
        {R"({"ads": {"start": {"delay": 1, "error": 2}}})", "phone.json: ads.start.error: unknown field"},
        {R"({"ads": {"noFill": {"code": 1.5}}})", "phone.json: ads.noFill.code: expected a whole number"},
        {R"({"ads": {"interstitial": "noReward"}})",
         "phone.json: ads.interstitial: expected one of \"normal\", \"clicked\", \"displayFailed\""},
        {R"({"ads": {"rewarded": ["normal", 3]}})", "phone.json: ads.rewarded[1]: expected one of \"normal\""},
        {R"({"ads": {"rewarded": []}})", "phone.json: ads.rewarded: expected a non-empty array of one of"},
        {R"({"appPlatform": {"status": "broken"}})", "phone.json: appPlatform.status: expected one of \"available\""},
        {R"({"appPlatform": {"defaultApp": "yes"}})", "phone.json: appPlatform.defaultApp: expected true or false"},
        {R"({"appPlatform": {"dependencies": {"message": "m"}}})",
         "phone.json: appPlatform.dependencies.message: expected no message without an error code"},
        {R"({"remoteConfig": {"values": {"a": 1}}})", "phone.json: remoteConfig.values.a: expected a text"},
        {R"({"storeReview": {"launch": {"error": 9}}})",
         "phone.json: storeReview.launch.error: expected a whole number from 1 to 4"},
        {R"({"tracking": {"status": 4}})", "phone.json: tracking.status: expected a whole number from 0 to 3"},
        {R"({"alert": {"choice": "maybe"}})", "phone.json: alert.choice: expected one of \"positive\""},
        {R"({"share": {"target": false}})", "phone.json: share.target: expected a text"},
        {R"({"phone": {"background": {"at": 1}}})", "phone.json: phone.background: expected an array of objects"},
        {R"({"phone": {"background": [{"at": 1, "for": -2}]}})",
         "phone.json: phone.background[0].for: expected a number"},
        {R"({"phone": {"notify": [{"title": "t", "after": 3}]}})", "phone.json: phone.notify[0].after: unknown field"},
        {R"({"notifications": {"permission": "yes"}})", "phone.json: notifications.permission: expected true or false"},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        // rfind with position 0 can match at the very start and nowhere else, so this is a "starts
        // with" test. The lists of allowed names at the end of a message can grow without touching
        // the table.
        EXPECT_EQ(ErrorOf(text).rfind(expected, 0), 0u) << ErrorOf(text);
    }
}

TEST(ServicesFileTest, ReadsEveryAnswerFormOverTheHealthyDefaults) {
    // The answers come in several forms: a bare number, a word, or an object with some of its
    // fields. What is left out here matters as much, because the checks also look at the defaults.
    const auto s = ServicesScript::FromJson(nlohmann::json::parse(R"({
        "ads": {"start": 2.5, "fillRate": 0.5, "noFill": {"message": "empty"}, "rewarded": ["silence", "noReward"]},
        "appPlatform": {"dependencies": "error", "installationToken": "never"},
        "remoteConfig": {"fetch": {"error": 3, "message": "throttled", "delay": 1}, "activate": {"delay": 2},
                         "values": {"isAdsEnabled": "false"}},
        "storeReview": {"request": "error"}
    })"),
                                            "phone.json");
    // A bare number means success after that many seconds, so 2.5 sets both the kind and the
    // delay.
    EXPECT_EQ(s.ads.start.kind, Answer::Kind::Succeed);
    EXPECT_EQ(s.ads.start.delay, 2.5);
    EXPECT_EQ(s.ads.fillRate, 0.5);
    EXPECT_EQ(s.ads.noFill.code, 204) << "untouched fields keep their default";
    EXPECT_EQ(s.ads.noFill.message, "empty");
    EXPECT_EQ(s.ads.latency, 0.5);
    // An array keeps its order, one outcome after another. The interstitial list was left out and
    // stays at its single default.
    EXPECT_EQ(s.ads.rewardedShows, (std::vector<Outcome>{Outcome::Silence, Outcome::NoReward}));
    EXPECT_EQ(s.ads.interstitialShows, std::vector<Outcome>{Outcome::Normal});
    EXPECT_EQ(s.appPlatform.dependencies.kind, Answer::Kind::Fail);
    EXPECT_EQ(s.appPlatform.installationToken.kind, Answer::Kind::Never);
    EXPECT_EQ(s.remoteConfig.fetch.code, 3);
    EXPECT_EQ(s.remoteConfig.fetch.message, "throttled");
    EXPECT_EQ(s.remoteConfig.fetch.delay, 1);
    EXPECT_EQ(s.remoteConfig.activate.delay, 2);
    EXPECT_EQ(s.remoteConfig.values.at("isAdsEnabled"), "false");
    // The bare word "error" gives no code, and the answer then carries code 1.
    EXPECT_EQ(s.storeReview.request.code, 1);
    EXPECT_EQ(s.alert.choice, SimulatedNativeAlert::Choice::Positive);
}

TEST(ServicesFileTest, LoadAppliesTheFileAndNamesItWhenItCannotBeRead) {
    testing_support::TestWorld world;
    testing::TempDataFolder folder;
    const auto file = folder.path() / "services.json";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load opens it.
    std::ofstream(file) << R"({"ads": {"fillRate": 0}})";
    ServicesScript::Load(file);
    EXPECT_EQ(Sdk::Script().ads.fillRate, 0);

    // The fill rate is valid and the status is out of its range of 0 to 3. A loader that applied
    // values as it read them would leave 0.5 behind.
    std::ofstream(file) << R"({"ads": {"fillRate": 0.5}, "tracking": {"status": 9}})";
    EXPECT_THROW(ServicesScript::Load(file), ServicesFileError);
    EXPECT_EQ(Sdk::Script().ads.fillRate, 0) << "a rejected file changes nothing";

    // Two ways to be unreadable: a path that does not exist, and a file whose text is not JSON.
    // The second is written in its own turn of the loop, over the earlier content.
    for (const auto& bad : {folder.path() / "missing.json", file}) {
        if (bad == file)
            std::ofstream(file) << "{ nope";
        // The exception is caught by hand because its text must be checked too; ADD_FAILURE covers
        // a Load that returns normally.
        try {
            ServicesScript::Load(bad);
            ADD_FAILURE() << "no error for " << bad;
        } catch (const ServicesFileError& e) {
            EXPECT_NE(std::string(e.what()).find(bad.string()), std::string::npos) << e.what();
        }
    }
}

// Keeps the example file and the reader in step: a renamed field or a narrowed range fails here
// until the example follows.
TEST(ServicesFileTest, TheDocumentedExampleIsValid) {
    // The source folder, not __FILE__: a shared compiler cache makes __FILE__ relative to the build.
    const auto example = std::filesystem::path(BEAUTYCARE_SOURCE_DIR) / "content/services/example.json";
    testing_support::TestWorld world;
    EXPECT_NO_THROW(ServicesScript::Load(example));
}

} // namespace
} // namespace platform

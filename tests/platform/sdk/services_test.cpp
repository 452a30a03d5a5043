/*
 * Scripts how the simulated services answer, calls them through Sdk, lets the world run and checks
 * what came back. The script is set before the call it is meant for, and answers arrive on later
 * frames, so a test has to advance time before it looks at a callback or a task. Calls without an
 * answer, such as logged events and opened pages, are checked through the entries they leave in
 * the Journal. Script, services and journal are shared state reached through static functions,
 * which is why table tests build a new world for each row.
 */
#include <gtest/gtest.h>

#include "platform/base/Journal.h"
#include "platform/sdk/Sdk.h"
#include "tests/support/TestWorld.h"

namespace platform {
namespace {

class ServicesTest : public testing_support::WorldTest {
protected:
    // The old world is destroyed before the new one is built. Assigning the new one directly would
    // construct it while the old one was still alive, and the old one's teardown would then run
    // over the new one's state.
    void Fresh() {
        world.reset();
        world = std::make_unique<testing_support::TestWorld>();
    }
};

TEST_F(ServicesTest, GameStatsKeepsItsKeyListAndFlagsAndStartsAsScripted) {
    auto& stats = Sdk::GameStats();
    EXPECT_EQ(stats.PlatformIndex(RuntimePlatform::IPhonePlayer), -1);
    stats.AddPlatform(RuntimePlatform::IPhonePlayer);
    stats.AddPlatform(RuntimePlatform::Android);
    // Keys are addressed by position in the platform list, here 1 for Android, and not by the
    // platform itself.
    stats.SetGameKey(1, "game");
    stats.SetSecretKey(1, "secret");
    EXPECT_EQ(stats.PlatformIndex(RuntimePlatform::Android), 1);
    // Removing entry 0 moves Android from index 1 to 0, so an index kept from before a removal
    // must be looked up again.
    stats.RemovePlatform(stats.PlatformIndex(RuntimePlatform::IPhonePlayer));
    EXPECT_EQ(stats.PlatformIndex(RuntimePlatform::Android), 0);
    // One platform is left, so index 3 lies outside the list and throws.
    EXPECT_THROW(stats.SetGameKey(3, "x"), std::out_of_range);
    stats.SetFlag(GameStats::Flag::SubmitErrors, true);
    EXPECT_TRUE(stats.GetFlag(GameStats::Flag::SubmitErrors));
    EXPECT_FALSE(stats.GetFlag(GameStats::Flag::UseBuildNumber));

    // The answer is due after 1 s. The checks at 0.9 s and 1.1 s stay clear of that moment, so
    // rounding to whole frames cannot change the outcome.
    Sdk::Script().gameStats.initialize = Answer::After(1);
    stats.Initialize();
    world->RunFor(0.9);
    EXPECT_FALSE(stats.IsInitialized());
    world->RunFor(0.2);
    EXPECT_TRUE(stats.IsInitialized());

    stats.AddProgressionEvent(GameStats::ProgressionStatus::Complete, "lvl_3", 120, {{"index", 3}});
    stats.AddDesignEvent("log_progress", std::nullopt, nlohmann::json::object());
    // The two events are read from the end of the list, so entries from earlier calls to the
    // service do not matter.
    const auto entries = Journal::From("sdk.gameStats");
    EXPECT_EQ(
        entries[entries.size() - 2].data,
        nlohmann::json({{"status", "Complete"}, {"progression", "lvl_3"}, {"score", 120}, {"fields", {{"index", 3}}}}));
    // The design event had no value, and the entry has no key for it at all; the empty fields
    // object is still written.
    EXPECT_EQ(entries.back().data, nlohmann::json({{"name", "log_progress"}, {"fields", nlohmann::json::object()}}));
}

TEST_F(ServicesTest, SocialStartCallsBackAsScripted) {
    // The callback carries no result. A failed start calls back once just like a good one, and the
    // caller has to ask IsInitialized() to tell them apart.
    struct Case {
        const char* name;
        Answer answer;
        int callbacks;
        bool initialized;
    };
    const Case cases[] = {
        {"starts", Answer::Now(), 1, true},
        {"fails", Answer::Error(1, "no app id"), 1, false},
        {"never", Answer::Never(), 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Must come before the script is set, because a new world starts with a healthy script.
        Fresh();
        Sdk::Script().social.initialize = c.answer;
        int callbacks = 0;
        bool initializedInCallback = false;
        Sdk::Social().Initialize(
            [&] {
                ++callbacks;
                // Read inside the callback, because callers act on the state right there: the flag
                // has to be set before the callback runs.
                initializedInCallback = Sdk::Social().IsInitialized();
            },
            [](bool) {});
        EXPECT_EQ(callbacks, 0) << "never inside the call";
        world->RunFor(10);
        EXPECT_EQ(callbacks, c.callbacks);
        EXPECT_EQ(initializedInCallback, c.initialized);
        EXPECT_EQ(Sdk::Social().IsInitialized(), c.initialized);
    }
    // The last row left the service uninitialised, and its events are journalled all the same.
    Sdk::Social().LogAppEvent("custom_level_start", std::nullopt, {{"index", 1}});
    Sdk::Social().LogAppEvent("purchase", 1.5f, nlohmann::json::object());
    const auto entries = Journal::From("sdk.social");
    EXPECT_EQ(entries[entries.size() - 2].data,
              nlohmann::json({{"name", "custom_level_start"}, {"parameters", {{"index", 1}}}}));
    // 1.5 has an exact float form, so the value survives the step from float to double and can be
    // compared with equality.
    EXPECT_EQ(entries.back().data["valueToSum"], 1.5);
}

TEST_F(ServicesTest, AttributionIdentifiersAreEmptyUntilItHasStarted) {
    // The fields are the start answer, the device id and the advertising id.
    Sdk::Script().attribution = {Answer::After(1), "device-7", ""};
    auto& attribution = Sdk::Attribution();
    attribution.Start({"token", Attribution::Environment::Production, true, Attribution::LogLevel::Suppress, true});
    // The scripted id is already known here but is held back until the start succeeds, 1 s later.
    EXPECT_EQ(attribution.GetDeviceId(), "");
    world->RunFor(1.1);
    EXPECT_EQ(attribution.GetDeviceId(), "device-7");
    EXPECT_EQ(attribution.GetAdvertisingId(), "") << "the device may have none";
    attribution.TrackAdRevenue({"summit_sdk", 0.02, "USD", "NetA", "unit-1", "shop"});
    // The first entry is the start with its whole configuration, enums written as lower-case
    // words; the last one is the revenue report.
    EXPECT_EQ(Journal::From("sdk.attribution").front().data, nlohmann::json({{"appToken", "token"},
                                                                             {"environment", "production"},
                                                                             {"allowSuppressLogLevel", true},
                                                                             {"logLevel", "suppress"},
                                                                             {"preinstallTracking", true}}));
    EXPECT_EQ(Journal::From("sdk.attribution").back().data, nlohmann::json({{"source", "summit_sdk"},
                                                                            {"amount", 0.02},
                                                                            {"currency", "USD"},
                                                                            {"network", "NetA"},
                                                                            {"unit", "unit-1"},
                                                                            {"placement", "shop"}}));
}

TEST_F(ServicesTest, AdvertisingIdAnswersWithTheIdOrTheError) {
    struct Case {
        Answer answer;
        std::string id;
        bool tracking;
        std::string error;
    };
    const Case cases[] = {
        {Answer::Now(), "00000000-0000-0000-0000-000000000000", true, ""},
        {Answer::Error(1, "no play services"), "", false, "no play services"},
    };
    for (const auto& c : cases) {
        Fresh();
        Sdk::Script().advertisingId.answer = c.answer;
        int calls = 0;
        std::string id = "unset", error;
        // Begins as the opposite of the expected value, as id begins at "unset", so a callback
        // that passes nothing useful cannot match by accident.
        bool tracking = !c.tracking;
        // Request returns true in the failing row as well: the return value does not tell how the
        // request ends, the callback does.
        EXPECT_TRUE(Sdk::AdvertisingId().Request([&](const std::string& i, bool t, const std::string& e) {
            ++calls;
            id = i;
            tracking = t;
            error = e;
        }));
        EXPECT_EQ(calls, 0);
        // Neither answer has a delay, so a single frame is enough to deliver it.
        world->RunFrames(1);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(id, c.id);
        EXPECT_EQ(tracking, c.tracking);
        EXPECT_EQ(error, c.error);
    }
}

TEST_F(ServicesTest, StoreReviewAnswersWithItsErrorCodes) {
    using Error = StoreReview::Error;
    struct Case {
        const char* name;
        Answer request;
        Answer launch;
        Error requestError;
        Error launchError;
    };
    // The scripted error numbers come back as enum values: 1 as StoreNotFound, 2 as
    // NetworkUnavailable. In the second row the launch is scripted to succeed and still gives
    // InvalidRequest, because the failed request supplied no usable info for it.
    const Case cases[] = {
        {"shown", Answer::Now(), Answer::After(2), Error::NoError, Error::NoError},
        {"no store", Answer::Error(1, ""), Answer::Now(), Error::StoreNotFound, Error::InvalidRequest},
        {"launch fails", Answer::Now(), Answer::Error(2, ""), Error::NoError, Error::NetworkUnavailable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Sdk::Script().storeReview = {c.request, c.launch};
        auto request = Sdk::StoreReview().RequestReviewFlow();
        world->RunFrames(1);
        // ASSERT ends the test here if the request is still open, before its result is read.
        ASSERT_TRUE(request.IsCompleted());
        EXPECT_EQ(request.Result().error, c.requestError);
        auto launch = Sdk::StoreReview().LaunchReviewFlow(request.Result().info);
        // Long enough for the slowest row, whose launch answers after 2 s.
        world->RunFor(2.1);
        ASSERT_TRUE(launch.IsCompleted());
        EXPECT_EQ(launch.Result(), c.launchError) << StoreReview::ErrorName(launch.Result());
    }
    EXPECT_EQ(StoreReview::ErrorName(Error::NetworkUnavailable), "NetworkUnavailable");
}

TEST_F(ServicesTest, AlertAnswersWithTheScriptedChoice) {
    using Choice = SimulatedNativeAlert::Choice;
    struct Case {
        Choice choice;
        bool cancelable;
        std::vector<std::string> expected;
    };
    // The click number is the value of the button enum, -1 for positive and -3 for neutral, and
    // the dismissal follows the click or the cancel. A choice the dialog does not offer gives no
    // event at all, not even a dismissal: a button it lacks, or a cancel when it is not
    // cancelable.
    const std::vector<Case> cases = {
        {Choice::Positive, true, {"click -1", "dismiss"}},
        {Choice::Neutral, true, {"click -3", "dismiss"}},
        {Choice::Negative, true, {}}, // the dialog has no negative button
        {Choice::Cancel, true, {"cancel", "dismiss"}},
        {Choice::Cancel, false, {}},
        {Choice::Dismiss, true, {"dismiss"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.choice));
        Fresh();
        Sdk::Script().alert.choice = c.choice;
        std::vector<std::string> seen;
        // Fetched after Fresh(), because the services are replaced together with the world.
        auto& alert = Sdk::Alert();
        alert.OnButtonClick.Add(
            [&](NativeAlert::Button b) { seen.push_back("click " + std::to_string(static_cast<int>(b))); });
        alert.OnCancel.Add([&] { seen.push_back("cancel"); });
        alert.OnDismiss.Add([&] { seen.push_back("dismiss"); });
        alert.Show({"Like the game?",
                    "Would you like to rate us?",
                    {{NativeAlert::Button::Positive, "Rate"}, {NativeAlert::Button::Neutral, "Later"}},
                    c.cancelable});
        // The script's delay stays at its default, and the answer falls between 0.9 s and 1.1 s
        // after Show.
        world->RunFor(0.9);
        EXPECT_TRUE(seen.empty());
        world->RunFor(0.2);
        EXPECT_EQ(seen, c.expected);
    }
}

TEST_F(ServicesTest, DismissingAnAlertClosesItBeforeThePersonAnswers) {
    std::vector<std::string> seen;
    auto& alert = Sdk::Alert();
    alert.OnButtonClick.Add([&](NativeAlert::Button) { seen.push_back("click"); });
    alert.OnDismiss.Add([&] { seen.push_back("dismiss"); });
    alert.Show({"t", "m", {{NativeAlert::Button::Positive, "OK"}}, true});
    // Comes before any time has passed, so the scripted click is still pending. The dismissal is
    // also reported later and not from inside this call.
    alert.Dismiss();
    EXPECT_TRUE(seen.empty());
    // Runs well past the moment the click would have come, to show that it was dropped and not
    // merely late.
    world->RunFor(2);
    EXPECT_EQ(seen, std::vector<std::string>{"dismiss"});
    EXPECT_EQ(Journal::From("sdk.alert").front().data["buttons"][0],
              nlohmann::json({{"button", "positive"}, {"code", -1}, {"title", "OK"}}));
}

TEST_F(ServicesTest, TrackingShareAndBrowserAnswerAsScripted) {
    // The number after the answer is the status the request reports.
    Sdk::Script().tracking = {Answer::After(1), 1};
    auto tracking = Sdk::Tracking().RequestAuthorization();
    // A target is scripted although the outcome is a dismissal; the result must leave it out.
    Sdk::Script().share = {Answer::Now(), ShareSheet::Outcome::Dismissed, "com.example.chat"};
    auto share = Sdk::Share().Share({"subject", "Look at my makeover", "https://example.com"});
    world->RunFrames(1);
    ASSERT_TRUE(share.IsCompleted());
    EXPECT_EQ(share.Result().outcome, ShareSheet::Outcome::Dismissed);
    EXPECT_EQ(share.Result().target, "") << "nothing was chosen";
    EXPECT_FALSE(tracking.IsCompleted());
    // Together with the frame above this passes the 1 s the tracking answer takes.
    world->RunFor(1);
    EXPECT_EQ(tracking.Result(), 1);

    Sdk::Browser().OpenUrl("https://example.com/terms", {"Beauty Care"});
    Sdk::Browser().OpenStorePage("com.beautycare.game");
    const auto pages = Journal::From("sdk.browser");
    // Guards the two index reads below.
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].data, nlohmann::json({{"url", "https://example.com/terms"}, {"pageTitle", "Beauty Care"}}));
    EXPECT_EQ(pages[1].data, nlohmann::json({{"appId", "com.beautycare.game"}}));
}

TEST_F(ServicesTest, InstalledServicesAreUsedUntilTheEngineShutsDown) {
    // Counts calls and writes nothing to the journal, so the journal shows whether the simulated
    // browser was used instead.
    class CountingBrowser : public InAppBrowser {
    public:
        void OpenUrl(const std::string&, const Options&) override { ++opened; }
        void OpenStorePage(const std::string&) override { ++opened; }
        int opened = 0;
    };
    // The test keeps its own shared pointer, so the counter can still be read after the engine has
    // dropped the service.
    auto browser = std::make_shared<CountingBrowser>();
    Sdk::Install(browser);
    Sdk::Script().ads.fillRate = 0.25;
    Sdk::Browser().OpenStorePage("x");
    EXPECT_EQ(browser->opened, 1);
    EXPECT_EQ(Journal::Count("sdk.browser", "OpenStorePage"), 0);
    // Both the installed browser and the changed fill rate end with the old world: the next call
    // reaches the simulated browser, is journalled, and leaves the counter at 1.
    Fresh();
    Sdk::Browser().OpenStorePage("x");
    EXPECT_EQ(browser->opened, 1);
    EXPECT_EQ(Journal::Count("sdk.browser", "OpenStorePage"), 1);
    EXPECT_EQ(Sdk::Script().ads.fillRate, 1) << "the script is healthy again";
}

} // namespace
} // namespace platform

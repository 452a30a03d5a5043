/*
 * Plays ad sessions against the simulated ad service and compares the callbacks that arrive, and
 * their order, with what the script asked for. A test sets Sdk::Script().ads, calls Sdk::Ads() and
 * then advances the world, because answers arrive while frames run and not inside the call. The
 * fixture's handlers turn them into text lines in one shared list, which a test empties before the
 * step it wants to judge. The calls themselves are checked through the Journal, which records them
 * even when they have no effect.
 */
#include <gtest/gtest.h>

#include "platform/base/Journal.h"
#include "platform/engine/Application.h"
#include "platform/input/Input.h"
#include "platform/sdk/Sdk.h"
#include "tests/support/TestWorld.h"

namespace platform {
namespace {

using Outcome = SimulatedAdMediation::ShowOutcome;

// Every ad callback, as "<event> <unit>" lines in the order they arrived.
class AdsTest : public testing_support::WorldTest {
protected:
    // The handlers belong to the current engine's ad service, so Fresh has to run this again after
    // it replaces the world.
    void SetUp() override {
        auto& ads = Sdk::Ads();
        ads.OnSdkInitialized.Add([this](const AdMediation::Configuration&) { seen.push_back("started"); });
        Watch(ads.interstitial, "interstitial");
        Watch(ads.rewarded, "rewarded");
        ads.rewarded.OnReceivedReward.Add(
            [this](const std::string& id, const AdMediation::Reward& reward, const AdMediation::AdInfo&) {
                seen.push_back("rewarded reward " + id + " " + std::to_string(reward.amount));
            });
        ads.banner.OnLoaded.Add(
            [this](const std::string& id, const AdMediation::AdInfo&) { seen.push_back("banner loaded " + id); });
        ads.banner.OnLoadFailed.Add([this](const std::string& id, const AdMediation::ErrorInfo& e) {
            seen.push_back("banner failed " + id + " " + std::to_string(e.code));
        });
        ads.banner.OnRevenuePaid.Add(
            [this](const std::string& id, const AdMediation::AdInfo&) { seen.push_back("banner revenue " + id); });
    }

    // The inner lambda builds one handler per event name. The handlers outlive this call, so each
    // holds its own copy of format; what may stay a pointer because only string literals are
    // passed.
    void Watch(AdMediation::FullscreenEvents& events, const std::string& format) {
        auto line = [this, format](const char* what) {
            return [this, format, what](const std::string& id, const AdMediation::AdInfo&) {
                seen.push_back(format + " " + what + " " + id);
            };
        };
        events.OnLoaded.Add(line("loaded"));
        events.OnDisplayed.Add(line("displayed"));
        events.OnHidden.Add(line("hidden"));
        events.OnClicked.Add(line("clicked"));
        events.OnRevenuePaid.Add(line("revenue"));
        events.OnLoadFailed.Add([this, format](const std::string& id, const AdMediation::ErrorInfo& e) {
            seen.push_back(format + " loadFailed " + id + " " + std::to_string(e.code));
        });
        events.OnDisplayFailed.Add(
            [this, format](const std::string& id, const AdMediation::ErrorInfo& e, const AdMediation::AdInfo&) {
                seen.push_back(format + " displayFailed " + id + " " + std::to_string(e.code));
            });
    }

    // One frame is enough because the start is answered at the next pump. Clearing drops the
    // "started" line, so a test sees only what its later steps cause.
    void Start() {
        Sdk::Ads().Initialize();
        world->RunFrames(1);
        seen.clear();
    }

    // Leaves the list empty, so two calls in a row split the callbacks into those before and those
    // after a stretch of time.
    std::vector<std::string> Take() { return std::exchange(seen, {}); }

    // A new engine (and so new services) for the next case of a table.
    void Fresh() {
        // The old world is destroyed first; plain assignment would build the new one while the old
        // still existed. Clearing afterwards also drops any line added during the teardown.
        world.reset();
        world = std::make_unique<testing_support::TestWorld>();
        seen.clear();
        SetUp();
    }

    std::vector<std::string> seen;
};

TEST_F(AdsTest, StartsAtTheNextPumpWithTheScriptedConsentState) {
    Sdk::Script().ads.consentDialog = AdMediation::ConsentDialogState::Applies;
    AdMediation::ConsentDialogState state{};
    Sdk::Ads().OnSdkInitialized.Add([&](const AdMediation::Configuration& c) { state = c.consentDialogState; });
    Sdk::Ads().Initialize();
    EXPECT_TRUE(seen.empty()) << "never inside the call";
    EXPECT_FALSE(Sdk::Ads().IsInitialized());
    world->RunFrames(1);
    EXPECT_EQ(seen, std::vector<std::string>{"started"});
    EXPECT_EQ(state, AdMediation::ConsentDialogState::Applies);
    EXPECT_TRUE(Sdk::Ads().IsInitialized());
    Sdk::Ads().Initialize();
    world->RunFor(1);
    EXPECT_EQ(seen.size(), 1u) << "a second start call does not start again";
    EXPECT_EQ(Journal::Count("sdk.ads", "Initialize"), 2);
}

TEST_F(AdsTest, StartScriptedNeverNeverAnswers) {
    Sdk::Script().ads.start = Answer::Never();
    Sdk::Ads().Initialize();
    world->RunFor(30);
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(Sdk::Ads().IsInitialized());
}

TEST_F(AdsTest, LoadsAnswerAfterTheLatencyAsScripted) {
    struct Case {
        const char* name;
        double fillRate;
        bool offline;
        bool started;
        std::string expected;
    };
    // The fourth case skips Start: a load before the start is still answered, as a failure with
    // code -1, and no earlier than the others.
    const Case cases[] = {
        {"fills", 1, false, true, "interstitial loaded i1"},
        {"no fill", 0, false, true, "interstitial loadFailed i1 204"},
        {"offline", 1, true, true, "interstitial loadFailed i1 -1009"},
        {"before the start", 1, false, false, "interstitial loadFailed i1 -1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Sdk::Script().ads.fillRate = c.fillRate;
        Application::internetReachability =
            c.offline ? NetworkReachability::NotReachable : NetworkReachability::ReachableViaLocalAreaNetwork;
        if (c.started)
            Start();
        Sdk::Ads().LoadInterstitial("i1");
        Sdk::Ads().LoadInterstitial("i1");
        // The checks at 0.45 and 0.55 lie on either side of the default latency, which this test
        // does not set; if that default changes, both have to move.
        world->RunFor(0.45);
        EXPECT_TRUE(Take().empty()) << "answers come after the latency";
        world->RunFor(0.1);
        EXPECT_EQ(Take(), std::vector<std::string>{c.expected}) << "a load under way answers once";
        // Works because "loadFailed" does not contain "loaded", so only the case that fills
        // expects a ready ad.
        EXPECT_EQ(Sdk::Ads().IsInterstitialReady("i1"), c.expected.find("loaded") != std::string::npos);
        EXPECT_EQ(Journal::Count("sdk.ads", "LoadInterstitial"), 2);
    }
}

// An interstitial or rewarded video owns the touch screen from its displayed callback to its hidden one.
TEST_F(AdsTest, AFullscreenAdTakesTheTouchScreenWhileItIsOnScreen) {
    for (bool rewarded : {false, true}) {
        Fresh();
        // With a delay of 0.5 and a duration of 1, the ad is on screen from 0.5 to 1.5 after the
        // show call. The checks fall at 0.25, 0.75 and 1.75, each 0.25 away from the nearest
        // change, which leaves room for the frame steps.
        Sdk::Script().ads.displayDelay = 0.5;
        Sdk::Script().ads.duration = 1;
        Start();
        auto& ads = Sdk::Ads();
        rewarded ? ads.LoadRewarded("u") : ads.LoadInterstitial("u");
        world->RunFor(1);
        rewarded ? ads.ShowRewarded("u", "p") : ads.ShowInterstitial("u", "p");
        world->RunFor(0.25);
        EXPECT_FALSE(Input::ScreenTaken()) << "not yet shown; rewarded " << rewarded;
        world->RunFor(0.5);
        EXPECT_TRUE(Input::ScreenTaken()) << "on screen; rewarded " << rewarded;
        world->RunFor(1);
        EXPECT_FALSE(Input::ScreenTaken()) << "hidden; rewarded " << rewarded;
    }
}

TEST_F(AdsTest, FillRateIsDeterministicAndNearTheRate) {
    // Returns one character per load, 1 for filled. Latency 0 lets a single frame bring each
    // answer.
    auto fills = [this] {
        Fresh();
        Sdk::Script().ads.fillRate = 0.5;
        Sdk::Script().ads.latency = 0;
        Start();
        std::string pattern;
        for (int i = 0; i < 60; ++i) {
            Sdk::Ads().LoadRewarded("r");
            world->RunFrames(1);
            pattern += Sdk::Ads().IsRewardedReady("r") ? '1' : '0';
            if (Sdk::Ads().IsRewardedReady("r")) {
                // Showing a filled ad uses it up, so the next LoadRewarded is a new load. Silence
                // keeps the show from sending callbacks.
                Sdk::Script().ads.rewardedShows = {Outcome::Silence};
                Sdk::Ads().ShowRewarded("r", "p");
            }
        }
        return pattern;
    };
    const std::string first = fills();
    EXPECT_EQ(first, fills());
    const auto filled = std::count(first.begin(), first.end(), '1');
    // 60 loads at a rate of 0.5 give about 30 fills, and 16 to 44 pass.
    EXPECT_GT(filled, 15);
    EXPECT_LT(filled, 45);
}

TEST_F(AdsTest, ShowsPlayTheScriptedOutcome) {
    struct Case {
        bool rewardedVideo;
        Outcome outcome;
        std::vector<std::string> expected; // after "<format> "
    };
    // Revenue follows displayed in every outcome that reaches the screen, whether or not a reward
    // is given. The reward may come before or after hidden, and hidden may come twice, so a
    // listener cannot take the first hidden as the end of a show.
    const std::vector<Case> cases = {
        {false, Outcome::Normal, {"displayed u", "revenue u", "hidden u"}},
        {false, Outcome::Clicked, {"displayed u", "revenue u", "clicked u", "hidden u"}},
        {false, Outcome::DisplayFailed, {"displayFailed u -23"}},
        {false, Outcome::Silence, {}},
        {false, Outcome::HiddenTwice, {"displayed u", "revenue u", "hidden u", "hidden u"}},
        {true, Outcome::Normal, {"displayed u", "revenue u", "reward u 1", "hidden u"}},
        {true, Outcome::RewardAfterHidden, {"displayed u", "revenue u", "hidden u", "reward u 1"}},
        {true, Outcome::NoReward, {"displayed u", "revenue u", "hidden u"}},
        {true, Outcome::HiddenTwice, {"displayed u", "revenue u", "reward u 1", "hidden u", "hidden u"}},
    };
    for (const auto& c : cases) {
        const std::string format = c.rewardedVideo ? "rewarded" : "interstitial";
        SCOPED_TRACE(format + " outcome " + std::to_string(static_cast<int>(c.outcome)));
        Fresh();
        Start();
        auto& ads = Sdk::Ads();
        (c.rewardedVideo ? Sdk::Script().ads.rewardedShows : Sdk::Script().ads.interstitialShows) = {c.outcome};
        c.rewardedVideo ? ads.LoadRewarded("u") : ads.LoadInterstitial("u");
        world->RunFor(0.6);
        Take();
        c.rewardedVideo ? ads.ShowRewarded("u", "shop") : ads.ShowInterstitial("u", "level_end");
        EXPECT_TRUE(seen.empty()) << "never inside the call";
        // The ad is spent by the call itself, before any frame runs, even when the outcome is
        // DisplayFailed or Silence.
        EXPECT_FALSE(c.rewardedVideo ? ads.IsRewardedReady("u") : ads.IsInterstitialReady("u"));
        world->RunFor(2);
        std::vector<std::string> expected;
        for (const auto& e : c.expected)
            expected.push_back(format + " " + e);
        EXPECT_EQ(Take(), expected);
    }
}

TEST_F(AdsTest, DisplayedLateComesAfterTheLateDelayAndOutcomesFollowTheList) {
    // Two outcomes serve three shows: the first is late, the second normal, and the third repeats
    // the last entry.
    Sdk::Script().ads.interstitialShows = {Outcome::DisplayedLate, Outcome::Normal};
    Start();
    for (int show = 0; show < 3; ++show) {
        Sdk::Ads().LoadInterstitial("i");
        world->RunFor(0.6);
        Take();
        Sdk::Ads().ShowInterstitial("i", "p");
        // A late show gives nothing in the first 4.5 and all three lines by 6.5; a normal one is
        // over before 4.5.
        world->RunFor(4.5);
        const auto early = Take();
        world->RunFor(2);
        const auto late = Take();
        if (show == 0) {
            EXPECT_TRUE(early.empty());
            EXPECT_EQ(late, (std::vector<std::string>{"interstitial displayed i", "interstitial revenue i",
                                                      "interstitial hidden i"}));
        } else {
            EXPECT_EQ(early.size(), 3u) << "the last outcome repeats";
            EXPECT_TRUE(late.empty());
        }
    }
}

TEST_F(AdsTest, ShowWithoutALoadedAdFailsToDisplay) {
    Start();
    // With nothing loaded the code is -24, as against -23 for a scripted display failure. It too
    // arrives as a callback, in the next frame.
    Sdk::Ads().ShowRewarded("r", "p");
    world->RunFrames(1);
    EXPECT_EQ(Take(), std::vector<std::string>{"rewarded displayFailed r -24"});
}

TEST_F(AdsTest, RevenueCarriesTheShowsDetails) {
    Sdk::Script().ads.revenue = 0.25;
    Sdk::Script().ads.network = "NetA";
    Start();
    AdMediation::AdInfo paid;
    Sdk::Ads().rewarded.OnRevenuePaid.Add([&](const std::string&, const AdMediation::AdInfo& info) { paid = info; });
    Sdk::Ads().LoadRewarded("r");
    world->RunFor(0.6);
    Sdk::Ads().ShowRewarded("r", "double_coins");
    world->RunFrames(1);
    EXPECT_EQ(paid.adUnitId, "r");
    EXPECT_EQ(paid.format, "REWARDED");
    EXPECT_EQ(paid.networkName, "NetA");
    // The placement is the one given to the show call, not to the load; network and revenue come
    // from the script.
    EXPECT_EQ(paid.placement, "double_coins");
    EXPECT_DOUBLE_EQ(paid.revenue, 0.25);
}

TEST_F(AdsTest, AThrowingHandlerEndsOnlyItsOwnCallback) {
    Start();
    // Added after the fixture's own handler, whose displayed line is still expected. Revenue and
    // hidden are separate callbacks and have to follow in spite of the exception.
    Sdk::Ads().interstitial.OnDisplayed.Add(
        [](const std::string&, const AdMediation::AdInfo&) { throw std::runtime_error("handler fault"); });
    Sdk::Ads().LoadInterstitial("i");
    world->RunFor(0.6);
    Take();
    Sdk::Ads().ShowInterstitial("i", "p");
    world->RunFor(2);
    EXPECT_TRUE(world->log.Contains("handler fault"));
    EXPECT_EQ(Take(), (std::vector<std::string>{"interstitial displayed i", "interstitial revenue i",
                                                "interstitial hidden i"}));
}

TEST_F(AdsTest, BannersLoadRefreshAndPayOnlyWhileShown) {
    Sdk::Script().ads.bannerRefresh = 10;
    Start();
    auto& ads = Sdk::Ads();
    ads.CreateBanner("b", AdMediation::BannerPosition::BottomCenter);
    world->RunFor(0.6);
    EXPECT_EQ(Take(), std::vector<std::string>{"banner loaded b"});
    ads.ShowBanner("b");
    // The refresh loads and then pays. The only revenue line stands after the loaded line, so the
    // payment belongs to the refreshed ad and not to the ShowBanner call.
    world->RunFor(10.5);
    EXPECT_EQ(Take(), (std::vector<std::string>{"banner loaded b", "banner revenue b"}));
    ads.StopBannerAutoRefresh("b");
    world->RunFor(25);
    EXPECT_TRUE(Take().empty());
    ads.StartBannerAutoRefresh("b");
    // Calling it twice must not start a second timer: 10.6 covers one period of 10, and two chains
    // would give two pairs of lines.
    ads.StartBannerAutoRefresh("b");
    world->RunFor(10.6);
    EXPECT_EQ(Take(), (std::vector<std::string>{"banner loaded b", "banner revenue b"})) << "one refresh chain";
    Sdk::Script().ads.fillRate = 0;
    world->RunFor(10.5);
    EXPECT_EQ(Take(), std::vector<std::string>{"banner failed b 204"});
    // Auto refresh is still on here, so the silence over 30, three periods, shows that destroying
    // the banner ends it.
    ads.DestroyBanner("b");
    world->RunFor(30);
    EXPECT_TRUE(Take().empty());
    EXPECT_FLOAT_EQ(ads.GetScreenDensity(), 420.f / 160.f);
    EXPECT_FLOAT_EQ(ads.GetAdaptiveBannerHeight(-1), 50.f);
    EXPECT_FLOAT_EQ(ads.GetAdaptiveBannerHeight(800), 90.f);
}

TEST_F(AdsTest, EveryCallIsJournaledWithItsArguments) {
    // Neither Start nor a frame is needed: a call is journaled at once, even a show with nothing
    // loaded.
    auto& ads = Sdk::Ads();
    ads.SetSdkKey("key-1");
    ads.SetDoNotSell(true);
    ads.SetHasUserConsent(false);
    ads.ShowMediationDebugger();
    ads.SetBannerBackgroundColor("b", Color::white());
    ads.ShowInterstitial("i", "menu");
    const auto entries = Journal::From("sdk.ads");
    // Has to stop the test on a mismatch, because the loop below indexes entries by the size of
    // expected.
    ASSERT_EQ(entries.size(), 6u);
    // A call without arguments is journaled with an empty object; a default json value is null and
    // would not compare equal to it.
    const std::vector<std::pair<std::string, nlohmann::json>> expected = {
        {"SetSdkKey", {{"key", "key-1"}}},
        {"SetDoNotSell", {{"doNotSell", true}}},
        {"SetHasUserConsent", {{"consent", false}}},
        {"ShowMediationDebugger", nlohmann::json::object()},
        {"SetBannerBackgroundColor", {{"adUnitId", "b"}, {"r", 1.0}, {"g", 1.0}, {"b", 1.0}, {"a", 1.0}}},
        {"ShowInterstitial", {{"adUnitId", "i"}, {"placement", "menu"}}},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(entries[i].name, expected[i].first);
        EXPECT_EQ(entries[i].data, expected[i].second) << entries[i].name;
    }
}

} // namespace
} // namespace platform

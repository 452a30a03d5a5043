/*
 * Tests the ad service from its pacing rules up to banners, interstitials and rewarded videos,
 * over a simulated mediation SDK whose outcomes each test scripts. A test usually sets the
 * settings and the script, starts the service, runs the world's clock and then compares callbacks,
 * log lines and journal entries with what it expects. Callbacks and rating chances go into one
 * shared list, so their relative order is checked along with their values. Work done before the
 * SDK starts, such as adding listeners or asking for a banner, needs the service built first,
 * which is why building and starting are separate steps.
 */
#include <chrono>
#include <climits>
#include <string>
#include <vector>

#include "framework/ads/AdService.h"
#include "framework/ads/AdServiceInstaller.h"
#include "framework/ads/InterstitialAdDisplayConditions.h"
#include "framework/analytics/AnalyticsInstaller.h"
#include "framework/analytics/ZorvAnalytics.h"
#include "framework/common/ZorvLog.h"
#include "framework/rating/RatingService.h"
#include "framework/settings/ZorvFrameworkSettings.h"
#include "platform/engine/Screen.h"
#include "platform/sdk/Sdk.h"
#include "tests/support/TestWorld.h"

using namespace platform;
using nlohmann::json;
using Outcome = SimulatedAdMediation::ShowOutcome;

namespace {

// Records every rating chance with whether the player counted as happy.
class RecordingRating : public RatingService {
public:
    // Writes into the fixture's own list by reference, so rating chances stand in order among the
    // completion callbacks.
    explicit RecordingRating(std::vector<std::string>& calls) : calls_(calls) {}
    bool OnReadyToShowRating(bool happy) override {
        calls_.push_back(happy ? "rating:happy" : "rating:unhappy");
        return false;
    }

private:
    std::vector<std::string>& calls_;
};

class AdsTest : public testing_support::WorldTest {
protected:
    AdsTest() {
        settings->summitSdkKey = "key-1";
        // The second string of each pair is the id the tests later pass when they raise SDK events
        // themselves.
        settings->summitSdkAdUnits.BannerAdUnit = ZorvPlatformSpecificString("ib", "banner");
        settings->summitSdkAdUnits.InterstitialAdUnit = ZorvPlatformSpecificString("ii", "inter");
        settings->summitSdkAdUnits.RewardedVideoAdUnit = ZorvPlatformSpecificString("ir", "rewarded");
        ZorvLog::SetLogLevel();
    }

    // The container as start-up has it when it installs the ad service.
    void Build() {
        container->BindInstance(settings);
        container->Bind<ExpBackoff>().To<ExpBackoff>().AsTransient();
        container->Bind<RatingService>().FromInstance(std::make_shared<RecordingRating>(calls));
        AnalyticsInstaller().InstallBindings(*container);
        AdServiceInstaller().InstallBindings(*container);
        analytics = container->Resolve<ZorvAnalytics>();
        ads = container->Resolve<AdService>();
    }
    // A fresh run of the app (the next case of a table).
    void Restart() {
        // The services are released before their container and the engine goes down after both.
        // The settings object is kept, so a value changed by one case is still there in the next,
        // and each case has to set what it varies.
        ads = nullptr;
        analytics = nullptr;
        container = std::make_unique<DiContainer>();
        Engine::Shutdown();
        Engine::Init();
        ZorvLog::SetLogLevel();
        PlayerPrefs::DeleteAll();
        calls.clear();
        completedAt.clear();
    }
    // The mediation SDK started, and time for the units' first loads.
    void Start(double settle = 2.0) {
        // Builds only when the test has not done so, which lets a test attach listeners or ask for
        // a banner first. Consent is given before Init. The default 2 s covers the rewarded unit,
        // whose first load is requested up to 1.25 s after the SDK has started.
        if (!ads)
            Build();
        ads->SetConsent(true);
        ads->Init(nullptr).Forget();
        world->RunFor(settle);
    }

    // Only these callbacks add to completedAt, while rating and start entries go to calls alone.
    // The two lists share their indexes only in tests where nothing else is recorded.
    std::function<void(bool)> Recorder(const std::string& name) {
        return [this, name](bool v) {
            calls.push_back(name + ":" + (v ? "true" : "false"));
            completedAt.push_back(Time::time);
        };
    }
    static std::vector<double> TimesOf(const std::string& source, const std::string& name) {
        std::vector<double> out;
        for (auto& e : Journal::From(source))
            if (e.name == name)
                out.push_back(e.time);
        return out;
    }
    static std::vector<json> Impressions() {
        std::vector<json> out;
        for (auto& e : Journal::From("sdk.social"))
            if (e.name == "LogAppEvent" && e.data["name"] == "custom_ad_impression")
                out.push_back(e.data["parameters"]);
        return out;
    }

    std::shared_ptr<ZorvFrameworkSettings> settings = std::make_shared<ZorvFrameworkSettings>();
    std::unique_ptr<DiContainer> container = std::make_unique<DiContainer>();
    std::shared_ptr<ZorvAnalytics> analytics;
    std::shared_ptr<AdService> ads;
    std::vector<std::string> calls;
    std::vector<double> completedAt;
};

TEST_F(AdsTest, PacingRulesDecideEachCase) {
    struct Row {
        const char* what;
        bool shownBefore;
        double now;
        int games;
        double lastInterstitial;
        double lastRewarded;
        int levelsBefore;
        bool met;
    };
    // A time of -1 means no such ad in this run. The 19 s limit for a new start equals 20 s
    // counted from -1, the same gap as from 80 to 100, while 85 to 100 is too short. A rewarded
    // video needs 5 s of distance, which two games can replace, but not before the first
    // interstitial: nine games do not help there.
    const Row rows[] = {
        {"fresh, before the time before the first", false, 9.9, 5, -1, -1, 0, false},
        {"fresh, at the time before the first", false, 10, 0, -1, -1, 0, true},
        {"fresh, too few levels", false, 30, 1, -1, -1, 2, false},
        {"fresh, enough levels", false, 30, 2, -1, -1, 2, true},
        {"fresh, rewarded 4 s ago", false, 30, 9, -1, 26, 0, false},
        {"fresh, rewarded 5 s ago", false, 30, 0, -1, 25, 0, true},
        {"shown before, new start at 18.9 s", true, 18.9, 9, -1, -1, 0, false},
        {"shown before, new start at 19 s", true, 19, 0, -1, -1, 0, true},
        {"frequency not reached", true, 100, 9, 85, -1, 0, false},
        {"rewarded 3 s ago, one game", true, 100, 1, 80, 97, 0, false},
        {"rewarded 3 s ago, two games", true, 100, 2, 80, 97, 0, true},
    };
    for (const auto& r : rows) {
        // Whether a first interstitial was ever shown is kept in the preferences and not in the
        // object, so it would carry over from row to row.
        PlayerPrefs::DeleteAll();
        if (r.shownBefore)
            InterstitialAdDisplayConditions::SetIsFirstInterstitialDisplayed();
        settings->levelsBeforeFirstInterstitial = r.levelsBefore;
        InterstitialAdDisplayConditions conditions(settings);
        // The clock is set directly and no frame is run, so limits such as 9.9 against 10 are met
        // exactly.
        Time::unscaledTime = r.now;
        conditions.gamesPlayedSinceLastInterstitial = r.games;
        conditions.lastInterstitialTime = r.lastInterstitial;
        conditions.lastRewardedVideoTime = r.lastRewarded;
        EXPECT_EQ(conditions.AreConditionsMet(), r.met) << r.what;
    }
}

TEST_F(AdsTest, PacingUpdatesFromShowsAndGames) {
    InterstitialAdDisplayConditions conditions(settings);
    Time::unscaledTime = 50;
    // Makes the counter nonzero, so that the 0 expected below shows a reset.
    conditions.IncreaseInterstitialCounter();
    conditions.InterstitialDisplayed(false);
    EXPECT_TRUE(InterstitialAdDisplayConditions::IsFirstInterstitialDisplayed());
    EXPECT_EQ(conditions.gamesPlayedSinceLastInterstitial, 0);
    EXPECT_EQ(conditions.lastInterstitialTime, 50);

    // A rewarded video that paid restarts the frequency clock, so three games do not help 10 s later.
    Time::unscaledTime = 90;
    conditions.RewardedVideoDisplayed(false);
    EXPECT_EQ(conditions.lastInterstitialTime, 50);
    conditions.RewardedVideoDisplayed(true);
    for (int i = 0; i < 3; ++i)
        conditions.IncreaseInterstitialCounter();
    Time::unscaledTime = 100;
    // Counted from the paid video at 90 this is only 10 s. Counted from the interstitial at 50 it
    // would be 50 s and pass, so the refusal shows which time is used. At 110 the 20 s are over.
    EXPECT_FALSE(conditions.AreConditionsMet());
    Time::unscaledTime = 110;
    EXPECT_TRUE(conditions.AreConditionsMet());
}

TEST_F(AdsTest, RefusalsAnswerAtOnceInTheirOrderAfterTheRatingHook) {
    struct Case {
        const char* reason;
        bool adsEnabled;
        double fillRate;
        double wait;
    };
    // The fill rate of 0 means no case has an ad loaded, so the first two also show that their
    // reason is found before the missing load. Waiting 11 s passes the 10 s pacing limit and
    // waiting 1 s does not.
    for (const auto& c : {Case{"Ads are disabled", false, 0, 11}, Case{"display conditions are not met", true, 0, 1},
                          Case{"not loaded yet", true, 0, 11}}) {
        Restart();
        settings->isAdsEnabled = c.adsEnabled;
        Sdk::Script().ads.fillRate = c.fillRate;
        Start(c.wait);
        ads->ShowInterstitial(
            "1-0 interstitial", Recorder("done"), [&] { calls.push_back("start"); }, true);
        // Checked without running a frame, so the answer must come from inside the call. The start
        // callback is not called for a refused show.
        EXPECT_EQ(calls, (std::vector<std::string>{"rating:happy", "done:false"})) << c.reason;
        ASSERT_FALSE(Journal::From("ads").empty());
        EXPECT_NE(Journal::From("ads").back().data["reason"].get<std::string>().find(c.reason), std::string::npos)
            << c.reason;
    }

    // No unit at all: refused before the pacing is asked.
    SummitSdkHandler bare(settings, analytics, nullptr, {}, nullptr, nullptr, nullptr);
    // Starts as true so that the false expected below can come only from the callback.
    bool answered = true;
    bare.ShowInterstitial(
        "p", [&](bool v) { answered = v; }, nullptr, true);
    EXPECT_FALSE(answered);
    EXPECT_TRUE(world->log.Contains("No registered interstitial ad unit."));
}

TEST_F(AdsTest, AShownInterstitialCallsTheRatingHookBeforeItStartsAndCompletesWithTrue) {
    // With both delays at zero the show is allowed after the 2 s of start-up; the usual 10 s
    // before the first interstitial would refuse it.
    settings->timeBeforeFirstInterstitial = 0;
    settings->delayBetweenRewardedVideoAndInterstitial = 0;
    Start();
    ASSERT_TRUE(ads->HasInterstitial());
    ads->ShowInterstitial(
        "1-0 interstitial", Recorder("done"), [&] { calls.push_back("start"); }, true);
    // The start callback and then the rating hook run inside the call, while completion needs
    // frames to pass. A shown ad reports the player as unhappy, where the refused shows reported
    // happy.
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "rating:unhappy"}));
    world->RunFor(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "rating:unhappy", "done:true"}));
    EXPECT_TRUE(InterstitialAdDisplayConditions::IsFirstInterstitialDisplayed());
}

TEST_F(AdsTest, EachInterstitialShowCompletesOnceWithWhetherItDisplayed) {
    struct Case {
        Outcome outcome;
        const char* result;
        double after;
    };
    // A displayed ad completes when it closes, 1 s after the request. The other outcomes, a failed
    // display included, are ended by the 3 s timeout and answer false.
    for (const auto& c : {Case{Outcome::Normal, "done:true", 1}, Case{Outcome::HiddenTwice, "done:true", 1},
                          Case{Outcome::Silence, "done:false", 3}, Case{Outcome::DisplayFailed, "done:false", 3},
                          Case{Outcome::DisplayedLate, "done:false", 3}}) {
        Restart();
        Sdk::Script().ads.interstitialShows = {c.outcome};
        Start();
        double shownAt = Time::time;
        ads->ForceToShowInterstitial(Recorder("done"));
        // Runs well past the timeout, so a second completion would still be caught by the
        // comparison with a single entry.
        world->RunFor(10);
        EXPECT_EQ(calls, (std::vector<std::string>{c.result})) << static_cast<int>(c.outcome);
        ASSERT_EQ(completedAt.size(), 1u);
        EXPECT_NEAR(completedAt[0] - shownAt, c.after, 0.05) << static_cast<int>(c.outcome);
    }
    EXPECT_TRUE(world->log.Contains("Interstitial forced to complete after timeout"));
}

TEST_F(AdsTest, AStaleTimerNeverCompletesALaterShowAndASecondRequestIsRefused) {
    Sdk::Script().ads.interstitialShows = {Outcome::Normal, Outcome::Silence};
    Start();
    ads->ForceToShowInterstitial(Recorder("first"));
    // The second show needs a freshly loaded ad, so waiting for the first answer alone is not
    // enough. It then starts while the first show's 3 s have not necessarily run out.
    ASSERT_TRUE(world->RunUntil([&] { return !calls.empty() && ads->HasInterstitial(); }, 5));
    double secondAt = Time::time;
    ads->ForceToShowInterstitial(Recorder("second"));
    // A refused request answers false at once and leaves the callback of the running show in
    // place, which is why "second" is still answered later.
    ads->ForceToShowInterstitial(Recorder("while showing"));
    ads->ShowInterstitial("p", Recorder("paced while showing"), nullptr, true);
    EXPECT_EQ(calls, (std::vector<std::string>{"first:true", "while showing:false", "paced while showing:false"}));
    world->RunFor(10);
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[3], "second:false");
    // An end before 3 s would mean that the timer of the first show had completed the second one.
    EXPECT_NEAR(completedAt[3] - secondAt, 3.0, 0.05);
}

TEST_F(AdsTest, RewardedShowsCompleteOnceWithWhetherTheRewardCame) {
    struct Case {
        Outcome outcome;
        const char* result;
    };
    // A video that was shown but gave no reward answers false: the result tells of the reward and
    // not of the display.
    for (const auto& c : {Case{Outcome::Normal, "done:true"}, Case{Outcome::NoReward, "done:false"},
                          Case{Outcome::DisplayFailed, "done:false"}, Case{Outcome::HiddenTwice, "done:true"}}) {
        Restart();
        Sdk::Script().ads.rewardedShows = {c.outcome};
        Start();
        ASSERT_TRUE(ads->HasRewardedVideo());
        ads->ShowRewarded("MULTIPLIER", Recorder("done"), {});
        world->RunFor(5);
        EXPECT_EQ(calls, (std::vector<std::string>{c.result})) << static_cast<int>(c.outcome);
    }
}

TEST_F(AdsTest, ARewardedRequestWithNoVideoAnswersFalseAndLeavesNothingAttached) {
    Build();
    ads->ShowRewarded("SKIP", Recorder("early"), {});
    EXPECT_EQ(calls, (std::vector<std::string>{"early:false"}));
    Start();
    // If the refused request had left its callback behind, this show would answer "early" a second
    // time.
    ads->ShowRewarded("MULTIPLIER", Recorder("later"), {});
    world->RunFor(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"early:false", "later:true"}));
}

TEST_F(AdsTest, FailedLoadsRetryOnTheBackoffWhichASuccessResets) {
    // No request succeeds and each failure comes back without delay, so the gaps between requests
    // are the backoff delays alone.
    Sdk::Script().ads.fillRate = 0;
    Sdk::Script().ads.latency = 0;
    Start(3.5);
    // Counted from the first load, requests go out at about 0, 1 and 3 s and fail, and the next at
    // 8 s succeeds. The following 6 s are there to reach it.
    Sdk::Script().ads.fillRate = 1;
    world->RunFor(6);
    ASSERT_TRUE(ads->HasInterstitial());
    Sdk::Script().ads.fillRate = 0;
    ads->ForceToShowInterstitial(nullptr);
    world->RunFor(3);
    auto loads = TimesOf("sdk.ads", "LoadInterstitial");
    ASSERT_GE(loads.size(), 6u);
    const double expected[] = {1, 2, 5};
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(loads[i + 1] - loads[i], expected[i], 0.05) << "retry " << i;
    // Load 4 is the reload after the show and fails again. Its retry comes after 1 s, so the
    // delays have begun anew instead of going on from 5.
    EXPECT_NEAR(loads[5] - loads[4], 1, 0.05) << "after a success";
}

TEST_F(AdsTest, DestroyedUnitsStopTheirPendingRetries) {
    Sdk::Script().ads.fillRate = 0;
    Sdk::Script().ads.latency = 0;
    Start(2.0);
    ads->DestroyAds();
    const auto interstitialLoads = Journal::Count("sdk.ads", "LoadInterstitial");
    const auto rewardedLoads = Journal::Count("sdk.ads", "LoadRewarded");
    // With no loads at all the comparisons below would hold without proving anything.
    ASSERT_GT(interstitialLoads, 0);
    ASSERT_GT(rewardedLoads, 0);
    // Far longer than the 1, 2 and 5 s retry gaps, so a retry that was still pending would raise
    // the counts.
    world->RunFor(70);
    EXPECT_EQ(Journal::Count("sdk.ads", "LoadInterstitial"), interstitialLoads);
    EXPECT_EQ(Journal::Count("sdk.ads", "LoadRewarded"), rewardedLoads);
}

TEST_F(AdsTest, AvailabilityIsRaisedOnlyWhenItChanges) {
    Build();
    std::vector<bool> seen;
    ads->OnInterstitialAvailabilityChanged.Add([&](bool v) { seen.push_back(v); });
    Start();
    // Reports the unit as loaded once more although it already is, which must not add a second
    // true. Showing the ad then gives false, and its reload gives true.
    Sdk::Ads().interstitial.OnLoaded.Invoke("inter", {});
    EXPECT_EQ(seen, (std::vector<bool>{true}));
    ads->ForceToShowInterstitial(nullptr);
    world->RunFor(3);
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true}));
}

TEST_F(AdsTest, TheAdapterStartsTheSdkThenLoadsTheUnitsInOrder) {
    struct Case {
        bool banner;
        double rewardedAfter;
    };
    // The banner takes a place of its own in the sequence: interstitial at 0, banner at 0.25 and
    // rewarded at 1.25 s. Without a banner its quarter second falls away and the rewarded unit
    // loads at 1.0.
    for (auto c : {Case{true, 1.25}, Case{false, 1.0}}) {
        Restart();
        Sdk::Script().ads.consentDialog = AdMediation::ConsentDialogState::Applies;
        settings->summitSdkAdUnits.BannerAdUnit =
            c.banner ? ZorvPlatformSpecificString("ib", "banner") : ZorvPlatformSpecificString();
        Build();
        EXPECT_FALSE(ads->ShouldShowConsent());
        Start(3);
        EXPECT_TRUE(ads->ShouldShowConsent());
        std::vector<std::string> first;
        for (auto& e : Journal::From("sdk.ads"))
            if (first.size() < 5)
                first.push_back(e.name);
        EXPECT_EQ(first, (std::vector<std::string>{"SetHasUserConsent", "SetSdkKey", "SetDoNotSell", "Initialize",
                                                   "OnSdkInitialized"}));
        // Measuring from the moment the SDK reports itself ready leaves out the time the SDK
        // itself takes to start.
        double started = TimesOf("sdk.ads", "OnSdkInitialized").at(0);
        EXPECT_NEAR(TimesOf("sdk.ads", "LoadInterstitial").at(0) - started, 0, 0.02);
        EXPECT_NEAR(TimesOf("sdk.ads", "LoadRewarded").at(0) - started, c.rewardedAfter, 0.05);
        auto banners = TimesOf("sdk.ads", "CreateBanner");
        ASSERT_EQ(banners.size(), c.banner ? 1u : 0u);
        if (c.banner) {
            EXPECT_NEAR(banners[0] - started, 0.25, 0.05);
        }
    }
}

TEST_F(AdsTest, PaidImpressionsCarryExtrasOnlyForRewardedAds) {
    Build();
    analytics->Init(true, true);
    Start();
    ads->ShowRewarded("VIP_x", nullptr, {{"vip", std::string("x")}});
    world->RunFor(3);
    ads->ForceToShowInterstitial(nullptr);
    world->RunFor(3);
    std::vector<json> rewarded, others;
    // Whatever is not rewarded goes into the second list, so impressions of a banner are checked
    // for stray extras as well as those of the interstitial.
    for (auto& p : Impressions())
        (p["ad_type"] == "REWARDED" ? rewarded : others).push_back(p);
    ASSERT_EQ(rewarded.size(), 1u);
    EXPECT_EQ(rewarded[0]["vip"], "x");
    EXPECT_EQ(rewarded[0]["placement"], "VIP_x");
    ASSERT_FALSE(others.empty());
    for (auto& p : others)
        EXPECT_FALSE(p.contains("vip")) << p.dump();
}

TEST_F(AdsTest, ABannerWishBeforeTheStartIsAppliedWhenTheBannerIsCreated) {
    struct Case {
        bool autoShow;
        bool wishShown;
    };
    // The setting and the wish are opposite in both cases, so the result shows that the wish wins
    // over the automatic display.
    for (auto c : {Case{true, false}, Case{false, true}}) {
        Restart();
        settings->summitAutoShowBanner = c.autoShow;
        Build();
        if (c.wishShown)
            ads->ShowBanner();
        else
            ads->HideBanner();
        Start();
        EXPECT_EQ(ads->IsBannerShowing(), c.wishShown);
        EXPECT_EQ(Journal::Count("sdk.ads", "ShowBanner"), c.wishShown ? 1 : 0);
    }
}

TEST_F(AdsTest, WithoutABannerIdTheBannerCallsSaySoOnceTheSdkStarted) {
    settings->summitSdkAdUnits.BannerAdUnit = ZorvPlatformSpecificString();
    Build();
    ads->ShowBanner();
    EXPECT_TRUE(world->log.Contains("Banner will show after SummitSdkHandler  init")) << "before the start";
    Start();
    // Drops the message from before the start, so the counts below cover only the two calls that
    // follow, one message for each.
    world->log.Clear();
    ads->ShowBanner();
    ads->HideBanner();
    EXPECT_EQ(world->log.Count("No registered banner ad unit."), 2);
    EXPECT_FALSE(world->log.Contains("after SummitSdkHandler"));
    EXPECT_FALSE(ads->IsBannerShowing());
    EXPECT_EQ(Journal::Count("sdk.ads", "ShowBanner"), 0);
}

TEST_F(AdsTest, BannerStateFollowsItsLoadedAndFailedEvents) {
    Build();
    std::vector<float> loaded;
    int failed = 0;
    ads->OnBannerLoaded.Add([&](float h) { loaded.push_back(h); });
    ads->OnBannerFailed.Add([&] { ++failed; });
    Start();
    // A banner is 50 density-independent pixels high, and one such pixel is dpi / 160 real ones:
    // at 320 dpi the height is 100.
    const float height = 50.f * Screen::dpi / 160.f;
    EXPECT_TRUE(ads->IsBannerLoaded());
    EXPECT_FLOAT_EQ(ads->BannerHeight(), height);
    EXPECT_EQ(loaded, (std::vector<float>{height}));
    // A failure after a successful load must take the loaded state back as well as raise the
    // event.
    Sdk::Ads().banner.OnLoadFailed.Invoke("banner", {204, "No fill"});
    EXPECT_FALSE(ads->IsBannerLoaded());
    EXPECT_EQ(failed, 1);
}

TEST_F(AdsTest, SecondsSinceTheLastAdSaturate) {
    auto now = std::chrono::system_clock::time_point(std::chrono::seconds(1'700'000'000));
    // The clock reads the local variable by reference, so changing it moves the time without
    // running frames.
    Time::SetClock([&] { return now; });
    Start();
    EXPECT_EQ(ads->GetSecondsSinceLastAd(), INT_MAX);
    ads->ShowRewarded("SKIP", nullptr, {});
    now += std::chrono::milliseconds(5900);
    // 5.9 s are cut to 5, not rounded. No frame has run since the request, so the count starts
    // when the video is asked for.
    EXPECT_EQ(ads->GetSecondsSinceLastAd(), 5);
    now += std::chrono::hours(24 * 365 * 100);
    // A hundred years are 3,153,600,000 s, more than an int can hold, so the result stops at
    // INT_MAX, the same value as when no ad has been shown.
    EXPECT_EQ(ads->GetSecondsSinceLastAd(), INT_MAX);
}

} // namespace

/*
 * Runs the whole start-up sequence under scripted remote answers and checks what it reports,
 * stores and leaves behind. A failed or slow remote fetch must not stop it, while a newer remote
 * version halts it under the update popup before ads and the game scene. Further tests cover the
 * handover to the game scene, the load watchdog, A/B test records and the static facade before and
 * after wiring. Tests that loop build a new world and call SetUp again for each pass.
 */
#include "framework/ads/AdService.h"
#include "framework/common/ZorvFrameworkData.h"
#include "framework/common/ZorvPopupHandler.h"
#include "framework/core/UpdatePopup.h"
#include "framework/ui/ProgressBar.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/framework/core/StartupFixture.h"

using namespace platform;
using namespace startup_test;

namespace {

TEST_F(StartupTest, StepsProgressAndReportsForEachRemoteOutcome) {
    struct Case {
        Remote mode;
        std::vector<int> remoteStatuses;
        std::string crash;
    };
    for (auto c : {Case{Remote::Immediate, {0, 1}, ""},
                   Case{Remote::Late, {0, 2}, "Platform Remote Timeout or Exception. the operation timed out"},
                   Case{Remote::Never, {0, 2}, "Platform Remote Timeout or Exception. the operation timed out"},
                   Case{Remote::Throwing, {0, 2}, "Platform Remote Timeout or Exception. boom"}}) {
        world = std::make_unique<testing_support::TestWorld>();
        progress.clear();
        // SetUp resets the mode to Immediate, so the row's mode has to be set after it.
        SetUp();
        ScriptedRemoteConfig::mode = c.mode;
        Start();
        ASSERT_TRUE(world->RunUntil([&] { return GameSceneLoaded(); }, 30)) << static_cast<int>(c.mode);
        // The same seven steps are expected for all four remote outcomes: a failed fetch changes
        // the reported status, not the course of start-up.
        EXPECT_EQ(progress, (std::vector<float>{0.3f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f}));
        EXPECT_EQ(StatusesOf("platform_app_init"), (std::vector<int>{0, 1}));
        EXPECT_EQ(StatusesOf("platform_remote_init"), c.remoteStatuses);
        EXPECT_EQ(StatusesOf("ads_service_install"), (std::vector<int>{0, 1}));
        EXPECT_EQ(StatusesOf("analytics_init"), (std::vector<int>{0, 1}));
        // Rating and notification report just their beginning here, with no completion status,
        // unlike the steps around them.
        EXPECT_EQ(StatusesOf("rating_service_init"), (std::vector<int>{0}));
        EXPECT_EQ(StatusesOf("notification_service_init"), (std::vector<int>{0}));
        EXPECT_EQ(StatusesOf("ads_service_init"), (std::vector<int>{0, 1}));
        // An empty crash text in the row means that no crash may be recorded at all.
        EXPECT_EQ(RecordingAnalytics::crashes,
                  c.crash.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.crash});
        EXPECT_TRUE(ZorvFramework::frameworkHandler->IsInitialized);
        EXPECT_EQ(ZorvFrameworkData::SessionCount(), 1);
        EXPECT_FALSE(ZorvFrameworkData::IsNewUser());
    }
}

TEST_F(StartupTest, ARemoteFetchPastItsLimitStillAppliesItsValues) {
    ScriptedRemoteConfig::mode = Remote::Late;
    ScriptedRemoteConfig::values["latestAppVersion"] = "9.9.9";
    Start();
    ASSERT_TRUE(world->RunUntil([&] { return GameSceneLoaded(); }, 30));
    EXPECT_EQ(StatusesOf("platform_remote_init"), (std::vector<int>{0, 2}));
    // Giving up on the wait does not cancel the fetch. These seconds carry the clock past the
    // scripted 12 s delay, so the late values arrive while the game is already running.
    world->RunFor(5);
    EXPECT_EQ(ZorvFramework::Settings()->latestAppVersion, "9.9.9");
    EXPECT_TRUE(ZorvFramework::frameworkHandler->RemoteService->isFetched);
    EXPECT_TRUE(ZorvFramework::frameworkHandler->IsInitialized) << "the version check has passed by then";
}

TEST_F(StartupTest, ForcedUpdateHaltsUnderThePopup) {
    ScriptedRemoteConfig::values["latestAppVersion"] = "9.9.9";
    Start();
    // Far longer than a normal start needs, which shows that start-up is really halted and not
    // just slow.
    world->RunFor(30);
    auto* handler = ZorvFramework::frameworkHandler.Get();
    EXPECT_FALSE(handler->IsInitialized);
    EXPECT_FALSE(handler->AdsService);
    EXPECT_FALSE(GameSceneLoaded());
    EXPECT_EQ(StatusesOf("update_popup"), (std::vector<int>{0}));
    ASSERT_EQ(handler->PopupHandler->activePopups.size(), 1u);
    EXPECT_TRUE(dynamic_cast<UpdatePopup*>(handler->PopupHandler->activePopups[0].Get()));
    // The halt comes before the session is counted, so an outdated client leaves the count at 0.
    EXPECT_EQ(ZorvFrameworkData::SessionCount(), 0);
    auto bar = GameObject::FindObjectOfType<UI::ProgressBar>();
    EXPECT_FLOAT_EQ(bar->_currentFillAmount, 0.35f);
    EXPECT_FLOAT_EQ(bar->filler->fillAmount(), 0.35f);
    // The facade is not wired: a rewarded request answers false, and no ad has run.
    bool answer = true;
    ZorvFramework::ShowRewardedVideo("x", [&](bool ok) { answer = ok; });
    EXPECT_FALSE(answer);
    EXPECT_EQ(ZorvFramework::GetSecondsSinceLastAd(), 2147483647);
}

// The forced update depends on the name of the start scene as well as on the version: the same
// 9.9.9 halts the main scene but not this one.
TEST_F(StartupTest, TheSameRemoteVersionInAnotherStartSceneStartsNormally) {
    ScriptedRemoteConfig::values["latestAppVersion"] = "9.9.9";
    Start("OtherStartScene");
    EXPECT_TRUE(world->RunUntil([&] { return GameSceneLoaded(); }, 30));
    EXPECT_TRUE(ZorvFramework::frameworkHandler->IsInitialized);
}

TEST_F(StartupTest, LoadingScreenFadesAndUnloadsTheStartSceneWhileTheHandlerLives) {
    Start();
    ASSERT_TRUE(world->RunUntil([&] { return GameSceneLoaded(); }, 30));
    auto group = GameObject::FindObjectOfType<CanvasGroup>();
    ASSERT_TRUE(group);
    double fadeStart = Time::time;
    ASSERT_TRUE(world->RunUntil([] { return SceneManager::GetSceneByName("ZorvMainScene") == nullptr; }, 5));
    // The expected time is 0.5 + 10/60, about 0.67 s, measured from when the game scene is first
    // seen. The tolerance admits roughly 0.57 to 0.77 s.
    EXPECT_NEAR(Time::time - fadeStart, 0.5 + 10.0 / 60, 0.1);
    EXPECT_TRUE(ZorvFramework::frameworkHandler);
    // The handler lives in the persistent scene, which is why unloading the start scene does not
    // take it along.
    EXPECT_EQ(ZorvFramework::frameworkHandler->gameObject()->scene(), SceneManager::DontDestroyOnLoadScene());

    world->log.Clear();
    // Loading the start scene a second time brings another handler with it. The duplicate must be
    // gone within three frames, leaving one.
    SceneManager::LoadScene("ZorvMainScene", LoadSceneMode::Additive);
    world->RunFrames(3);
    EXPECT_EQ(GameObject::FindObjectsOfType<ZorvFrameworkHandler>(true).size(), 1u);
    EXPECT_FALSE(world->log.Contains("Scene does not have a ZorvFramework."));
}

TEST_F(StartupTest, LoadWatchdogAtTenSeconds) {
    // The two delays lie on either side of the ten-second limit: 9 s gives no warning, 11 s
    // exactly one. Running 25 s covers start-up plus the longer delay.
    for (double delay : {9.0, 11.0}) {
        world = std::make_unique<testing_support::TestWorld>();
        SetUp();
        GameLoadCaller::delay = delay;
        Start();
        world->RunFor(25);
        EXPECT_EQ(world->log.Count("YOU NEED TO CALL ZorvFramework.GameLoadCompleted()"), delay > 10 ? 1 : 0) << delay;
    }
}

TEST_F(StartupTest, AbTestBookkeeping) {
    // Compared with the remote list, k1 is unchanged and gives no call, k2 moves from b to c and
    // gives a start for c and a finish for b, and k3 is new and gives just a start. The starts
    // come first, then the property, then the finish.
    PlayerPrefs::SetString("abTestDetailsSaveKey", R"([{"Key":"k1","Value":"a"},{"Key":"k2","Value":"b"}])");
    ScriptedRemoteConfig::abList = {{"k1", "a"}, {"k2", "c"}, {"k3", "d"}};
    Start();
    world->RunFrames(5);
    EXPECT_EQ(RecordingAnalytics::calls,
              (std::vector<std::string>{"start k2=c", "start k3=d", "property HasABTest=1", "finish k2=b"}));
    // Parsed before comparing, so spacing and key order in the stored text do not matter.
    EXPECT_EQ(nlohmann::json::parse(PlayerPrefs::GetString("abTestDetailsSaveKey")),
              nlohmann::json::parse(R"([{"Key":"k1","Value":"a"},{"Key":"k2","Value":"c"},{"Key":"k3","Value":"d"}])"));
}

TEST_F(StartupTest, UnreadableStoredAbListIsReplacedAndStartUpGoesOn) {
    // Text that does not parse must be logged and then overwritten by the fetched list, not end
    // start-up.
    PlayerPrefs::SetString("abTestDetailsSaveKey", "{not a list");
    ScriptedRemoteConfig::abList = {{"k1", "a"}};
    Start();
    EXPECT_TRUE(world->RunUntil([&] { return GameSceneLoaded(); }, 30));
    EXPECT_TRUE(world->log.Contains("Stored A/B test list cannot be read"));
    EXPECT_EQ(nlohmann::json::parse(PlayerPrefs::GetString("abTestDetailsSaveKey")),
              nlohmann::json::parse(R"([{"Key":"k1","Value":"a"}])"));
}

TEST_F(StartupTest, FacadeTesterSkipsAndBannerRelays) {
    // Before Start there is no handler, so the facade answers false by itself. The true start
    // value shows that the callback ran.
    bool before = true;
    ZorvFramework::ShowInterstitial("x", [&](bool ok) { before = ok; });
    EXPECT_FALSE(before);
    EXPECT_FALSE(ZorvFramework::ReadyToShowRating(true));

    Start();
    ASSERT_TRUE(world->RunUntil([&] { return GameSceneLoaded(); }, 30));
    // A skipped rewarded video still answers true, so the tester receives the reward without an
    // ad. The answer comes within the call.
    ZorvFramework::IsRewardedSkipped = true;
    bool rewarded = false;
    ZorvFramework::ShowRewardedVideo("MULTIPLIER", [&](bool ok) { rewarded = ok; });
    EXPECT_TRUE(rewarded);
    EXPECT_TRUE(world->log.Contains("Tester skipped rewarded video."));
    ZorvFramework::IsInterstitialSkipped = true;
    ZorvFramework::ShowInterstitial("1-0 interstitial");
    EXPECT_TRUE(world->log.Contains("Tester skipped interstitial video."));

    auto& ads = *ZorvFramework::frameworkHandler->AdsService;
    std::vector<std::string> order;
    ZorvFramework::OnBannerFailed.Add([&] { order.push_back("failed"); });
    ads.OnBannerLoaded(150);
    EXPECT_TRUE(ZorvFramework::IsBannerLoaded);
    EXPECT_EQ(ZorvFramework::BannerHeight, 150);
    // Hiding raises the failed event, so listeners treat the banner as gone, but the loaded flag
    // stays set. The flag is cleared when the ad service itself reports a failure, as the last two
    // lines check.
    ZorvFramework::HideBanner();
    EXPECT_EQ(order, (std::vector<std::string>{"failed"}));
    EXPECT_TRUE(ZorvFramework::IsBannerLoaded);
    ads.OnBannerFailed();
    EXPECT_FALSE(ZorvFramework::IsBannerLoaded);
}

} // namespace

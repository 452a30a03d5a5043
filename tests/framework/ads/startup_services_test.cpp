/*
 * Runs the real start-up over simulated SDKs and checks the traces it leaves behind. The test
 * loads only the first scene; start-up goes on to the game scene, where a driver component plays a
 * short scripted session and collects the answers to its ad requests. Once all three answers are
 * in, the journal of each back-end is read for the order of start-up steps, the level reports and
 * the ad events. The scripted remote values and both scene builders have to be in place before the
 * first scene is loaded.
 */
#include <string>
#include <utility>
#include <vector>

#include "content/scenes/StartScene.h"
#include "framework/core/ZorvFramework.h"
#include "framework/core/ZorvFrameworkHandler.h"
#include "framework/settings/ZorvFrameworkSettings.h"
#include "platform/engine/SceneManager.h"
#include "platform/sdk/Sdk.h"
#include "platform/tasks/TaskScheduler.h"
#include "tests/support/TestWorld.h"

using namespace platform;
using nlohmann::json;

namespace {

// Plays the part of the game: one stage of level 5, a refused and a shown interstitial, and a rewarded video.
class GameDriver : public Behaviour {
public:
    // Static because the scene builder creates the driver and the test holds no pointer to it. The
    // list outlives a test, so SetUp clears it.
    static inline std::vector<std::string> answers;

    // Start cannot wait, so the session is left running as a task that goes on over later frames.
    void Start() override { Play().Forget(); }

    Task<> Play() {
        // Each wait is made before it is awaited: g++ 12 may destroy a temporary made inside a co_await twice.
        auto initialized = WaitUntilAsync([] { return ZorvFramework::frameworkHandler->IsInitialized; });
        co_await initialized;
        ZorvFramework::GameLoadCompleted();
        ZorvFramework::OnGameStarted(5, "lvl_5_0", StartType::First, {{"LevelStatus", std::string("New")}});
        // This pause is the length of the level and comes back as the reported duration of about 2
        // s.
        co_await Delay(2);
        ZorvFramework::OnGamePlayed(5, "lvl_5_0", EndType::Success, {});
        // Asked for early in the session, so it is refused and the answer is false.
        ZorvFramework::ShowInterstitial("5-0 interstitial", Answer("early interstitial"));
        auto rewardedLoaded = WaitUntilAsync([] { return ZorvFramework::HasRewardedVideo(); });
        co_await rewardedLoaded;
        // The answer is not awaited. The session goes straight on to the next wait, and the video
        // plays meanwhile.
        ZorvFramework::ShowRewardedVideo("MULTIPLIER", Answer("rewarded"), {{"multiplier", 3}});
        // A loaded ad is not enough, because the pacing rules could still refuse it. Waiting until
        // 20 s have passed in the run lets the request succeed, as the third answer expects.
        auto interstitialLoaded =
            WaitUntilAsync([] { return Time::unscaledTime > 20 && ZorvFramework::HasInterstitial(); });
        co_await interstitialLoaded;
        ZorvFramework::ShowInterstitial("5-1 interstitial", Answer("interstitial"));
    }

private:
    static std::function<void(bool)> Answer(std::string what) {
        return [what](bool v) { answers.push_back(what + ":" + (v ? "true" : "false")); };
    }
};

class StartupServicesTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        GameDriver::answers.clear();
        Sdk::Script().remoteConfig.values = {{"levelOrder", "2,1"}, {"ColorABTestKey", "B"}};
        content::RegisterStartScene();
        SceneManager::RegisterBuilder("GameScene",
                                      [](Scene&) { GameObject::Create("Game")->AddComponent<GameDriver>(); });
        SceneManager::LoadScene("ZorvMainScene");
        // Ends as soon as the third answer arrives, or after 40 s if one never does. The 3 s that
        // follow let events caused by the last ad still reach the journal.
        world->RunUntil([] { return GameDriver::answers.size() == 3; }, 40);
        world->RunFor(3);
    }

    // Collects only the parameters of the events with this name, in journal order, so a comparison
    // with a list checks their number and order as well as their content.
    static std::vector<json> Social(const std::string& event) {
        std::vector<json> out;
        for (auto& e : Journal::From("sdk.social"))
            if (e.name == "LogAppEvent" && e.data["name"] == event)
                out.push_back(e.data["parameters"]);
        return out;
    }
    static std::vector<std::string> Names(const std::string& source) {
        std::vector<std::string> out;
        for (auto& e : Journal::From(source))
            out.push_back(e.name);
        return out;
    }
};

TEST_F(StartupServicesTest, StartUpDrivesTheRealServicesOverTheSimulatedSdks) {
    EXPECT_EQ(GameDriver::answers,
              (std::vector<std::string>{"early interstitial:false", "rewarded:true", "interstitial:true"}));

    // Remote values fetched, activated once and written; the A/B test reported.
    EXPECT_EQ(Journal::Count("sdk.remoteConfig", "Activate"), 1);
    EXPECT_EQ(ZorvFramework::Settings()->levelOrder, "2,1");
    EXPECT_EQ(Social("ABTestStart"), (std::vector<json>{{{"key", "ColorABTestKey"}, {"value", "B"}}}));

    // Every start-up step reached the social back-end, queued before its start and flushed in order.
    std::vector<std::pair<std::string, int>> steps;
    for (auto& p : Social("log_progress"))
        steps.emplace_back(p["progressName"], p["status"]);
    // For a name with two entries, 0 comes before 1, and other steps may lie between them:
    // platform_remote_init gets its 1 only after fetch, activate and set are through. The
    // ads_service_init pair encloses the rating and notification steps in the same way.
    const std::vector<std::pair<std::string, int>> expected{{"platform_app_init", 0},
                                                            {"platform_app_init", 1},
                                                            {"platform_remote_init", 0},
                                                            {"platform_config_fetch", 0},
                                                            {"platform_config_fetch", 1},
                                                            {"platform_config_activate", 0},
                                                            {"platform_config_activate", 1},
                                                            {"platform_config_set", 0},
                                                            {"platform_config_set", 1},
                                                            {"platform_remote_init", 1},
                                                            {"ads_service_install", 0},
                                                            {"ads_service_install", 1},
                                                            {"analytics_init", 0},
                                                            {"analytics_init", 1},
                                                            {"ads_service_init", 0},
                                                            {"rating_service_init", 0},
                                                            {"notification_service_init", 0},
                                                            {"ads_service_init", 1}};
    EXPECT_EQ(steps, expected);

    // The level reports with the game's own parameters, and the reach milestone with its token.
    EXPECT_EQ(Social("custom_level_start"),
              (std::vector<json>{{{"index", 5}, {"id", "lvl_5_0"}, {"status", "First"}, {"LevelStatus", "New"}}}));
    ASSERT_EQ(Social("custom_level_end").size(), 1u);
    EXPECT_NEAR(Social("custom_level_end")[0]["duration"].get<double>(), 2.0, 0.05);
    EXPECT_EQ(Social("reach_level_5").size(), 1u);
    bool token = false;
    for (auto& e : Journal::From("sdk.attribution"))
        token |= e.name == "TrackEvent" && e.data["token"] == "android-reach5";
    EXPECT_TRUE(token);

    // The mediation SDK started with consent, then the units loaded and the banner showed by the settings.
    auto ads = Names("sdk.ads");
    std::vector<std::string> calls;
    // Drops the other SDK calls and folds neighbouring repeats into one, so two LoadInterstitial
    // entries in a row count once and the comparison is about order alone.
    for (auto& n : ads)
        if (n == "SetHasUserConsent" || n == "SetSdkKey" || n == "Initialize" || n == "OnSdkInitialized" ||
            n == "LoadInterstitial" || n == "CreateBanner" || n == "ShowBanner" || n == "LoadRewarded")
            if (calls.empty() || calls.back() != n)
                calls.push_back(n);
    // Only the first eight entries belong to start-up; reloads and later shows add more behind
    // them.
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 8),
              (std::vector<std::string>{"SetHasUserConsent", "SetSdkKey", "Initialize", "OnSdkInitialized",
                                        "LoadInterstitial", "CreateBanner", "ShowBanner", "LoadRewarded"}));
    EXPECT_TRUE(ZorvFramework::IsBannerLoaded);

    // Ad requests and outcomes, and the revenue of the rewarded video with the game's extras.
    EXPECT_EQ(Names("ads"), (std::vector<std::string>{"InterstitialRefused", "RewardedShown", "RewardedCompleted",
                                                      "InterstitialShown", "InterstitialCompleted"}));
    bool rewardedRevenue = false;
    // All three values must be in the same event. The multiplier has to arrive as the number 3,
    // not as text.
    for (auto& p : Social("custom_ad_impression"))
        rewardedRevenue |= p["ad_type"] == "REWARDED" && p["multiplier"] == 3 && p["placement"] == "MULTIPLIER";
    EXPECT_TRUE(rewardedRevenue);
    EXPECT_EQ(Social("rewarded_trigger"), (std::vector<json>{{{"placement", "MULTIPLIER"}}}));
}

} // namespace

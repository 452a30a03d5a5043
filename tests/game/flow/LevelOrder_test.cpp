/*
 * Plays short lists of levels to check which level comes next and what is put between two levels:
 * the offer of a special level, an interstitial, or the screen that waits for a connection. The
 * tests write settings and saved counters first and then start the game, because the lists are
 * read at start. After that they finish levels through the GameWorld helper and look at the
 * manager, the panels and the fake ad service, which records the requests made to it.
 */
#include <gtest/gtest.h>

#include "game/services/PrefManager.h"
#include "game/ui/WinPanelScript.h"
#include "platform/engine/Application.h"
#include "platform/render/Camera.h"
#include "platform/tween/RenderTweens.h"
#include "platform/tween/TransformTweens.h"
#include "tests/game/support/GameWorld.h"

using game_testing::GameWorld;
using game_testing::LevelEntry;
using KUVO::PrefManager;

namespace {

class LevelOrder : public testing_support::WorldTest {
protected:
    GameWorld game{*world};

    // Names the level actually being played, a special one included, and not merely the current
    // entry of the order.
    static std::string Running() { return GameWorld::Manager().RunningLevel()->sceneInfo; }
    static bool OfferShown() { return GameWorld::Shown(GameWorld::Ui().SpecialLevelOrderPanel); }
    // The button is looked up by name below the offer panel, so the offer has to be open for the
    // tap to mean anything.
    void Press(const char* button) {
        game.Tap(GameWorld::Ui().SpecialLevelOrderPanel->transform()->Find(button)->gameObject());
    }
    // Plays the running level and claims its coins.
    void Win() {
        // Claiming depends on the finished level. Afterwards either the next level is running or
        // an offer stands in front of it.
        game.FinishLevel();
        game.ClaimAndContinue();
    }
};

TEST_F(LevelOrder, TheOrderWrapsWhileTheLevelNumberKeepsCounting) {
    std::vector<LevelEntry> levels;
    for (int i = 0; i < 20; ++i)
        levels.push_back({"Level " + std::to_string(i)});
    PrefManager::gameLevel(21);
    // An index of 20 is one past the end of 20 levels. Start must wrap it to 0 and save that,
    // while the level number 21 stays as the player sees it.
    PrefManager::sceneLevel(20);
    game.Start(levels);
    EXPECT_EQ(Running(), "Level 0");
    EXPECT_EQ(PrefManager::sceneLevel(), 0);
    EXPECT_EQ(PrefManager::gameLevel(), 21);
    EXPECT_EQ(GameWorld::Ui()._ingame.levelText->text, "LV 21");
    Win();
    EXPECT_EQ(Running(), "Level 1");
    EXPECT_EQ(PrefManager::gameLevel(), 22);
}

// A level that moves and zooms the game camera, leaving a tween running: the next level still starts with the
// camera as the scene authored it, which every level's own content assumes.
TEST_F(LevelOrder, EveryLevelStartsWithTheAuthoredGameCamera) {
    game.Start({{"A"}, {"B"}});
    auto* camera = GameWorld::Manager().MainSceneCam.Get();
    // Copied before the camera is disturbed, as the expected values for the next level.
    const auto position = camera->transform()->localPosition();
    const auto rotation = camera->transform()->localRotation();
    const float fov = camera->fieldOfView;
    camera->fieldOfView = 30;
    camera->transform()->SetLocalPosition({5, 5, 5});
    camera->transform()->SetLocalEulerAngles({40, 90, 0});
    // Both tweens last 60 seconds, far longer than the test, so they are still active when the
    // level changes. Resetting the camera without stopping them would let it drift again during
    // the ten frames below.
    platform::DOFieldOfView(camera, 20, 60);
    platform::DOLocalMove(camera->transform(), {9, 9, 9}, 60);
    Win();
    ASSERT_EQ(Running(), "B");
    world->RunFrames(10);
    EXPECT_EQ(camera->fieldOfView, fov);
    EXPECT_EQ(camera->transform()->localPosition(), position);
    EXPECT_EQ(camera->transform()->localRotation(), rotation);
}

TEST_F(LevelOrder, VipPositionsOfferBeforeTheirLevelsAcceptedOrRefused) {
    // A position is the zero-based index of the level whose win brings the offer: 1 means after B
    // and before level 3, 3 means after D and before level 5. The repeated 1 is dropped.
    game.settings->vipLevelWhichLevel = "1,3,1";
    game.ads->interstitialShown = true;
    game.Start({{"A"}, {"B"}, {"C"}, {"D"}, {"E"}}, {{"Vip One"}, {"Vip Two"}});
    EXPECT_EQ(GameWorld::Manager().SpecialLevelOrdersListIndexes, (std::vector<int>{1, 3}));

    Win();
    EXPECT_FALSE(OfferShown());
    EXPECT_EQ(Running(), "B");
    // Clears whatever the end of level 1 asked for, so that the check below speaks of level 2
    // alone.
    game.ads->interstitials.clear();
    Win();
    // Before level 3: no level-end interstitial after level 2, then the offer.
    ASSERT_TRUE(OfferShown());
    EXPECT_EQ(GameWorld::Ui().SpecialLevelInfoText->text, "Vip One");
    EXPECT_TRUE(game.ads->interstitials.empty());
    Press("RejectButton");
    // The interstitial held back at the level's end is asked for once the offer is refused, under
    // the number of the level about to start.
    EXPECT_EQ(game.ads->interstitials, (std::vector<std::string>{"3-1 interstitial"}));
    EXPECT_FALSE(OfferShown());
    EXPECT_EQ(Running(), "C");
    // Refusing uses the offer up as well, which is why the next one is "Vip Two".
    EXPECT_EQ(PrefManager::SpecialSceneLevel(), 1);

    Win();
    EXPECT_FALSE(OfferShown());
    Win();
    ASSERT_TRUE(OfferShown()) << "before level 5";
    EXPECT_EQ(GameWorld::Ui().SpecialLevelInfoText->text, "Vip Two");
    game.ads->rewarded = game_testing::FakeAdService::Rewarded::Fail;
    Press("AcceptButton");
    EXPECT_TRUE(OfferShown()) << "a failed video leaves the offer";
    game.ads->rewarded = game_testing::FakeAdService::Rewarded::Succeed;
    Press("AcceptButton");
    EXPECT_FALSE(OfferShown());
    EXPECT_EQ(game.ads->rewardedPlacements.back(), "VIP_Vip Two");
    EXPECT_TRUE(GameWorld::Manager().isOnSpecialLevel);
    EXPECT_EQ(Running(), "Vip Two");
    EXPECT_EQ(GameWorld::Ui()._ingame.levelText->text, "Special Level");
    // A special level does not advance the level number. It is reported as 5.1, and after its win
    // level 5, "E", is still to be played.
    EXPECT_EQ(PrefManager::GetCurrentLevelForAnalytics(), "5.1");

    Win();
    EXPECT_FALSE(GameWorld::Manager().isOnSpecialLevel);
    EXPECT_EQ(Running(), "E");
    EXPECT_EQ(PrefManager::gameLevel(), 5);
    EXPECT_EQ(PrefManager::SpecialSceneLevel(), 2);
}

TEST_F(LevelOrder, APassedVipPositionIsSkippedInsteadOfBlockingLaterOffers) {
    game.settings->vipLevelWhichLevel = "1,4";
    PrefManager::gameLevel(5);
    // The player is already at index 4, beyond the first position 1. Winning here matches position
    // 4, and the counter must move from 0 to 1 to reach it; waiting for position 1 would block
    // every later offer.
    PrefManager::sceneLevel(4);
    game.Start({{"A"}, {"B"}, {"C"}, {"D"}, {"E"}, {"F"}}, {{"Vip One"}, {"Vip Two"}});
    Win();
    ASSERT_TRUE(OfferShown());
    EXPECT_EQ(PrefManager::SpecialSceneLevel(), 1);
    EXPECT_EQ(GameWorld::Ui().SpecialLevelInfoText->text, "Vip Two");
}

TEST_F(LevelOrder, StagesWaitBehindTheConnectionScreenWhileOffline) {
    platform::Application::internetReachability = platform::NetworkReachability::NotReachable;
    game.Start({{"A", 2}});
    auto& ui = GameWorld::Ui();
    game.Tap(ui._ingame.TaptoStartButton);
    // The tap has been made, yet no stage may begin however long the device stays offline.
    world->RunFor(3);
    EXPECT_EQ(GameWorld::Level().stageStarts, 0);
    EXPECT_TRUE(GameWorld::Shown(ui.ConnectionUI));
    platform::Application::internetReachability = platform::NetworkReachability::ReachableViaLocalAreaNetwork;
    // The waiting stage starts by itself when the connection is back, without another tap.
    world->RunFor(0.5);
    EXPECT_EQ(GameWorld::Level().stageStarts, 1);
    EXPECT_FALSE(GameWorld::Shown(ui.ConnectionUI));

    game.settings->canPlayWithNoInternet = true;
    platform::Application::internetReachability = platform::NetworkReachability::NotReachable;
    game.CompleteStage();
    EXPECT_EQ(GameWorld::Level().stageStarts, 2) << "allowed offline: nothing waits";
}

// One row of the table: what might follow the first level, and whether the level-end interstitial
// is expected.
struct EndCase {
    const char* name;
    bool rating;
    const char* giftLevels;
    const char* vipPositions;
    bool adsEndOfLevels;
    bool interstitial;
};

// Lets the test framework print the row's name in failure messages instead of its raw bytes.
void PrintTo(const EndCase& c, std::ostream* os) {
    *os << c.name;
}

class LevelEnd : public testing_support::WorldTest, public testing::WithParamInterface<EndCase> {};

TEST_P(LevelEnd, AsksForTheLevelEndInterstitialOnlyWhenNothingElseFollows) {
    const auto& c = GetParam();
    // Built in the test body, so that each row's settings are in place before Start reads them.
    GameWorld game(*world);
    game.ratingShown = c.rating;
    game.settings->giftWhichLevel = c.giftLevels;
    game.settings->vipLevelWhichLevel = c.vipPositions;
    game.settings->hasAdsEndOfLevels = c.adsEndOfLevels;
    game.Start({{"A"}, {"B"}}, {{"Vip"}});
    game.FinishLevel();
    world->RunFor(1.4);
    EXPECT_EQ(game.ads->interstitials.size(), c.interstitial ? 1u : 0u);
    EXPECT_TRUE(GameWorld::Shown(GameWorld::Ui().WinPanel));
}

// The first level is finished in each row. The gift list names it as 1, the special positions as
// 0. A rating prompt, a gift or an offer each suppress the ad, as does switching it off. The names
// become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Table, LevelEnd,
                         testing::Values(EndCase{"plain", false, "", "", true, true},
                                         EndCase{"rating", true, "", "", true, false},
                                         EndCase{"gift", false, "1", "", true, false},
                                         EndCase{"vip", false, "", "0", true, false},
                                         EndCase{"adsOff", false, "", "", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelOrder, RemoteListsLoseOnlyTheirBadEntries) {
    // With three levels, "x", the empty entry and 7 are dropped one by one, and 2 and 0 remain as
    // C and A.
    game.settings->levelOrder = "2,x,,7,0";
    game.settings->vipLevelOrder = "0,3";
    // Positions are checked against the order left after filtering, which has two levels. That is
    // why 2 is dropped along with 5, though it would fit the three authored levels; the order must
    // be settled first.
    game.settings->vipLevelWhichLevel = "5,1,2";
    game.settings->giftCharOrder = "1,two";
    game.Start({{"A"}, {"B"}, {"C"}}, {{"Vip"}});
    auto& manager = GameWorld::Manager();
    ASSERT_EQ(manager.order.size(), 2u);
    EXPECT_EQ(manager.order[0]->sceneInfo, "C");
    EXPECT_EQ(manager.order[1]->sceneInfo, "A");
    EXPECT_EQ(manager.SpecialLevelorder.size(), 1u);
    EXPECT_EQ(manager.SpecialLevelOrdersListIndexes, (std::vector<int>{1}));
    EXPECT_EQ(manager.remotedCharIndexListGift, (std::vector<int>{1}));
    EXPECT_EQ(world->log.Count("levelOrder: dropped"), 3);
    EXPECT_EQ(world->log.Count("vipLevelOrder: dropped"), 1);
    EXPECT_EQ(world->log.Count("vipLevelWhichLevel: dropped"), 2);
    EXPECT_EQ(world->log.Count("giftCharOrder: dropped"), 1);
    EXPECT_EQ(Running(), "C");
}

TEST_F(LevelOrder, AnOrderLeftEmptyFallsBackToTheAuthoredOne) {
    // Both entries are outside the two levels, so nothing would remain to play; the authored order
    // is used whole.
    game.settings->levelOrder = "9,-1";
    game.Start({{"A"}, {"B"}});
    ASSERT_EQ(GameWorld::Manager().order.size(), 2u);
    EXPECT_EQ(Running(), "A");
    EXPECT_EQ(GameWorld::Manager().remotedCharIndexListGift, (std::vector<int>{0, 1, 2}));
}

} // namespace

/*
 * Lets the automatic player run a small game of three test levels in a simulated world and checks
 * what it bought, accepted or refused. Play does the common part: it registers a player for the
 * test level, sets up the offers, starts the game and runs the world until the levels are done.
 * The tests then read the result from the stored preferences and from the placements the fake ad
 * service was asked for. Money or upgrades a test needs beforehand must be stored before it calls
 * Play.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "autoplay/AutoPlayer.h"
#include "game/services/PrefManager.h"
#include "game/services/UpgradePrefs.h"
#include "platform/render/Camera.h"
#include "tests/game/support/GameWorld.h"

using game_testing::FakeAdService;
using game_testing::GameWorld;
using game_testing::TestLevelController;
using KUVO::PrefManager;

namespace {

// Taps the test level's target through the camera while a stage runs.
class TestLevelPlayer : public autoplay::LevelPlayer {
public:
    // Looks up the level on each step and keeps no pointer, because the loaded level changes
    // during play. Without a level, a running stage or a camera it does nothing and waits for a
    // later step.
    void Step(autoplay::Finger& finger) override {
        auto level = KUVO_SceneManager::_instance->loadedScenePrefab;
        auto controller = level ? level->GetComponent<TestLevelController>() : nullptr;
        auto camera = platform::Camera::main();
        if (!controller || !controller->stageRunning || !camera)
            return;
        auto* target = level->transform()->Find("Target");
        finger.Tap(platform::Vector2(camera->WorldToScreenPoint(target->position())));
    }
};

class AutoPlay : public testing_support::WorldTest {
protected:
    GameWorld game{*world};

    // Three levels (the second with a tool stage), a gift after level 2 and a VIP offer before level 3.
    void Play(autoplay::PlayChoices::Policy policy,
              autoplay::PlayChoices::Upgrades upgrades = autoplay::PlayChoices::Upgrades::buy) {
        autoplay::LevelPlayers::Register(TestLevelController::PrefabName,
                                         [] { return std::make_unique<TestLevelPlayer>(); });
        // The offers are set before Start, so they are in place when the game begins.
        game.settings->isGiftAvailable = true;
        game.settings->giftWhichLevel = "2";
        game.settings->vipLevelWhichLevel = "1";
        game.Start({{"A"}, {"B", 2, SceneScriptable::RWPanelMechanics::adfirca}, {"C"}}, {{"Vip"}});
        // The player is local, so it must cover the whole RunUntil below. The world is not run
        // again after Play returns.
        autoplay::AutoPlayer player(world->input, autoplay::PlayChoices(policy, 7, upgrades));
        player.Install();
        // Level 4 as the next one means that the three levels were won. A failed ASSERT leaves
        // only this helper; the calling test goes on to its own checks.
        ASSERT_TRUE(world->RunUntil([] { return PrefManager::gameLevel() == 4; }, 300));
    }
    bool Asked(const std::string& placement) const { return Times(placement) > 0; }
    long Times(const std::string& placement) const {
        const auto& all = game.ads->rewardedPlacements;
        return std::count(all.begin(), all.end(), placement);
    }
};

TEST_F(AutoPlay, ClaimsEverythingWithoutAVideo) {
    Play(autoplay::PlayChoices::Policy::claim);
    EXPECT_TRUE(game.ads->rewardedPlacements.empty());
    // The plain rewards of A, B and C, 90 together, with nothing multiplied or spent.
    EXPECT_EQ(PrefManager::money(), 25 + 30 + 35);
    EXPECT_EQ(PrefManager::giftIndex(), 1) << "the gift was refused";
    EXPECT_EQ(PrefManager::SpecialSceneLevel(), 1) << "the VIP offer was refused";
    // At the second level only the 25 coins from the first are in hand, while the tool costs 100.
    EXPECT_EQ(platform::PlayerPrefs::GetInt("adfircalastIndex", -1), 0) << "slot 1 was not affordable";
}

TEST_F(AutoPlay, TakesEveryOfferWithAVideo) {
    Play(autoplay::PlayChoices::Policy::video);
    EXPECT_EQ(Times("MULTIPLIER"), 4) << "at every win panel: A, B, the VIP level and C";
    for (const char* placement : {"adfircalastIndex_TOOL", "GIFT0", "VIP_Vip"})
        EXPECT_TRUE(Asked(placement)) << placement;
    EXPECT_GT(PrefManager::money(), 25 + 30 + 35 + 40);
    EXPECT_EQ(PrefManager::lastOpenedCharIndex(), 1);
    EXPECT_EQ(platform::PlayerPrefs::GetInt("adfircalastIndex"), 2);
}

TEST_F(AutoPlay, GivesUpOffersWhoseVideosNeverCome) {
    // The videos are still asked for but fail, so the player has to move on without the reward.
    // The money ends at 90, as when it claims without videos.
    game.ads->rewarded = FakeAdService::Rewarded::Fail;
    Play(autoplay::PlayChoices::Policy::video);
    EXPECT_TRUE(Asked("MULTIPLIER"));
    EXPECT_TRUE(Asked("VIP_Vip"));
    EXPECT_EQ(PrefManager::money(), 25 + 30 + 35);
    EXPECT_EQ(PrefManager::SpecialSceneLevel(), 1);
}

} // namespace

namespace {

TEST_F(AutoPlay, BuysOneAffordableUpgradeOnTheStartScreenThenPlays) {
    // Enough for both upgrades: still one, on the launch's one start screen.
    PrefManager::money(130);
    Play(autoplay::PlayChoices::Policy::claim);
    EXPECT_EQ(UpgradePrefs::Upgrade1Value(), 1);
    EXPECT_EQ(UpgradePrefs::Upgrade2Value(), 0);
    // The upgrade, then the second level's tool bought with the money left.
    EXPECT_EQ(PrefManager::money(), 130 - 50 + 25 - 100 + 30 + 35);
}

TEST_F(AutoPlay, LeavesUpgradesWhenToldOrWhenTheyAreOfferedForAVideoItDoesNotTake) {
    // Enough for an upgrade at 50, so the zero below comes from the skip setting and not from a
    // lack of coins.
    PrefManager::money(400);
    Play(autoplay::PlayChoices::Policy::claim, autoplay::PlayChoices::Upgrades::skip);
    EXPECT_EQ(UpgradePrefs::Upgrade1Value() + UpgradePrefs::Upgrade2Value(), 0);
}

TEST_F(AutoPlay, TakesAnUpgradeOfferedForAVideo) {
    // With upgrade 1 already at 2, its next step is offered for a video, and watching it raises
    // the value to 3.
    UpgradePrefs::Upgrade1Value(2);
    Play(autoplay::PlayChoices::Policy::video);
    EXPECT_TRUE(Asked("UPGRADE1"));
    EXPECT_EQ(UpgradePrefs::Upgrade1Value(), 3);
}

TEST(PlayChoicesText, OffersAndUpgrades) {
    using autoplay::PlayChoices;
    // For a text that must be refused, the last two members are placeholders and are not compared.
    struct Case {
        const char* text;
        bool valid;
        PlayChoices::Policy policy;
        PlayChoices::Upgrades upgrades;
    };
    for (auto c :
         {Case{"mixed", true, PlayChoices::Policy::mixed, PlayChoices::Upgrades::buy},
          Case{"claim,upgrades=skip", true, PlayChoices::Policy::claim, PlayChoices::Upgrades::skip},
          Case{"video,upgrades=buy", true, PlayChoices::Policy::video, PlayChoices::Upgrades::buy},
          Case{"video,", false, {}, {}}, Case{"skip", false, {}, {}}, Case{"claim,upgrades=some", false, {}, {}}}) {
        auto parsed = PlayChoices::Parse(c.text);
        // Has to be an ASSERT, because the lines below dereference the optional. A policy on its
        // own means that upgrades are bought, while a trailing comma or "skip" without a policy is
        // refused.
        ASSERT_EQ(parsed.has_value(), c.valid) << c.text;
        if (c.valid) {
            EXPECT_EQ(parsed->policy, c.policy) << c.text;
            EXPECT_EQ(parsed->upgrades, c.upgrades) << c.text;
        }
    }
}

} // namespace

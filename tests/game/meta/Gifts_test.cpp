/*
 * Drives gift progress and the gift panel in a simulated game world where time moves only when a
 * test runs it. The fill tests put a level number into the saved preferences, call the gift check
 * directly and read the bar before and after its animation. The panel tests reach the reveal by
 * playing and claiming a level, then answer it with taps and look at ads, preferences and the
 * running level. Settings are written before the game starts, because starting it reads them.
 */
#include <gtest/gtest.h>

#include "game/meta/CharacterSettings.h"
#include "game/meta/GiftManager.h"
#include "game/meta/GiftUnlockedPanel.h"
#include "game/services/PrefManager.h"
#include "game/ui/WinPanelScript.h"
#include "tests/game/support/GameWorld.h"

using game_testing::GameWorld;
using KUVO::PrefManager;

namespace {

GiftManager& Gifts() {
    return *GameWorld::Manager().giftmanageR_;
}

// The expected bar for one level: from is the fill at the moment of the check, to is the fill once
// the animation has ended, and gift tells whether the level completes the box. With gift levels 3
// and 7, level 4 is the first of four steps, so it runs from 0 to 0.25.
struct FillCase {
    int level;
    float from;
    float to;
    bool gift;
};

// Runs the gift fill of each level in turn, as the win panels would.
void ExpectFills(testing_support::TestWorld& world, const std::vector<FillCase>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        PrefManager::gameLevel(c.level);
        // Cleared for each case, since a gift reported at level 3 would otherwise still read as
        // true at level 4.
        GameWorld::Ui().isgiftUnlocked = false;
        Gifts().CheckGift();
        // Read before any time passes, so this sees the starting value; the 0.6 seconds that
        // follow let the bar arrive at its target.
        EXPECT_NEAR(Gifts().giftFilled->fillAmount(), c.from, 1e-5);
        world.RunFor(0.6);
        EXPECT_NEAR(Gifts().giftFilled->fillAmount(), c.to, 1e-5);
        EXPECT_EQ(GameWorld::Ui().isgiftUnlocked, c.gift);
    }
}

class GiftFill : public testing_support::WorldTest {
protected:
    GameWorld game{*world};
};

TEST_F(GiftFill, SpecificLevelsFillTowardTheNextGiftLevel) {
    // Unsorted and with a duplicate on purpose: the parsed list must come out as 3, 7.
    game.settings->giftWhichLevel = "7,3,3";
    game.Start({{"A"}});
    EXPECT_EQ(Gifts().giftLevels, (std::vector<int>{3, 7}));
    // Levels 1 to 3 share the first box in thirds and levels 4 to 7 the second in quarters. Level
    // 6 is left out, yet level 7 must begin at 0.75, which shows that the start is computed from
    // the level number and not carried over from the previous fill.
    ExpectFills(*world, {{1, 0, 1.f / 3, false},
                         {2, 1.f / 3, 2.f / 3, false},
                         {3, 2.f / 3, 1, true},
                         {4, 0, 0.25f, false},
                         {5, 0.25f, 0.5f, false},
                         {7, 0.75f, 1, true}});
    auto& box = GameWorld::Ui().WinPanel->GetComponent<WinPanelScript>()->giftPanel;
    // Forced on first, so that finding it off afterwards can only be the work of the gift check.
    box->SetActive(true);
    PrefManager::gameLevel(8);
    Gifts().CheckGift();
    EXPECT_FALSE(box->activeSelf()) << "past the last gift level the box is hidden";
}

TEST_F(GiftFill, EveryXLevelsFillsAThirdPerLevel) {
    game.Start({{"A"}});
    Gifts().giftSettings = GiftManager::GiftSettings::EveryXLevels;
    Gifts().GiveGiftEveryXLevel = 3;
    ExpectFills(*world,
                {{1, 0, 1.f / 3, false}, {2, 1.f / 3, 2.f / 3, false}, {3, 2.f / 3, 1, true}, {4, 0, 1.f / 3, false}});
    // Zero must not be used as a divisor. Level 6 is a multiple of the earlier interval of 3, so a
    // stale interval would show up as a gift.
    Gifts().GiveGiftEveryXLevel = 0;
    GameWorld::Ui().isgiftUnlocked = false;
    PrefManager::gameLevel(6);
    Gifts().CheckGift();
    world->RunFor(0.6);
    EXPECT_FALSE(GameWorld::Ui().isgiftUnlocked) << "X = 0 never gives a gift";
}

class GiftPanel : public testing_support::WorldTest {
protected:
    GameWorld game{*world};

    // Level 1 completes a gift; plays it and claims, which opens the gift panel. With `vipNext` a VIP offer
    // follows the gift.
    void ToGiftPanel(bool vipNext = false) {
        game.settings->isGiftAvailable = true;
        game.settings->giftWhichLevel = "1";
        // The first gift is for the second entry, 3. Entry 0 is the character worn while nothing
        // has been taken.
        game.settings->giftCharOrder = "0,3,1";
        std::vector<game_testing::LevelEntry> vip;
        if (vipNext) {
            game.settings->vipLevelWhichLevel = "0";
            vip.push_back({"Vip"});
        }
        game.Start({{"A"}, {"B"}}, vip);
        game.FinishLevel();
        game.ClaimAndContinue();
        ASSERT_TRUE(GameWorld::Shown(GameWorld::Ui().giftUnlockedPanel));
        EXPECT_FALSE(GameWorld::Manager().loadedScenePrefab->activeSelf());
        auto dress = GameWorld::Ui().giftUnlockedPanel->GetComponentInChildren<CharacterSettings>();
        EXPECT_EQ(dress->CombineIndex, 3) << "the reveal wears the character the box filled for";
    }
    static GiftUnlockedPanel& Panel() { return *GameWorld::Ui().giftUnlockedPanel->GetComponent<GiftUnlockedPanel>(); }
};

TEST_F(GiftPanel, ARefusedGiftStillAdvancesAndTheFinishedLevelShowsAgainBeforeTheNext) {
    ToGiftPanel();
    // The refusal button is expected to be showing by this time; taking the gift is tried earlier,
    // after 1.3 seconds.
    world->RunFor(3.3);
    ASSERT_TRUE(GameWorld::Shown(Panel().rejectButton));
    game.Tap(Panel().rejectButton);
    EXPECT_EQ(game.ads->interstitials, (std::vector<std::string>{"1-1 interstitial"}));
    // Refusing uses the gift up too, so the same character is not offered again next time.
    EXPECT_EQ(PrefManager::giftIndex(), 1);
    EXPECT_FALSE(GameWorld::Shown(GameWorld::Ui().giftUnlockedPanel));
    EXPECT_EQ(GameWorld::Manager().RunningLevel()->sceneInfo, "B");
    EXPECT_EQ(game_testing::TestLevelController::enables, 3) << "A, A shown again, B";
    EXPECT_EQ(game_testing::TestLevelController::mostActive, 1) << "A was made inactive before B was created";
    EXPECT_EQ(GameWorld::Manager().GetMyCharacterIndex(), 0) << "nothing taken: the first character";
}

TEST_F(GiftPanel, ATakenGiftDressesTheFollowingLevels) {
    ToGiftPanel();
    world->RunFor(1.3);
    game.Tap(Panel().acceptButton);
    EXPECT_EQ(game.ads->rewardedPlacements, (std::vector<std::string>{"GIFT0"}));
    EXPECT_FALSE(GameWorld::Shown(Panel().acceptButton));
    // Covers the time between the answered video and the next level, in which the panel closes and
    // the finished level is shown again.
    world->RunFor(3.1);
    EXPECT_EQ(PrefManager::giftIndex(), 1);
    EXPECT_EQ(PrefManager::lastOpenedCharIndex(), 3);
    EXPECT_EQ(GameWorld::Manager().GetMyCharacterIndex(), 3);
    EXPECT_EQ(GameWorld::Manager().RunningLevel()->sceneInfo, "B");
    EXPECT_EQ(game_testing::TestLevelController::enables, 3);
    EXPECT_EQ(game_testing::TestLevelController::mostActive, 1);
}

TEST_F(GiftPanel, AVipOfferAfterTheGiftShowsOverTheFinishedLevel) {
    ToGiftPanel(true);
    world->RunFor(3.3);
    game.Tap(Panel().rejectButton);
    ASSERT_TRUE(GameWorld::Shown(GameWorld::Ui().SpecialLevelOrderPanel));
    // The gift panel had made the level inactive, so it has to be active again behind the offer,
    // and level B must not have been created yet.
    EXPECT_TRUE(GameWorld::Manager().loadedScenePrefab->activeSelf());
    EXPECT_EQ(GameWorld::Manager().RunningLevel()->sceneInfo, "A");
}

TEST_F(GiftPanel, OneAnswerPerOpeningTheFirstEndsTheOther) {
    ToGiftPanel();
    world->RunFor(3.3);
    // The refusal's interstitial is still on screen when the gift is taken.
    game.ads->holdInterstitials = true;
    game.Tap(Panel().rejectButton);
    game.Tap(Panel().acceptButton);
    world->RunFor(1);
    // The late answer resumes the refusal after the gift was taken. If both paths ran to their
    // end, the gift index would be 2 and the level 3.
    game.ads->AnswerHeldInterstitial();
    world->RunFor(3);
    EXPECT_EQ(PrefManager::giftIndex(), 1) << "one gift used";
    EXPECT_EQ(PrefManager::gameLevel(), 2) << "no level skipped";
    EXPECT_EQ(PrefManager::lastOpenedCharIndex(), 3) << "the gift was taken";
    EXPECT_EQ(GameWorld::Manager().RunningLevel()->sceneInfo, "B");
    EXPECT_FALSE(GameWorld::Shown(GameWorld::Ui().giftUnlockedPanel));
}

TEST_F(GiftFill, CharacterLookupsPastTheOrderAreClamped) {
    game.settings->giftCharOrder = "0,2";
    game.Start({{"A"}});
    auto& manager = GameWorld::Manager();
    // Far beyond the two entries, so both the lookup and the stored character must fall back to
    // the last one, 2.
    PrefManager::giftIndex(5);
    EXPECT_EQ(manager.GetMyCharacterIndexforGift(), 2);
    manager.SetMyLastOpenedCharIndex();
    EXPECT_EQ(PrefManager::lastOpenedCharIndex(), 2);
}

} // namespace

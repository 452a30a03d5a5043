/*
 * Plays levels in a simulated game world and checks what the end-of-level panels pay, show and
 * lead to. A typical test sets the saved money or level, starts a level list, finishes the level,
 * taps or calls a payout and then runs frames until the win panel is hidden. Results are read
 * mostly from PrefManager, which holds the money and level across that change, and from the fake
 * ad service, which records video requests and can hold their answers. A parameterised suite
 * covers the panel's row positions, and the last two tests open the fail panel with a debug key.
 */
#include <gtest/gtest.h>

#include "game/services/PrefManager.h"
#include "game/ui/CoinSlider.h"
#include "game/ui/FailPanel.h"
#include "game/ui/Multipliers.h"
#include "game/ui/WinPanelScript.h"
#include "platform/engine/RectTransform.h"
#include "tests/game/support/GameWorld.h"

using game_testing::FakeAdService;
using game_testing::GameWorld;
using KUVO::PrefManager;

namespace {

class WinPanel : public testing_support::WorldTest {
protected:
    // Built from the base fixture's world, which exists by then because a base class is
    // constructed before the members of its derived class.
    GameWorld game{*world};

    // These accessors look the component up on each call, so a test holds no reference of its own
    // from before the panel was up.
    static WinPanelScript& Panel() { return *GameWorld::Ui().WinPanel->GetComponent<WinPanelScript>(); }
    static CoinSlider& Coins() { return *GameWorld::Ui().WinPanel->GetComponent<CoinSlider>(); }
    static Multipliers& Chooser() { return *Panel().multiplierChoose->GetComponent<Multipliers>(); }
    // Plays level 1 to its win panel, revealed.
    void ToWinPanel() {
        game.FinishLevel();
        // Waits for the claim button and not just the panel, since the tests tap it next. The
        // result of RunUntil is dropped, so a timeout after 10 s shows up in the expectations that
        // follow.
        world->RunUntil([] { return GameWorld::Shown(Panel().GetMoneyButton); }, 10);
    }
    void RunUntilNextLevel() {
        // The hidden win panel stands for the move to the next level; money and level are checked
        // after this point.
        world->RunUntil([] { return !GameWorld::Shown(GameWorld::Ui().WinPanel); }, 10);
    }
};

TEST_F(WinPanel, TheClaimPaysTheBaseAmountOfTheLevelExactly) {
    PrefManager::money(40);
    game.Start({{"A"}, {"B"}});
    ToWinPanel();
    EXPECT_EQ(Panel().gainedMoneyText->text, "25");
    game.Tap(Panel().GetMoneyButton);
    RunUntilNextLevel();
    // Level 1 has a base amount of 25, so 40 + 25 = 65.
    EXPECT_EQ(PrefManager::money(), 65);
    EXPECT_EQ(PrefManager::gameLevel(), 2);

    // Beyond the list the last entry is paid.
    PrefManager::gameLevel(40);
    EXPECT_EQ(Panel().GetGainedMoneyValue(), 100);
}

TEST_F(WinPanel, AMultiplierPaysItsAmountInSharesThenSetsTheTotal) {
    PrefManager::money(40);
    game.Start({{"A"}, {"B"}});
    ToWinPanel();
    // Calls the payout directly with an amount, bypassing the chooser and its video. The target is
    // fixed at once: 40 + 75 = 115.
    Coins().MultiplierClicked(75);
    EXPECT_EQ(Coins().lastgoldvalue, 115);
    world->RunFor(0.55);
    EXPECT_FALSE(GameWorld::Shown(Panel().GetMoneyButton));
    world->RunFor(0.5);
    EXPECT_EQ(PrefManager::money(), 115);
    // 75 does not divide evenly into ten: ten whole shares of 7 make 70 and leave 5 on the
    // counter. The saved money still reaches 115 because the end sets the total instead of relying
    // on the shares.
    EXPECT_EQ(Coins().coinTextinPanel->text, "5") << "ten shares of 7 counted down from 75";
    RunUntilNextLevel();
    EXPECT_EQ(PrefManager::money(), 115);
    EXPECT_EQ(PrefManager::gameLevel(), 2);
}

TEST_F(WinPanel, MoneyEarnedWhileTheCoinsFlyIsKept) {
    PrefManager::money(40);
    game.Start({{"A"}, {"B"}});
    ToWinPanel();
    Coins().MultiplierClicked(75);
    // Stops as soon as the first share lands, so the extra 1000 is added in the middle of the
    // payout. The assertion after it guards that timing; with all coins in, the test would prove
    // nothing.
    world->RunUntil([] { return PrefManager::money() > 40; }, 5);
    ASSERT_LT(PrefManager::money(), 115) << "the first coins have arrived, not all";
    PrefManager::money(PrefManager::money() + 1000);
    RunUntilNextLevel();
    // 40 + 75 + 1000. A payout that ended by writing the total worked out at its start would give
    // 115 and lose the 1000.
    EXPECT_EQ(PrefManager::money(), 1115);
}

TEST_F(WinPanel, MoneyAndTheLevelStopAtTheirLimitsInWholeCoins) {
    struct Case {
        int money, level, multiplied; // multiplied 0: the claim
        int moneyAfter, levelAfter;
    };
    // In the first row 16777215 + 40 passes 2^24 = 16777216, beyond which a float cannot hold each
    // whole number. In the third, 2147483640 has room for 7 more, so adding 75 stops at
    // 2147483647. The last row starts with both values at the int maximum, where one more would
    // overflow.
    const std::vector<Case> cases{
        {16777215, 1, 40, 16777255, 2},     // above 2^24 a float total rounds
        {2147483600, 1, 0, 2147483625, 2},  // base 25 fits
        {2147483640, 1, 75, 2147483647, 2}, // the total saturates
        {2147483647, 2147483647, 0, 2147483647, 2147483647},
    };
    game.Start({{"A"}, {"B"}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.money);
        // The cases share one running game, so both values are overwritten before the level is
        // finished; what the previous case left does not carry over.
        PrefManager::money(c.money);
        PrefManager::gameLevel(c.level);
        ToWinPanel();
        if (c.multiplied)
            Coins().MultiplierClicked(c.multiplied);
        else
            game.Tap(Panel().GetMoneyButton);
        RunUntilNextLevel();
        EXPECT_EQ(PrefManager::money(), c.moneyAfter);
        EXPECT_EQ(PrefManager::gameLevel(), c.levelAfter);
    }
}

TEST_F(WinPanel, AClaimBeforeTheMultiplierVideoIsAskedCancelsTheRequest) {
    game.Start({{"A"}, {"B"}});
    ToWinPanel();
    game.Tap(Chooser().AcceptButton);
    game.Tap(Panel().GetMoneyButton);
    RunUntilNextLevel();
    EXPECT_TRUE(game.ads->rewardedPlacements.empty());
    // The claim's base amount alone: no video was requested and no multiple was added.
    EXPECT_EQ(PrefManager::money(), 25);
}

TEST_F(WinPanel, ALateMultiplierVideoAfterTheClaimPaysNothingMore) {
    // Hold leaves the video request unanswered until AnswerHeld, which lets the answer arrive
    // after the next level has begun.
    game.ads->rewarded = FakeAdService::Rewarded::Hold;
    game.Start({{"A"}, {"B"}, {"C"}});
    ToWinPanel();
    game.Tap(Chooser().AcceptButton);
    // Gives the request time to go out; the assertion below confirms it did, which separates this
    // case from the cancelled request above.
    world->RunFor(1);
    ASSERT_EQ(game.ads->rewardedPlacements, (std::vector<std::string>{"MULTIPLIER"}));
    game.Tap(Panel().GetMoneyButton);
    RunUntilNextLevel();
    game.ads->AnswerHeld(true);
    world->RunFor(2);
    EXPECT_EQ(PrefManager::money(), 25);
    EXPECT_EQ(PrefManager::gameLevel(), 2);
}

TEST_F(WinPanel, TheMultiplierVideoPaysTheChosenMultiple) {
    game.Start({{"A"}, {"B"}});
    ToWinPanel();
    game.Tap(Chooser().AcceptButton);
    // The multiple depends on where the chooser stood at the tap, so it is read back instead of
    // fixed. It is an amount, not a factor: a multiple of the base 25, and the money ends equal to
    // it.
    int multiple = Chooser().gainedGoldMultiplier;
    EXPECT_EQ(multiple % 25, 0);
    RunUntilNextLevel();
    EXPECT_EQ(game.ads->rewardedPlacements, (std::vector<std::string>{"MULTIPLIER"}));
    EXPECT_EQ(PrefManager::money(), multiple);
}

struct LayoutCase {
    const char* name;
    bool pictures;
    bool gift;
    float giftY, multiplierY, pictureY, claimY;
    bool emoji;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failures instead
// of the raw bytes of the struct.
void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

class Layout : public testing_support::WorldTest, public testing::WithParamInterface<LayoutCase> {};

float Y(const platform::Ref<platform::GameObject>& object) {
    // The static cast is unchecked, so this may be given only objects whose transform is a
    // RectTransform.
    return static_cast<platform::RectTransform*>(object->transform())->anchoredPosition.y;
}

TEST_P(Layout, PlacesTheRowsForPicturesAndGiftProgress) {
    const auto& c = GetParam();
    GameWorld game(*world);
    if (!c.gift)
        PrefManager::giftIndex(2);
    game.Start({{"A", 1, SceneScriptable::RWPanelMechanics::NORW, c.pictures}});
    game.FinishLevel();
    world->RunUntil([] { return GameWorld::Shown(GameWorld::Ui().WinPanel); }, 5);
    world->RunFor(0.7);
    auto& panel = *GameWorld::Ui().WinPanel->GetComponent<WinPanelScript>();
    EXPECT_EQ(panel.showgift, c.gift);
    // The gift row is expected to leave its authored height in one case, a gift without pictures,
    // where it drops from 456 to 280.
    EXPECT_FLOAT_EQ(Y(panel.giftPanel), c.giftY);
    EXPECT_FLOAT_EQ(Y(panel.multiplierparent), c.multiplierY);
    EXPECT_FLOAT_EQ(Y(panel.beforeImageParent), c.pictureY);
    EXPECT_FLOAT_EQ(Y(panel.GetMoneyButton), c.claimY);
    EXPECT_EQ(GameWorld::Shown(panel.emoji), c.emoji);
    EXPECT_EQ(GameWorld::Shown(panel.beforeImageParent), c.pictures);
    EXPECT_EQ(panel.beforeImage->texture != nullptr, c.pictures);
}

// The authored gift box stands at y 456.
INSTANTIATE_TEST_SUITE_P(Table, Layout,
                         testing::Values(LayoutCase{"picturesGift", true, true, 456, 519, 16, 124, false},
                                         LayoutCase{"pictures", true, false, 456, 599, 270, 126, false},
                                         LayoutCase{"gift", false, true, 280, 657, -39, 212, false},
                                         LayoutCase{"neither", false, false, 456, 694, -39, 157, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WinPanel, TheFailPanelsSkipPaysOnceAndAFailedVideoLeavesTheCountdownRunning) {
    game.Start({{"A"}, {"B"}, {"C"}});
    game.ads->rewarded = FakeAdService::Rewarded::Hold;
    world->input->HoldKey(platform::KeyCode::H);
    // The key is held for a single frame, so the press is handled once.
    world->RunFrames(1);
    world->input->ReleaseKey(platform::KeyCode::H);
    auto& fail = *GameWorld::Ui().FailPanel->GetComponent<FailPanel>();
    ASSERT_TRUE(GameWorld::Shown(GameWorld::Ui().FailPanel));
    game.Tap(fail.skipButton);
    game.ads->AnswerHeld(false);
    world->RunFor(1);
    EXPECT_TRUE(GameWorld::Shown(GameWorld::Ui().FailPanel));
    EXPECT_EQ(fail.countdownText->text, "3") << "a failed video leaves the countdown running";
    // Two taps with no answer between them leave two requests open, making three with the failed
    // one.
    game.Tap(fail.skipButton);
    game.Tap(fail.skipButton);
    EXPECT_EQ(game.ads->rewardedPlacements, (std::vector<std::string>{"SKIP", "SKIP", "SKIP"}));
    // Both open requests succeed, yet the level goes from 1 to 2 and not to 3, and the skip is
    // logged once.
    game.ads->AnswerHeld(true);
    game.ads->AnswerHeld(true);
    world->RunFrames(2);
    EXPECT_EQ(PrefManager::gameLevel(), 2) << "one level skipped";
    EXPECT_EQ(GameWorld::Manager().RunningLevel()->sceneInfo, "B");
    EXPECT_FALSE(GameWorld::Shown(GameWorld::Ui().FailPanel));
    EXPECT_EQ(world->log.Count("LEVEL SKIPPED"), 1);
}

TEST_F(WinPanel, DebugKeysWinFailAndAddMoney) {
    game.Start({{"A"}});
    world->input->HoldKey(platform::KeyCode::L);
    world->RunFrames(1);
    world->input->ReleaseKey(platform::KeyCode::L);
    EXPECT_EQ(PrefManager::money(), 1000);
    world->input->HoldKey(platform::KeyCode::G);
    world->RunFrames(1);
    world->input->ReleaseKey(platform::KeyCode::G);
    EXPECT_TRUE(GameWorld::Shown(GameWorld::Ui().WinPanel)) << "at once";
    world->input->HoldKey(platform::KeyCode::H);
    world->RunFrames(1);
    world->input->ReleaseKey(platform::KeyCode::H);
    auto& fail = *GameWorld::Ui().FailPanel->GetComponent<FailPanel>();
    ASSERT_TRUE(GameWorld::Shown(GameWorld::Ui().FailPanel));
    world->RunFrames(2);
    EXPECT_EQ(fail.countdownText->text, "4");
    // Runs past the end of the countdown, after which the title has changed and the skip button is
    // gone, leaving the continue button to tap.
    world->RunFor(5.1);
    EXPECT_EQ(fail.tittleText->text, "LEVEL FAIL");
    EXPECT_FALSE(GameWorld::Shown(fail.skipButton));
    game.Tap(fail.continueButton);
    EXPECT_FALSE(GameWorld::Shown(GameWorld::Ui().FailPanel));
    EXPECT_TRUE(world->log.Contains("LEVEL RESTART _BU LEVELI "));
    // The win panel opened by G was never claimed, so the saved level has not advanced.
    EXPECT_EQ(PrefManager::gameLevel(), 1) << "the restart plays the same level again";
    EXPECT_TRUE(GameWorld::Shown(GameWorld::Ui()._ingame.stagesBar));
}

} // namespace

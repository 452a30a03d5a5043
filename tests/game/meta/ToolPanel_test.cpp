/*
 * Tests the tool panel, where slot 0 is free, slot 1 costs money and slot 2 is unlocked by a
 * rewarded video. Purchases, unlocks and the last choice are stored in preferences under a key for
 * each tool family, and the level is told which slot to use when it becomes active and again after
 * a press. A table covers single presses, and the tests after it follow the stored state across
 * levels, late video answers and the banner timing. The panel has to be opened on a running stage
 * before its slots are tapped.
 */
#include <gtest/gtest.h>

#include "game/meta/RW_Panel.h"
#include "game/services/PrefManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/game/support/GameWorld.h"

using game_testing::FakeAdService;
using game_testing::GameWorld;
using KUVO::PrefManager;
using platform::PlayerPrefs;
using Tool = SceneScriptable::RWPanelMechanics;

namespace {

RW_Panel& Panel() {
    return *GameWorld::Ui().RWPanel->GetComponent<RW_Panel>();
}

// Starts the running level's first stage and opens the tool panel as a tool stage does.
void OpenToolStage(GameWorld& game) {
    // Tapped only while it is showing, so the helper also works when no start tap is awaited.
    if (GameWorld::Shown(GameWorld::Ui()._ingame.TaptoStartButton))
        game.Tap(GameWorld::Ui()._ingame.TaptoStartButton);
    GameWorld::Manager().CallRwToolPanel();
    // Gives the panel time to open before a caller taps a slot.
    game.world.RunFor(0.35);
}

// One press with the state before and after it. The fields bought, unlocked and stored seed the
// preferences, press is the tapped slot and video is how the ad service answers. The field slot is
// the choice expected afterwards, which equals stored when the press is refused.
struct PressCase {
    const char* name;
    int level;
    int money;
    bool bought;
    bool unlocked;
    int stored;
    int press;
    FakeAdService::Rewarded video;
    int slot;
    int moneyAfter;
    bool boughtAfter;
    bool unlockedAfter;
    bool notEnough;
};

// GoogleTest finds this by argument lookup and prints the case name on failure instead of the raw
// bytes of the struct.
void PrintTo(const PressCase& c, std::ostream* os) {
    *os << c.name;
}

class Presses : public testing_support::WorldTest, public testing::WithParamInterface<PressCase> {};

TEST_P(Presses, StoreTheChoiceOfTheFamilyAndTellTheLevel) {
    const auto& c = GetParam();
    GameWorld game(*world);
    PrefManager::gameLevel(c.level);
    PrefManager::money(c.money);
    // The preferences are filled before the game starts, because the level is told its stored tool
    // as soon as it becomes active.
    PlayerPrefs::SetInt("adfircaBoughtIndex", c.bought ? 1 : 0);
    PlayerPrefs::SetInt("adfircaRWIndex", c.unlocked ? 1 : 0);
    PlayerPrefs::SetInt("adfircalastIndex", c.stored);
    game.ads->rewarded = c.video;
    game.Start({{"Brush", 1, Tool::adfirca}});
    OpenToolStage(game);
    auto& level = GameWorld::Level();
    EXPECT_EQ(level.lastTool, c.stored);
    // The price grows by 100 per level from zero: level 1 is free and level 5 costs 400.
    EXPECT_EQ(Panel().pricemoneytext->text, std::to_string(c.level * 100 - 100));
    // Counted after opening, so that the later comparison sees only what the press itself caused.
    int events = level.toolEvents;

    game.Tap(Panel().slotsparent[static_cast<std::size_t>(c.press)]);
    EXPECT_EQ(PlayerPrefs::GetInt("adfircalastIndex"), c.slot);
    EXPECT_EQ(PrefManager::money(), c.moneyAfter);
    EXPECT_EQ(PlayerPrefs::GetInt("adfircaBoughtIndex"), c.boughtAfter ? 1 : 0);
    EXPECT_EQ(PlayerPrefs::GetInt("adfircaRWIndex"), c.unlockedAfter ? 1 : 0);
    EXPECT_EQ(GameWorld::Shown(Panel().NotEnoughMoneyEffect), c.notEnough);
    // A failed video is the one outcome that leaves the level untold. A press without enough money
    // still tells it, but with the old slot: with 399 at a price of 400 it hears slot 0 again.
    bool toldAgain = !(c.press == 2 && !c.unlocked && c.video == FakeAdService::Rewarded::Fail);
    EXPECT_EQ(level.toolEvents, events + (toldAgain ? 1 : 0));
    EXPECT_EQ(level.lastTool, c.slot);
    EXPECT_EQ(GameWorld::Shown(Panel().PricePanels[1]), !c.boughtAfter);
    EXPECT_EQ(GameWorld::Shown(Panel().PricePanels[2]), !c.unlockedAfter);
    // A video is asked for only when slot 2 is pressed while still locked.
    auto videos =
        c.press == 2 && !c.unlocked ? std::vector<std::string>{"adfircalastIndex_TOOL"} : std::vector<std::string>{};
    EXPECT_EQ(game.ads->rewardedPlacements, videos);
}

constexpr auto Ok = FakeAdService::Rewarded::Succeed;
constexpr auto Fails = FakeAdService::Rewarded::Fail;

// The money cases sit on both sides of the price, 400 and 399. The case of an unlocked slot 2 has
// failing videos, so a needless request could not pass as a success. Going back to slot 0 must
// keep the purchase of slot 1.
INSTANTIATE_TEST_SUITE_P(
    Table, Presses,
    testing::Values(PressCase{"freeOnLevelOne", 1, 0, false, false, 0, 1, Ok, 1, 0, true, false, false},
                    PressCase{"exactMoney", 5, 400, false, false, 0, 1, Ok, 1, 0, true, false, false},
                    PressCase{"tooLittleMoney", 5, 399, false, false, 0, 1, Ok, 0, 399, false, false, true},
                    PressCase{"alreadyBought", 5, 0, true, false, 0, 1, Ok, 1, 0, true, false, false},
                    PressCase{"videoUnlocks", 5, 0, false, false, 1, 2, Ok, 2, 0, false, true, false},
                    PressCase{"videoFails", 5, 0, false, false, 1, 2, Fails, 1, 0, false, false, false},
                    PressCase{"unlockedNeedsNoVideo", 5, 0, false, true, 0, 2, Fails, 2, 0, false, true, false},
                    PressCase{"backToFree", 5, 0, true, false, 1, 0, Ok, 0, 0, true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ToolFamilies, AChoiceIsRememberedPerFamily) {
    testing_support::TestWorld world;
    GameWorld game(world);
    // Exactly the price at level 2, so buying slot 1 leaves nothing.
    PrefManager::money(100);
    PrefManager::gameLevel(2);
    game.Start(
        {{"Brush", 1, Tool::adfirca}, {"Plain"}, {"Brush Again", 1, Tool::adfirca}, {"Stickers", 1, Tool::sticker}});
    EXPECT_EQ(GameWorld::Level().toolEvents, 1) << "nothing stored: told slot 0 when it became active";
    EXPECT_EQ(GameWorld::Level().lastTool, 0);
    OpenToolStage(game);
    game.Tap(Panel().slotsparent[1]);
    EXPECT_EQ(PrefManager::money(), 0);
    GameWorld::Manager().CloseRwToolPanel();
    auto next = [&] {
        game.FinishLevel();
        game.ClaimAndContinue();
    };
    next();
    EXPECT_EQ(GameWorld::Level().toolEvents, 0) << "a level without tools hears nothing";
    next();
    // The third level uses the same family as the first, so the choice survives the level without
    // tools between them.
    EXPECT_EQ(GameWorld::Level().lastTool, 1);
    OpenToolStage(game);
    EXPECT_FALSE(GameWorld::Shown(Panel().PricePanels[1]));
    // Read here instead of assumed, so the check does not depend on what claiming the levels paid.
    int money = PrefManager::money();
    game.Tap(Panel().slotsparent[1]);
    EXPECT_EQ(PrefManager::money(), money);
    GameWorld::Manager().CloseRwToolPanel();
    next();
    // The sticker family has its own entries: still slot 0, and slot 1 still has its price.
    EXPECT_EQ(GameWorld::Level().lastTool, 0);
    OpenToolStage(game);
    EXPECT_TRUE(GameWorld::Shown(Panel().PricePanels[1]));
}

TEST(ToolFamilies, AVideoAnsweredLateUnlocksTheFamilyItWasAskedFor) {
    testing_support::TestWorld world;
    GameWorld game(world);
    PrefManager::gameLevel(2);
    // Held videos stay unanswered until the test answers them, which leaves time to move on to
    // another level.
    game.ads->rewarded = FakeAdService::Rewarded::Hold;
    game.Start({{"Brush", 1, Tool::adfirca}, {"Stickers", 1, Tool::sticker}});
    OpenToolStage(game);
    // Copied now, because the panel's key changes once it opens for the next family.
    const std::string asked = Panel().prefkey;
    game.Tap(Panel().slotsparent[2]);
    GameWorld::Manager().CloseRwToolPanel();
    game.FinishLevel();
    game.ClaimAndContinue();
    OpenToolStage(game);
    const std::string shown = Panel().prefkey;
    ASSERT_NE(shown, asked);
    int told = GameWorld::Level().toolEvents;
    // The answer must be booked under the key that was current at the press. Writing to the
    // current key would unlock stickers that nobody asked for.
    game.ads->AnswerHeld(true);
    EXPECT_EQ(PlayerPrefs::GetInt(asked + "RWIndex"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(asked + "lastIndex"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt(shown + "RWIndex"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt(shown + "lastIndex"), 0);
    EXPECT_EQ(GameWorld::Level().toolEvents, told) << "the running stage keeps its own tool";
    EXPECT_TRUE(GameWorld::Shown(Panel().PricePanels[2]));
}

TEST(ToolFamilies, ClosingThePanelCancelsTheDelayedBannerHiding) {
    testing_support::TestWorld world;
    GameWorld game(world);
    game.Start({{"Brush", 1, Tool::adfirca}});
    game.Tap(GameWorld::Ui()._ingame.TaptoStartButton);
    GameWorld::Manager().CallRwToolPanel();
    // Closes the panel while the banner hiding is still pending.
    world.RunFor(0.1);
    int hides = game.ads->bannerHides;
    int shows = game.ads->bannerShows;
    GameWorld::Manager().CloseRwToolPanel();
    // Long enough for a hiding that was not cancelled to fire and raise the count.
    world.RunFor(3);
    EXPECT_EQ(game.ads->bannerHides, hides);
    EXPECT_EQ(game.ads->bannerShows, shows + 1);
    EXPECT_FALSE(GameWorld::Shown(GameWorld::Ui().RWPanel));
}

} // namespace

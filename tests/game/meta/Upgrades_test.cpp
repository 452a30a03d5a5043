/*
 * Runs the upgrade place and the money pickup inside a started game scene and compares stored
 * money and levels with what the UI shows. Starting values go into the prefs before Start builds
 * the scene; Enter then opens the place by its button, and Buy and Leave tap inside it. These
 * helpers also let game time pass after the tap, so animations and delayed refreshes have run
 * before the checks. Where a test calls the manager directly instead, no time passes and a refresh
 * may have to be asked for.
 */
#include <climits>

#include <gtest/gtest.h>

#include "game/meta/MoneyTriggerScript.h"
#include "game/meta/UpgradeManager.h"
#include "game/meta/UpgradeSystem.h"
#include "game/services/PrefManager.h"
#include "game/services/UpgradePrefs.h"
#include "platform/engine/RectTransform.h"
#include "platform/physics/BoxCollider.h"
#include "tests/game/support/GameWorld.h"

using game_testing::FakeAdService;
using game_testing::GameWorld;
using KUVO::PrefManager;

namespace {

// Children are found by position, so callers depend on the order of the built hierarchy: under an
// upgrade's parent, 0 is what Buy taps and 1 is the cover that Covered reads.
platform::Ref<platform::GameObject> Child(const platform::Ref<platform::GameObject>& parent, int index) {
    return platform::Ref<platform::GameObject>(parent->transform()->GetChild(index)->gameObject());
}

class Upgrades : public testing_support::WorldTest {
protected:
    // Bound while the fixture is being constructed, so the base class must already have created
    // `world` by then.
    GameWorld game{*world};

    void Start(int stages = 2) {
        game.Start({{"Room", stages}});
        world->RunFor(0.4);
    }
    UpgradeManager& Manager() { return *GameWorld::Ui()._upgradeManager; }
    UpgradeSystem& Place() { return *GameWorld::Ui().UpgradePlace; }
    bool InPlace() { return GameWorld::Shown(platform::Ref<platform::GameObject>(Place().gameObject())); }
    void Enter() {
        game.Tap(GameWorld::Ui().UpgradeButton);
        world->RunFor(0.5);
    }
    void Leave() {
        game.Tap(platform::Ref<platform::GameObject>(Manager().transform()->Find("LeaveButton")->gameObject()));
        world->RunFor(0.3);
    }
    // 1 selects the first series and any other number the second. The tap goes to the button's
    // place on screen, and the wait gives the cover time to change.
    void Buy(int n) {
        game.Tap(Child(n == 1 ? Manager().Upgrade1Parent : Manager().Upgrade2Parent, 0));
        world->RunFor(0.2);
    }
    bool Covered(int n) { return Child(n == 1 ? Manager().Upgrade1Parent : Manager().Upgrade2Parent, 1)->activeSelf(); }
};

TEST_F(Upgrades, BuyingPaysTheLevelsPriceOnceAndShowsTheNext) {
    PrefManager::money(210);
    Start();
    auto& m = Manager();
    // Level 2 of this series is otherwise offered for a video, which would hide the prices checked
    // here. It has to be cleared before Enter, because opening the place decides the offer.
    m.RWPlacesforUPGR1.clear();
    Enter();
    ASSERT_TRUE(InPlace());
    // The label shows the stored level plus one: stored 0 reads "1".
    EXPECT_EQ(m.Upgrade1ValueText->text, "1");
    EXPECT_EQ(m.Upgrade1PriceText->text, "50");
    EXPECT_EQ(m.Upgrade2PriceText->text, "80");
    EXPECT_FALSE(Covered(1));

    Buy(1);
    // 210 - 50 = 160. The stored level goes from 0 to 1, the label to "2" and the price to the
    // next entry, 150.
    EXPECT_EQ(PrefManager::money(), 160);
    EXPECT_EQ(UpgradePrefs::Upgrade1Value(), 1);
    EXPECT_EQ(m.Upgrade1ValueText->text, "2");
    EXPECT_EQ(m.Upgrade1PriceText->text, "150");
    EXPECT_EQ(m.Upgrade1PriceText_Deactive->text, "150");
    EXPECT_TRUE(world->log.Contains("UPGRADED 1"));

    // Two presses before the cover shows: the second finds too little money and pays nothing.
    m.Upgrade1();
    m.Upgrade1();
    // 160 - 150 = 10, so just one of the two presses paid, and the level rose from 1 to 2 only.
    EXPECT_EQ(PrefManager::money(), 10);
    EXPECT_EQ(UpgradePrefs::Upgrade1Value(), 2);
    world->RunFor(0.2);
    EXPECT_TRUE(Covered(1));
    // The 10 left is also below the second series' price of 80, so a purchase in one series has to
    // refresh the cover of both.
    EXPECT_TRUE(Covered(2));

    // Beyond the price list the last price stays.
    UpgradePrefs::Upgrade2Value(9);
    // Writing the pref directly does not redraw the place, so the refresh is asked for by hand.
    m.CheckUpgradePrices();
    EXPECT_EQ(m.GetUpgrade2Price(), 800);
    EXPECT_EQ(m.Upgrade2ValueText->text, "10");
    m.Upgrade2Prices.clear();
    m.CheckUpgradePrices();
    EXPECT_EQ(m.GetUpgrade2Price(), 0);
    // 1000 would cover the price of 0, so the level staying at 9 shows a refusal that has nothing
    // to do with money.
    PrefManager::money(1000);
    m.Upgrade2();
    EXPECT_EQ(UpgradePrefs::Upgrade2Value(), 9) << "an upgrade without prices is not for sale";
}

TEST_F(Upgrades, ALevelAtTheLimitStaysThereWhenBought) {
    UpgradePrefs::Upgrade1Value(INT_MAX);
    PrefManager::money(1000);
    Start();
    Manager().RWPlacesforUPGR1.clear();
    Enter();
    // Level plus one would overflow here, so the label shows the limit itself.
    EXPECT_EQ(Manager().Upgrade1ValueText->text, "2147483647");
    Buy(1);
    EXPECT_EQ(UpgradePrefs::Upgrade1Value(), INT_MAX);
    EXPECT_EQ(Manager().Upgrade1ValueText->text, "2147483647");
    EXPECT_LT(PrefManager::money(), 1000) << "paid the last price";
}

TEST_F(Upgrades, AnAuthoredLevelIsOfferedForAVideoOnItsFirstOpeningThenForMoney) {
    // Level 2 is a video level as authored. The 1000 in money rules out that the video is offered
    // for lack of it.
    UpgradePrefs::Upgrade1Value(2);
    PrefManager::money(1000);
    game.ads->rewarded = FakeAdService::Rewarded::Fail;
    Start();
    Enter();
    auto& m = Manager();
    EXPECT_TRUE(m.adsiconforUPGR1->activeSelf());
    EXPECT_FALSE(m.moneyiconforUPGR1->activeSelf());
    EXPECT_FALSE(m.Upgrade1PriceText->enabled());
    Buy(1);
    EXPECT_EQ(game.ads->rewardedPlacements, std::vector<std::string>{"UPGRADE1"});
    EXPECT_EQ(UpgradePrefs::Upgrade1Value(), 2) << "a failed video gives nothing";
    EXPECT_TRUE(m.RWtimeforUPGR1) << "and leaves the video offer";

    game.ads->rewarded = FakeAdService::Rewarded::Hold;
    // Both presses come before any answer, and held videos are answered oldest first. Two
    // successes may lift level 2 to 3 but not to 4, and money stays at 1000 because the video was
    // the payment.
    Buy(1);
    Buy(1);
    game.ads->AnswerHeld(true);
    game.ads->AnswerHeld(true);
    world->RunFor(0.2);
    EXPECT_EQ(UpgradePrefs::Upgrade1Value(), 3) << "one level however many videos answer";
    EXPECT_EQ(PrefManager::money(), 1000);

    // The next video level is offered on its first opening, then for its price.
    UpgradePrefs::Upgrade2Value(3);
    // Closing and opening again is what counts as an opening: the first at level 3 offers the
    // video, the second the price, although nothing was bought in between.
    m.CloseAnim();
    m.OpenAnim();
    EXPECT_TRUE(m.adsiconforUPGR2->activeSelf());
    m.CloseAnim();
    m.OpenAnim();
    EXPECT_FALSE(m.adsiconforUPGR2->activeSelf());
    EXPECT_EQ(m.Upgrade2PriceText->text, "800");
}

TEST_F(Upgrades, ThePlaceHidesTheLevelBeforeStageZeroAndLeavingStartsIt) {
    Start();
    auto& ui = GameWorld::Ui();
    auto* camera = GameWorld::Manager().MainSceneCam->transform();
    // A copy of the world position, taken before the place moves the camera, to compare with after
    // leaving.
    auto cameraBefore = camera->position();
    Enter();
    EXPECT_FALSE(GameWorld::Manager().loadedScenePrefab->activeSelf());
    EXPECT_EQ(camera->localPosition(), Place().initialcampos->localPosition());
    // The room shows each upgrade's object at its level.
    EXPECT_TRUE(Place().Upgrade1Parent->GetChild(0)->gameObject()->activeSelf());
    EXPECT_FALSE(Place().Upgrade1Parent->GetChild(1)->gameObject()->activeSelf());

    Leave();
    EXPECT_FALSE(InPlace());
    EXPECT_TRUE(GameWorld::Manager().loadedScenePrefab->activeSelf());
    EXPECT_EQ(GameWorld::Level().stageStarts, 1) << "the first stage starts without a tap";
    EXPECT_TRUE(GameWorld::Level().stageRunning);
    EXPECT_FALSE(GameWorld::Shown(ui._ingame.TaptoStartButton));
    EXPECT_EQ(camera->position(), cameraBefore);

    // While a stage runs the place is not offered.
    world->RunFor(0.4);
    // The button is judged by where it has moved to, not by being inactive; the wait above lets it
    // arrive.
    EXPECT_FLOAT_EQ(static_cast<platform::RectTransform*>(ui.UpgradeButton->transform())->anchoredPosition.x, 550);
    // Calling the handler skips the tap, so the refusal must come from the handler itself and not
    // from the button being out of reach.
    ui.UpgradeButtonClicked();
    EXPECT_FALSE(InPlace());
    EXPECT_TRUE(GameWorld::Level().stageRunning);
}

TEST_F(Upgrades, BuyingMovesTheCameraToTheSeriesAndShowsItsNextObject) {
    PrefManager::money(100);
    Start();
    Enter();
    Buy(1);
    // Together with the wait inside Buy this gives 0.7 seconds for the camera move and the new
    // object's growth to full scale to finish.
    world->RunFor(0.5);
    auto* camera = GameWorld::Manager().MainSceneCam->transform();
    EXPECT_NEAR(glm::distance(camera->localPosition(), Place().UPGR1campos->localPosition()), 0, 1e-3);
    EXPECT_FALSE(Place().Upgrade1Parent->GetChild(0)->gameObject()->activeSelf());
    auto* next = Place().Upgrade1Parent->GetChild(1);
    EXPECT_TRUE(next->gameObject()->activeSelf());
    EXPECT_NEAR(next->localScale().x, 1, 1e-3);

    // A series without objects shows nothing when bought.
    Place().Upgrade2Parent = platform::GameObject::Create("NoObjects")->transform();
    // The first purchase left 50, below the second series' 80, so it is covered. New money alone
    // does not lift the cover; the price check after it does, and then Buy can reach the button.
    PrefManager::money(100);
    Manager().CheckUpgradePrices();
    Buy(2);
    world->RunFor(0.5);
    EXPECT_EQ(UpgradePrefs::Upgrade2Value(), 1);
    EXPECT_FALSE(world->log.Contains("NullReference"));
}

TEST_F(Upgrades, KeyLAddsAThousandOncePerPressAndRefreshesThePrices) {
    Start();
    Enter();
    EXPECT_TRUE(Covered(1));
    world->input->HoldKey(platform::KeyCode::L);
    // The key stays down for three frames. Adding on each of them would give 3000 instead of 1000.
    world->RunFrames(3);
    world->input->ReleaseKey(platform::KeyCode::L);
    world->RunFrames(1);
    EXPECT_EQ(PrefManager::money(), 1000);
    EXPECT_FALSE(Covered(1));
}

class MoneyPickup : public Upgrades {
protected:
    // Builds the parts the script works with by hand: a collider, a visible Money object and three
    // pieces hidden under an inactive parent. The returned pointer is not an owner and must not be
    // used once the pickup has been destroyed.
    MoneyTriggerScript* MakePickup(int gained) {
        auto* pickup = platform::GameObject::Create("MoneyPickup");
        pickup->AddComponent<platform::BoxCollider>();
        auto* script = pickup->AddComponent<MoneyTriggerScript>();
        auto* pieces = platform::GameObject::Create("Pieces", pickup->transform());
        for (int i = 0; i < 3; ++i)
            platform::GameObject::Create("Piece" + std::to_string(i), pieces->transform());
        pieces->SetActive(false);
        script->pieceParent = pieces;
        script->Money = platform::GameObject::Create("Money", pickup->transform());
        script->gainedMoney = gained;
        return script;
    }
};

TEST_F(MoneyPickup, CreditsOnceAndOnlyTheCounterCountsUp) {
    PrefManager::money(100);
    Start();
    game.Tap(GameWorld::Ui()._ingame.TaptoStartButton);
    auto* pickup = MakePickup(40);
    // Taken while the pickup still exists, so its destruction can be seen at the end without
    // touching the raw pointer.
    platform::Ref<platform::GameObject> object(pickup->gameObject());
    // Two contacts in one step.
    pickup->MoneyTaken();
    // The second contact must add nothing: 100 + 40 = 140, not 180.
    pickup->MoneyTaken();
    EXPECT_FALSE(pickup->Money->activeSelf());
    EXPECT_FALSE(pickup->GetComponent<platform::BoxCollider>()->enabled());
    // Part-way through the count: the stored money is already complete while the text is still
    // somewhere from 100 to 139.
    world->RunFor(0.45);
    EXPECT_EQ(PrefManager::money(), 140);
    auto shown = [] { return std::stoi(GameWorld::Ui()._ingame.moneyText->text); };
    EXPECT_LT(shown(), 140);
    EXPECT_GE(shown(), 100);
    // A payout during the count is kept.
    PrefManager::money(PrefManager::money() + 25);
    // 140 + 25 = 165. If the count wrote its own end value of 140 back to the prefs, the 25 would
    // be lost.
    world->RunFor(3);
    EXPECT_EQ(PrefManager::money(), 165);
    EXPECT_EQ(shown(), 165);
    EXPECT_FALSE(object) << "the pickup is gone";
}

} // namespace

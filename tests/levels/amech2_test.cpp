#include <memory>

#include <gtest/gtest.h>

#include "autoplay/DragTo.h"
#include "content/levels/amech2.h"
#include "game/mechanics/a_series/amech2/KumAnim.h"
#include "game/mechanics/a_series/amech2/Mixer.h"
#include "game/mechanics/a_series/amech2/MixerDokum.h"
#include "game/mechanics/a_series/amech2/PressMachine.h"
#include "game/mechanics/a_series/amech2/SceneControllerAMech2.h"
#include "game/mechanics/shared/FillBarMCH2A.h"
#include "game/mechanics/shared/FingerClip.h"
#include "game/mechanics/shared/Movable.h"
#include "platform/engine/Prefab.h"
#include "platform/physics/Rigidbody.h"
#include "tests/game/support/LevelGame.h"
#include "tests/levels/ExpectRefused.h"
#include "tests/levels/FinishDrag.h"

using namespace platform;

namespace {

class AMech2Level : public testing_support::WorldTest {
protected:
    std::unique_ptr<game_testing::LevelGame> game;

    void Open() {
        Prefab::Register({content::AMech2PrefabName, [](GameObject& root) { content::BuildAMech2(root); }});
        auto asset = std::make_shared<SceneScriptable>();
        asset->ScenePrefab = *Prefab::Find(content::AMech2PrefabName);
        asset->sceneInfo = "Mix Pour And Press";
        asset->stagesCount = 4;
        game = std::make_unique<game_testing::LevelGame>(*world, asset);
        game->Start();
        world->RunFor(1.2);
    }
    static SceneControllerAMech2& Level() { return *SceneControllerAMech2::sceneController; }
    static std::vector<Ref<Movable>> Items() { return Level().gameObject()->GetComponentsInChildren<Movable>(); }
    // Reads 0 while the lid stands open and 270 once it is shut, which is -90 degrees brought into
    // the range 0 to 360.
    static float LidAngle() { return Mixer::mixer->kapak->localEulerAngles().x; }
    static float Bar() { return FillBarMCH2A::fillScr->fillImage->fillAmount(); }
    // Carries the item over the mixer and lets it go there; the frame after the release.
    void Carry(const Ref<Movable>& item) {
        Ref<Transform> moved = item->transform();
        Ref<Transform> mixer = Mixer::mixer->transform();
        // Both points come from lambdas, so the drag can read them afresh while the item moves.
        // The goal lies 0.1 above the mixer's own position, so that the item is let go over the
        // mixer and drops in.
        autoplay::DragTo carry([=] { return moved->position(); },
                               [=] { return mixer->position() + Vector3(0, 0.1f, 0); });
        levels_testing::FinishDrag(*world, carry);
    }
    void Hold(double seconds) {
        world->PressAt({540, 960});
        world->RunFor(seconds);
        world->Release();
        // Gives the level a frame with the finger up before the caller reads its state.
        world->RunFrames(1);
    }
    void FillTheMixer() {
        for (auto& item : Items())
            Carry(item);
        // A failed ASSERT returns from this helper alone; the calling test still goes on to its
        // next line.
        ASSERT_TRUE(world->RunUntil([] { return Level().isMixStage; }, 3));
    }
};

TEST_F(AMech2Level, TheLidClosesOnceAndOnlyAtTheCount) {
    Open();
    auto items = Items();
    ASSERT_EQ(items.size(), 3u);
    Carry(items[0]);
    Carry(items[1]);
    world->RunFor(1);
    EXPECT_EQ(Mixer::mixer->objectsInside.size(), 2u);
    // An exact 0: with two of the three items inside, the lid must not have started to move, even
    // a second later.
    EXPECT_EQ(LidAngle(), 0);
    EXPECT_EQ(Level().StageIndex, 0);
    Carry(items[2]);
    ASSERT_TRUE(world->RunUntil([] { return Level().StageIndex == 1; }, 1));
    EXPECT_NEAR(LidAngle(), 270, 0.01);
    // Runs on past the closing so that a second completion would show in the count.
    world->RunFor(0.5);
    EXPECT_EQ(game->game.StageCompletions(), 1);
}

// An item that bounces out of the mixer is not left where no finger can play it: it comes back to where it was
// picked up, and the stage still ends.
TEST_F(AMech2Level, AnItemThatFallsBesideTheMixerComesBack) {
    Open();
    auto item = Items()[0];
    // Taken before the carry, because the item must come back to exactly this point; the wait
    // below compares with no tolerance.
    Vector3 home = item->transform()->position();
    Carry(item);
    auto body = item->GetComponent<Rigidbody>();
    ASSERT_FALSE(body->isKinematic);
    // Knocked off the rim before the mixer saw it inside: it lands on the table beside the mixer.
    item->transform()->SetPosition(Mixer::mixer->transform()->position() + Vector3(0.15f, 0.05f, 0));
    ASSERT_TRUE(world->RunUntil([&] { return item->transform()->position() == home; }, 4));
    EXPECT_TRUE(body->isKinematic);
    EXPECT_EQ(item->gameObject()->layer(), 0);
    EXPECT_TRUE(Mixer::mixer->objectsInside.empty());
    // Carries all three items again, the returned one included, so the mix stage comes only if
    // that item can still be picked up and counted.
    FillTheMixer();
}

TEST_F(AMech2Level, TheMixKeepsItsProgressAndTheBarOpensOncePerStageFromEmpty) {
    Open();
    FillTheMixer();
    world->RunFor(0.1);
    ASSERT_TRUE(FillBarMCH2A::fillScr->fillImage->enabled());
    Hold(0.5);
    float kept = Mixer::mixer->mixinRatio;
    // Holding adds about 1 to the ratio per second, so 0.5 s gives about 0.5.
    EXPECT_NEAR(kept, 0.5f, 0.05f);
    // Resting well past the idle hint's 90 frames: the hint comes back, the bar keeps what the mix has.
    world->RunFor(3);
    EXPECT_EQ(Mixer::mixer->mixinRatio, kept);
    EXPECT_GT(Bar(), 0.4f);
    // With the first hold this makes 0.5 + 0.7 = 1.2 s, enough to end the mix only if the earlier
    // progress was kept.
    Hold(0.7);
    ASSERT_TRUE(world->RunUntil([] { return Level().isFillStage; }, 3));
    world->RunFor(0.2);
    EXPECT_LT(Bar(), 0.05f) << "nothing poured yet";
}

// The stream plays in its own stage only; in the pouring it fills the bar, and the press head goes back up by
// itself 1 s after it reached the bottom.
TEST_F(AMech2Level, TheStreamPlaysOnlyInThePourAndThePressReturnsOneSecondAfterTheBottom) {
    Open();
    auto stream = Level().gameObject()->GetComponentInChildren<KumAnim>();
    // A reference to the clip's state, so each later read of `time` sees the current value.
    auto& clip = FingerClip::State(*stream->GetComponent<Animation>());
    FillTheMixer();
    Hold(1.2);
    EXPECT_EQ(clip.time, 0) << "held in the mix";
    ASSERT_TRUE(world->RunUntil([] { return Level().isFillStage; }, 3));
    Hold(0.4);
    EXPECT_GT(clip.time, 0);
    world->PressAt({540, 960});
    ASSERT_TRUE(world->RunUntil([] { return Level().isPressStage; }, 5));
    world->Release();
    world->RunFrames(2);

    auto press = Level().gameObject()->GetComponentInChildren<PressMachine>();
    Hold(0.1);
    Vector3 halfWay = press->pressUc->position();
    world->RunFor(0.5);
    // Compared exactly: without a finger the head neither goes on down nor drifts back up.
    EXPECT_EQ(press->pressUc->position(), halfWay) << "released half-way";
    world->PressAt({540, 960});
    ASSERT_TRUE(world->RunUntil([&] { return press->isAtLastPoint; }, 2));
    // The clock starts in the frame the head is seen at the bottom, and the finger lifts at once,
    // so the return cannot depend on the hold.
    double bottom = Time::time;
    world->Release();
    ASSERT_TRUE(world->RunUntil([&] { return press->canGoBack; }, 2));
    EXPECT_NEAR(Time::time - bottom, 1, 0.05);
    ASSERT_TRUE(world->RunUntil([&] { return press->isBack; }, 1));
    ASSERT_TRUE(world->RunUntil([] { return Level().StageIndex == 4; }, 3));
}

// The bar follows the stream's clip: a pour held from its start fills it by the time the pourer reaches the path's
// second point.
TEST_F(AMech2Level, AFullPourFillsTheBar) {
    Open();
    FillTheMixer();
    Hold(1.2);
    ASSERT_TRUE(world->RunUntil([] { return Level().isFillStage; }, 3));
    world->PressAt({540, 960});
    ASSERT_TRUE(world->RunUntil([] { return Level().mixerDokum->isGoneSecond; }, 3));
    EXPECT_NEAR(Bar(), 1, 0.001f) << "the bar eases toward the clip";
}

TEST(AMech2Builder, RefusesAMixerThatWaitsForItemsItCannotGet) {
    testing_support::TestWorld world;
    // std::pair deduces its second type as const char* for both rows, though the two literals
    // differ in length; the list needs rows of one type.
    for (auto [counts, message] : {std::pair{content::AMech2Counts{.items = 2, .numberOfObjectsToPut = 3},
                                             "AMech2: the mixer needs 3 items but the level has 2"},
                                   std::pair{content::AMech2Counts{.items = 3, .numberOfObjectsToPut = 0},
                                             "AMech2: the mixer needs at least 1 item but it asks for 0"}}) {
        levels_testing::ExpectRefused([c = counts](GameObject& root) { content::BuildAMech2(root, c); }, message);
    }
}

} // namespace

/*
 * Checks the peeling stage of a two-stage sticker level, and the counts its builder refuses. The
 * peeling test moves a finger over two stickers and reads the time of each sticker's clip, which
 * advances only for the sticker that was pressed and only while that finger moves. The table at
 * the end gives the builder counts with which a stage could not be finished and compares the exact
 * message of each refusal.
 */
#include <memory>

#include <gtest/gtest.h>

#include "autoplay/Sight.h"
#include "content/levels/adm11.h"
#include "game/mechanics/a_series/adm11/SceneManagerADM11.h"
#include "game/mechanics/a_series/adm11/StickerADM11.h"
#include "game/mechanics/shared/FingerClip.h"
#include "platform/engine/Prefab.h"
#include "tests/game/support/LevelGame.h"
#include "tests/levels/ExpectRefused.h"

using namespace platform;

namespace {

class ADM11Stickers : public testing_support::WorldTest {
protected:
    std::unique_ptr<game_testing::LevelGame> game;

    // The prefab is registered before it is looked up. Sticker positions are turned into screen
    // points later, so the camera has to be at rest first.
    void Open() {
        Prefab::Register({content::ADM11PrefabName, [](GameObject& root) { content::BuildADM11(root); }});
        auto asset = std::make_shared<SceneScriptable>();
        asset->ScenePrefab = *Prefab::Find(content::ADM11PrefabName);
        asset->sceneInfo = "Peel And Wipe";
        asset->stagesCount = 2;
        asset->rwMechanic = SceneScriptable::RWPanelMechanics::sticker;
        game = std::make_unique<game_testing::LevelGame>(*world, asset);
        game->Start();
        // The box and the camera have settled over the stickers.
        world->RunFor(1.5);
    }
    static std::vector<Ref<StickerADM11>> Stickers() {
        return SceneManagerADM11::scmn11->gameObject()->GetComponentsInChildren<StickerADM11>();
    }
    // Seconds into the sticker's peel clip: 0 is untouched, and a value that stays the same means
    // that nothing was peeled.
    static double Peeled(const StickerADM11& sticker) { return FingerClip::State(*sticker.animObje).time; }
};

TEST_F(ADM11Stickers, AStickerPeelsOnlyWhileTheFingerThatPressedItKeepsMoving) {
    Open();
    ASSERT_TRUE(SceneManagerADM11::scmn11->isGameStarted);
    auto stickers = Stickers();
    auto& first = *stickers[0];
    auto& second = *stickers[1];
    Vector2 onFirst = autoplay::Sight::PointOf(first.transform()->position());
    Vector2 onSecond = autoplay::Sight::PointOf(second.transform()->position());

    // Pressed beside the sticker and slid over it: nothing peels.
    Vector2 finger = onFirst + Vector2(0, -150);
    world->PressAt(finger);
    world->RunFrames(1);
    world->DragBy(finger, {0, 10}, 20);
    EXPECT_EQ(Peeled(first), 0);
    world->Release();
    world->RunFrames(2);

    // Pressed on it: it peels while the finger moves and rests while the finger rests, and the finger that
    // pressed it peels no other sticker it passes over.
    finger = onFirst;
    world->PressAt(finger);
    world->RunFrames(10);
    EXPECT_EQ(Peeled(first), 0) << "a resting finger";
    world->DragBy(finger, {4, 0}, 6);
    double moved = Peeled(first);
    EXPECT_GT(moved, 0);
    world->RunFrames(10);
    EXPECT_EQ(Peeled(first), moved) << "a resting finger";
    // An eighth of the way to the second sticker, so eight steps reach it and eight more lead
    // back.
    Vector2 toSecond = (onSecond - finger) / 8.0f;
    world->DragBy(finger, toSecond, 8);
    world->DragBy(finger, -toSecond, 8);
    EXPECT_EQ(Peeled(second), 0);
    EXPECT_GT(Peeled(first), moved);
    world->Release();
    world->RunFrames(1);
    double released = Peeled(first);
    world->DragBy(finger, {4, 0}, 6);
    EXPECT_EQ(Peeled(first), released) << "a lifted finger";

    // Peeled through, it flies off and counts once.
    world->PressAt(onFirst);
    world->RunFrames(1);
    finger = onFirst;
    ASSERT_TRUE(world->RunUntil(
        [&] {
            // The finger must change place on every step, as a resting one peels nothing. An odd x
            // gets 3 added and becomes even, and an even one loses 2 and stays even: 541 goes to
            // 544, 542, 540. It stops once the sticker is peeled through.
            finger.x += first.isFinPulling ? 0 : (static_cast<int>(finger.x) % 2 ? 3.0f : -2.0f);
            world->DragTo(finger);
            return first.isFinPulling;
        },
        3));
    world->Release();
    // The sticker is switched off when its flight ends, and by then it must have been counted.
    ASSERT_TRUE(world->RunUntil([&] { return !first.gameObject()->activeSelf(); }, 1));
    EXPECT_EQ(SceneManagerADM11::scmn11->stickerRemoved, 1);
}

struct Refusal {
    content::ADM11Counts counts;
    const char* message;
};

// Lets GoogleTest name a failing row by its message.
void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << refusal.message;
}

class ADM11Builder : public testing_support::WorldTest, public testing::WithParamInterface<Refusal> {};

TEST_P(ADM11Builder, RefusesCountsThatCouldNeverEndAStage) {
    auto c = GetParam();
    // The lambda takes its own copy of the row, so the registered builder does not depend on a
    // local variable.
    levels_testing::ExpectRefused([c](GameObject& root) { content::BuildADM11(root, c.counts); }, c.message);
}

// Five stickers are asked of four and 13 spots of 12, one more than there are. Zero is treated
// differently by the two counts: for the stickers it is refused as below 1, while for the cloth it
// stands for 75 spots, which is again more than 12.
INSTANTIATE_TEST_SUITE_P(
    Table, ADM11Builder,
    testing::Values(Refusal{{.stickerToRemoveNo = 5}, "ADM11: the peeling needs 5 stickers but the level has 4"},
                    Refusal{{.stickerToRemoveNo = 0}, "ADM11: the peeling needs at least 1 sticker but it asks for 0"},
                    Refusal{{.noToBeCleaned = 13}, "ADM11: the cloth needs 13 spots but the level has 12"},
                    Refusal{{.noToBeCleaned = 0}, "ADM11: the cloth needs 75 spots but the level has 12"},
                    Refusal{{.tools = 2}, "ADM11: the tool panel needs 3 cloths but the level has 2"}));

} // namespace

/*
 * Sorts coloured items onto slots in the ADM6 level with a simulated finger, and checks the
 * seating, the glide back of a wrong colour, the haptic pulse and the timing of the end. The
 * fixture finds free items and slots by colour, and Carry() brings one to the other and lets go.
 * What the release sets off plays out over later frames, so the tests run the world on before they
 * look at the result. The level counts its seated items in yerlesmisSayi, and the tests about the
 * end lower the number needed to one.
 */
#include <memory>

#include <gtest/gtest.h>

#include "autoplay/DragTo.h"
#include "content/levels/adm6.h"
#include "content/shared/SceneBuild.h"
#include "game/mechanics/a_series/adm6/PlaceControllerADM6.h"
#include "game/mechanics/a_series/adm6/SceneControllerADM6.h"
#include "game/mechanics/shared/MovableADM6.h"
#include "game/services/HapticMngr.h"
#include "platform/engine/Prefab.h"
#include "platform/physics/Collider.h"
#include "tests/game/support/LevelGame.h"
#include "tests/levels/ExpectRefused.h"
#include "tests/levels/FinishDrag.h"

using namespace platform;

namespace {

class ADM6Sorting : public testing_support::WorldTest {
protected:
    std::unique_ptr<game_testing::LevelGame> game;

    void Open(content::ADM6Counts counts = {}) {
        // The counts are captured by value because the registered builder outlives this call.
        Prefab::Register({"ADM6Test", [counts](GameObject& root) { content::BuildADM6(root, counts); }});
        auto asset = std::make_shared<SceneScriptable>();
        asset->ScenePrefab = *Prefab::Find("ADM6Test");
        asset->sceneInfo = "Sort The Colours";
        game = std::make_unique<game_testing::LevelGame>(*world, asset);
        game->Start();
        ASSERT_TRUE(world->RunUntil([] { return Level().isGameStarted; }, 3));
    }
    static SceneControllerADM6& Level() { return *SceneControllerADM6::sceneManager; }
    // Gives the first item of the colour that is not seated yet, so after a seating the same call
    // finds the next one. It is null when none is left.
    static Ref<MovableADM6> Item(MovableADM6::MyColor colour) {
        for (auto& item : Level().gameObject()->GetComponentsInChildren<MovableADM6>())
            if (item->myColor == colour && !item->seated)
                return item;
        return nullptr;
    }
    // Gives the first slot of the colour in search order. The red shelf has two, so the test that
    // needs both asks the shelf itself.
    static Ref<PlaceControllerADM6> Slot(PlaceControllerADM6::MyColor colour) {
        for (auto& slot : Level().gameObject()->GetComponentsInChildren<PlaceControllerADM6>())
            if (slot->myColor == colour)
                return slot;
        return nullptr;
    }
    // Child 0 of a slot is both the spot where an item lands and the marker for it, so the tests
    // depend on the order of the slot's children.
    static Transform* Seat(const Ref<PlaceControllerADM6>& slot) { return slot->transform()->GetChild(0); }
    // Carries the item over the point with a finger, steering the point under the item, and lets it go there.
    void Carry(const Ref<MovableADM6>& item, Ref<Transform> to) {
        auto carry = autoplay::DragTo::OverGround(item->transform(), std::move(to), 12);
        ASSERT_NO_FATAL_FAILURE(levels_testing::FinishDrag(*world, carry));
        // Arrived says only that the item was over its target when it was let go. The seating or
        // the glide back comes afterwards.
        EXPECT_EQ(carry.result(), autoplay::DragTo::Result::Arrived);
    }
    void Carry(const Ref<MovableADM6>& item, const Ref<PlaceControllerADM6>& slot) { Carry(item, Seat(slot)); }
};

TEST_F(ADM6Sorting, AnItemLetGoOverTwoSlotsSeatsAtTheSeatOfTheOneThatTookIt) {
    Open();
    auto slots = Level().raf1->gameObject()->GetComponentsInChildren<PlaceControllerADM6>();
    ASSERT_EQ(slots.size(), 2u);
    // The red shelf's second slot moved up against the first, so an item between them stays over both.
    slots[1]->initialPos = slots[0]->initialPos + Vector3(0, 0, 0.03f);
    // One frame for the slot to take up its changed initialPos.
    world->RunFrames(1);
    auto* between = content::scene::Node("Between", Level().raf1.Get(),
                                         (Seat(slots[0])->localPosition() + Seat(slots[1])->localPosition()) * 0.5f);
    auto first = Item(MovableADM6::MyColor::Red);
    Carry(first, between->transform());
    world->RunFor(0.5);
    ASSERT_TRUE(first->seated);
    // The active flags must differ: if both slots had taken the item, or neither had, they would
    // be equal.
    ASSERT_NE(slots[0]->gameObject()->activeSelf(), slots[1]->gameObject()->activeSelf()) << "one slot took it";
    // A slot that has taken an item goes inactive, so the taker is the one that is no longer
    // active.
    auto taker = slots[0]->gameObject()->activeSelf() ? slots[1] : slots[0];
    auto other = taker == slots[0] ? slots[1] : slots[0];
    std::cerr << "taker " << (taker == slots[0] ? 0 : 1) << " item " << first->transform()->position().z << " seats "
              << Seat(slots[0])->position().z << " " << Seat(slots[1])->position().z << " ids "
              << slots[0]->GetInstanceID() << " " << slots[1]->GetInstanceID() << "\n";
    // The slots are set 0.03 apart, so an item on the other seat, or halfway between, would miss
    // this tolerance by far.
    EXPECT_LT(Vec3::Distance(first->transform()->position(), Seat(taker)->position()), 1e-5f);
    EXPECT_FALSE(Seat(other)->gameObject()->activeSelf()) << "the other slot's seat marker went out";
    EXPECT_TRUE(other->transform()->GetChild(1)->gameObject()->activeSelf());

    // Item() passes over the seated one, so this is another red item. That it seats shows that the
    // first release did not use up the second slot.
    auto second = Item(MovableADM6::MyColor::Red);
    Carry(second, other);
    world->RunFor(0.5);
    EXPECT_TRUE(second->seated);
    EXPECT_LT(Vec3::Distance(second->transform()->position(), Seat(other)->position()), 1e-5f);
    EXPECT_EQ(Level().yerlesmisSayi, 2);
}

// The shelves' move runs beside the end's: the camera sets off 0.2 s after they start closing.
TEST_F(ADM6Sorting, TheCameraSetsOff0point2SecondsIntoTheShelvesClosing) {
    // One seat is all that is needed here, so the first item placed sets off the end.
    Open({.yerlesecekSayi = 1});
    Carry(Item(MovableADM6::MyColor::Orange), Slot(PlaceControllerADM6::MyColor::Orange));
    ASSERT_TRUE(world->RunUntil([] { return Level().isLevelFinTutorial; }, 1));
    Transform* camera = Level().myCamera->transform();
    // Both places are read as the shelves start to close. After 0.15 s only the shelf has moved,
    // and after 0.25 s the camera has too, which puts its start between the two.
    Vector3 sorting = camera->position();
    Vector3 shelf = Level().raf1->position();
    world->RunFor(0.15);
    EXPECT_EQ(camera->position(), sorting);
    EXPECT_NE(Level().raf1->position(), shelf);
    world->RunFor(0.1);
    EXPECT_NE(camera->position(), sorting);
    ASSERT_TRUE(world->RunUntil([this] { return game->game.StageCompletions() == 1; }, 0.6));
    // Read as soon as the stage counts as complete, so the camera's move must be over by then.
    EXPECT_EQ(camera->position(), Level().cameraFinPos->position());
}

TEST_F(ADM6Sorting, AWrongColourGlidesBackWhileTheRightOneSeatsAndItsSlotGoes) {
    Open();
    auto red = Item(MovableADM6::MyColor::Red);
    Vector3 home = red->transform()->position();
    // Remembered with the place, to show that the item comes back on its own layer as well as to
    // its own spot.
    int layer = red->gameObject()->layer();
    auto blueSlot = Slot(PlaceControllerADM6::MyColor::Blue);
    Carry(red, blueSlot);
    EXPECT_FALSE(blueSlot->transform()->GetChild(0)->gameObject()->activeSelf()) << "no seat marker for red";
    world->RunFor(0.5);
    EXPECT_EQ(red->transform()->position(), home);
    EXPECT_EQ(red->gameObject()->layer(), layer);
    EXPECT_FALSE(red->isDropped);
    EXPECT_TRUE(blueSlot->gameObject()->activeSelf());

    auto redSlot = Slot(PlaceControllerADM6::MyColor::Red);
    // The same item is carried again, so the failed try must have left nothing behind that holds
    // it back.
    Carry(red, redSlot);
    world->RunFor(0.5);
    EXPECT_TRUE(red->seated);
    // With its collider off the item can no longer be hit by a touch, and with the shelf as its
    // parent it moves along when the shelf closes.
    EXPECT_FALSE(red->GetComponent<Collider>()->enabled());
    EXPECT_EQ(red->transform()->parent(), Level().raf1.Get());
    EXPECT_FALSE(redSlot->gameObject()->activeSelf()) << "its slot goes";
    EXPECT_EQ(Level().yerlesmisSayi, 1);
    // Six seats are needed by default, so a single one does not complete the stage.
    EXPECT_EQ(game->game.StageCompletions(), 0);
}

TEST_F(ADM6Sorting, AGlideBackPulsesUntilItEndsAndALevelHiddenMidGlideStopsThePulse) {
    Open();
    auto red = Item(MovableADM6::MyColor::Red);
    Vector3 home = red->transform()->position();
    Carry(red, Slot(PlaceControllerADM6::MyColor::Blue));
    // The pulse is already running right after the release, while the glide has only begun.
    EXPECT_TRUE(KUVO::HapticMngr::hptcrtn.Running());
    world->RunFor(0.4);
    EXPECT_FALSE(KUVO::HapticMngr::hptcrtn.Running());

    Carry(red, Slot(PlaceControllerADM6::MyColor::Orange));
    // If no pulse ran here, finding it stopped further down would prove nothing.
    ASSERT_TRUE(KUVO::HapticMngr::hptcrtn.Running());
    // The glide is cut off, so its normal end cannot be what stops the pulse. Hiding the level has
    // to do that.
    Level().gameObject()->SetActive(false);
    world->RunFrames(2);
    EXPECT_FALSE(KUVO::HapticMngr::hptcrtn.Running());
    // The item is put back home at once and is not left where the glide broke off.
    EXPECT_EQ(red->transform()->position(), home);
}

TEST_F(ADM6Sorting, TheLastSeatEndsTheLevelOnce0point3SecondsLater) {
    Open({.yerlesecekSayi = 1});
    Carry(Item(MovableADM6::MyColor::Orange), Slot(PlaceControllerADM6::MyColor::Orange));
    ASSERT_TRUE(world->RunUntil([] { return Level().yerlesmisSayi == 1; }, 1));
    // The end is still open 0.25 s after the seat and is flagged by 0.35 s, which brackets the 0.3
    // s delay.
    world->RunFor(0.25);
    EXPECT_FALSE(Level().isLevelFinTutorial);
    world->RunFor(0.1);
    EXPECT_TRUE(Level().isLevelFinTutorial);
    // Another seat while the shelves close counts, and ends nothing more.
    Carry(Item(MovableADM6::MyColor::Blue), Slot(PlaceControllerADM6::MyColor::Blue));
    // The count goes past the 1 that was needed, and two seconds later the stage has still been
    // completed only once.
    ASSERT_TRUE(world->RunUntil([] { return Level().yerlesmisSayi == 2; }, 1));
    world->RunFor(2);
    EXPECT_EQ(game->game.StageCompletions(), 1);
}

struct Refusal {
    content::ADM6Counts counts;
    const char* message;
};

// Lets a failing row show its expected message in the test output.
void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << refusal.message;
}

class ADM6Builder : public testing_support::WorldTest, public testing::WithParamInterface<Refusal> {};

TEST_P(ADM6Builder, RefusesASeatCountTheItemsCouldNeverReach) {
    auto c = GetParam();
    levels_testing::ExpectRefused([c](GameObject& root) { content::BuildADM6(root, c.counts); }, c.message);
}

// The default level has 6 items, which is one short of 7. With 1 item per colour there are only 3,
// while the default need stays at 6. A need of 0 is refused because no seating could bring it
// about.
INSTANTIATE_TEST_SUITE_P(
    Table, ADM6Builder,
    testing::Values(Refusal{{.yerlesecekSayi = 7}, "ADM6: the sorting needs 7 seatable items but the level has 6"},
                    Refusal{{.itemsPerColour = 1}, "ADM6: the sorting needs 6 seatable items but the level has 3"},
                    Refusal{{.yerlesecekSayi = 0},
                            "ADM6: the sorting needs at least 1 seated item but the level asks for 0"}));

} // namespace

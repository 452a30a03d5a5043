/*
 * Drags an item over a ground plane with simulated touches and checks where it ends up: kept by a
 * slot, or gliding back home. World points are projected to the screen for each touch, and the
 * drag code casts them back onto the item or the ground. Layers carry much of the state: a held or
 * gliding item lies on the layer that rays skip and gets its own layer back once home. The slot
 * reports overlap through isInPlace, while the drop callback decides whether the item is taken.
 */
#include <vector>

#include <gtest/gtest.h>

#include "game/mechanics/shared/DragDrop.h"
#include "game/mechanics/shared/Movable.h"
#include "game/mechanics/shared/MovableADM6.h"
#include "game/mechanics/shared/MovePlane.h"
#include "game/services/HapticMngr.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "tests/game/mechanics/shared/Near.h"
#include "tests/game/mechanics/shared/TouchPanel.h"
#include "tests/support/TestWorld.h"

using mechanics_testing::ExpectNear;
using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

namespace {

// A slot: isInPlace while an item overlaps its trigger. It lies on the ray-skipped layer so the surface under
// it stays reachable.
class Slot : public platform::Behaviour {
public:
    // Entering and staying do the same, so the flag is set on first contact and renewed while the
    // overlap lasts, even if it was cleared in between.
    void OnTriggerEnter(platform::Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(platform::Collider& other) override {
        if (auto item = other.GetComponent<MovableItem>())
            item->isInPlace = true;
    }
    void OnTriggerExit(platform::Collider& other) override {
        if (auto item = other.GetComponent<MovableItem>())
            item->isInPlace = false;
    }
};

// Must differ from both 0 and 2, or the checks that the item gets its own layer back could pass by
// accident.
constexpr int ItemLayer = 5;
// Half the item's height of 0.5, so it rests on the ground. While dragged it sits at the ground
// point itself, y = 0, so coming home has to restore the height as well.
const Vector3 Home{-1, 0.25f, 0};
const Vector3 SlotAt{1.2f, 0, 0};

class DragDropTest : public testing_support::WorldTest {
protected:
    // The order of these members matters: the item is added to the object declared above it, and
    // SetUp() expects the ground to exist already.
    platform::Camera* camera = mechanics_testing::GroundView();
    DragDrop* drag = GameObject::Create("Manager")->AddComponent<DragDrop>();
    GameObject* object = GameObject::Create("Item");
    Movable* item = object->AddComponent<Movable>();
    int drops = 0;
    bool slotFull = false;

    void SetUp() override {
        GameObject::Find("Ground")->AddComponent<MovePlane>();
        object->SetLayer(ItemLayer);
        object->transform()->SetPosition(Home);
        object->AddComponent<platform::BoxCollider>()->size = {0.5f, 0.5f, 0.5f};
        object->AddComponent<platform::Rigidbody>()->isKinematic = true;
        auto* slot = GameObject::Create("Slot");
        // On the skipped layer, so a finger over the slot still hits the ground beneath it.
        slot->SetLayer(2);
        slot->transform()->SetPosition(SlotAt);
        auto* trigger = slot->AddComponent<platform::BoxCollider>();
        trigger->isTrigger = true;
        trigger->size = {0.6f, 1, 0.6f};
        slot->AddComponent<Slot>();
        // Names the type that can be picked up and the type of surface it is dragged over.
        drag->Use<Movable, MovePlane>();
        drag->myCamera = camera;
        // False refuses the item, which then glides back. True takes it, and isDropped records
        // that.
        drag->drop = [this](MovableItem& dropped) {
            ++drops;
            if (slotFull)
                return false;
            dropped.isDropped = true;
            return true;
        };
        world->RunFrames(1);
    }
    Vector2 On(const Vector3& p) const { return Vector2(camera->WorldToScreenPoint(p)); }
    Vector3 At() const { return object->transform()->position(); }
    void Press(const Vector3& p) {
        world->PressAt(On(p));
        world->RunFrames(1);
    }
    void DragTo(const Vector3& p) {
        world->DragTo(On(p));
        world->RunFrames(2);
    }
    void Release() {
        world->Release();
        world->RunFrames(1);
    }
    // Time for the return glide and more.
    void Settle() { world->RunFor(0.6); }
    bool Held() const { return drag->holdedObj == object->transform(); }
};

// Compares to within float rounding, for positions that must be restored exactly. ExpectNear is
// for points found by casting a ray.
void ExpectAt(const Vector3& actual, const Vector3& expected) {
    for (int axis = 0; axis < 3; ++axis)
        EXPECT_FLOAT_EQ(actual[axis], expected[axis]) << "axis " << axis;
}

// Where a ray meets the ground.
TEST_F(DragDropTest, ReleasedOutsideASlotItGlidesBackExactlyAndIsPickableOnlyOnceBack) {
    Press(Home);
    ASSERT_TRUE(Held());
    // Without the change of layer, the ray from the finger would hit the held item instead of the
    // ground behind it.
    EXPECT_EQ(object->layer(), 2);
    DragTo({0.5f, 0, 0.8f});
    ExpectNear(At(), {0.5f, 0, 0.8f});
    Release();
    EXPECT_FALSE(Held());
    EXPECT_EQ(drag->loseObject, object->transform());

    // Mid-glide the item is on the ray-skipped layer: a press on it picks nothing.
    world->RunFrames(3);
    EXPECT_NE(At(), Home);
    Press(At());
    EXPECT_FALSE(Held());
    Release();

    Settle();
    ExpectAt(At(), Home);
    EXPECT_EQ(object->layer(), ItemLayer) << "its own layer, not layer 0";
    Press(Home);
    EXPECT_TRUE(Held());
}

TEST_F(DragDropTest, APressOffTheItemSlidOntoItPicksNothing) {
    // The press lands on bare ground. An item is picked only at the moment of the press, so
    // sliding over it afterwards must have no effect.
    Press({0.5f, 0, -1});
    DragTo(Home);
    DragTo({0, 0, 1});
    Release();
    EXPECT_FALSE(Held());
    ExpectAt(At(), Home);
}

TEST_F(DragDropTest, WhereTheRayMissesEverySurfaceTheItemStaysUntilTheRelease) {
    Press(Home);
    DragTo({0.5f, 0, 0.5f});
    // Off the ground: the ray meets nothing.
    DragTo({6, 0, 0.5f});
    // The item keeps the last point the ray found and does not follow the finger beyond the edge.
    ExpectNear(At(), {0.5f, 0, 0.5f});
    Release();
    Settle();
    ExpectAt(At(), Home);
}

TEST_F(DragDropTest, ASlotsDropKeepsTheItemAndAFullSlotSendsItBack) {
    struct Case {
        bool full;
        bool seated;
        bool returns;
    };
    // Full: refused at once. Taken and seated: the slot owns it. Taken but never seated, at rest outside
    // every slot: it comes back rather than stay stranded on layer 2.
    for (auto c : {Case{true, false, true}, Case{false, true, false}, Case{false, false, true}}) {
        SCOPED_TRACE(testing::Message() << "full " << c.full << " seated " << c.seated);
        object->transform()->SetPosition(Home);
        // The rounds share one item, so position, flags and counter are put back before each.
        item->isDropped = item->isInPlace = false;
        slotFull = c.full;
        drops = 0;
        Press(Home);
        DragTo(SlotAt);
        ASSERT_TRUE(item->isInPlace);
        // This replaces the drop callback for good, which works because the only round that does
        // so is the last.
        if (!c.full && !c.seated)
            drag->drop = [](MovableItem& dropped) {
                // Taken, then moved off the slot (a bounce): nothing seats it.
                dropped.isDropped = true;
                dropped.transform()->SetPosition({0, 0.25f, 1});
                return true;
            };
        Release();
        // Set only after the release, playing the part of a slot that has accepted the item and
        // keeps it.
        if (c.seated)
            item->seated = true;
        Settle();
        if (c.full) {
            EXPECT_EQ(drops, 1) << "the slot was asked";
        }
        if (c.returns) {
            ExpectAt(At(), Home);
            EXPECT_EQ(object->layer(), ItemLayer);
            EXPECT_FALSE(item->isDropped);
        } else {
            ExpectNear(At(), {SlotAt.x, 0, SlotAt.z});
            EXPECT_TRUE(item->isDropped);
            EXPECT_EQ(object->layer(), 2);
        }
        // A kept item stays on layer 2, where the next round's press would pass through it.
        object->SetLayer(ItemLayer);
        item->seated = false;
    }
}

TEST_F(DragDropTest, AGlideCutShortByDeactivationStopsItsPulseAndLeavesTheItemHome) {
    // With no interval between pulses, the haptic flag is already set right after the release. The
    // glide is then cut off with no further frame, so the checks below show that deactivation
    // itself stops the pulse and puts the item home.
    drag->options.glidePulseEvery = 0;
    Press(Home);
    DragTo({0.5f, 0, 0.5f});
    Release();
    ASSERT_TRUE(KUVO::HapticMngr::hptcrtn);
    drag->gameObject()->SetActive(false);
    EXPECT_FALSE(KUVO::HapticMngr::hptcrtn);
    ExpectAt(At(), Home);
    EXPECT_EQ(object->layer(), ItemLayer);
}

TEST_F(DragDropTest, TheLashFormEasesItsHoldReportsPickAndReleaseAndReturnsToAPoseWithItsRotation) {
    int picks = 0;
    std::vector<bool> releases;
    bool still = true;
    drag->options.holdRate = 20;
    // While this returns true, the item is held but does not follow the finger. The first drag
    // therefore leaves it at Home.
    drag->options.holdStill = [&](MovableItem&) { return still; };
    drag->options.onPick = [&](MovableItem&) { ++picks; };
    drag->options.onRelease = [&](MovableItem&, bool taken) { releases.push_back(taken); };
    auto* pose = GameObject::Create("Pose")->transform();
    pose->SetPosition({0, 0.25f, -1});
    pose->SetRotation(platform::Quat::Euler(0, 90, 0));
    drag->options.returnPose = pose;
    // Starts with a rotation unlike the pose's, so matching the pose later shows that the rotation
    // was taken over too.
    object->transform()->SetRotation(platform::Quat::Euler(0, 0, 30));

    Press(Home);
    EXPECT_EQ(picks, 1);
    DragTo({0.5f, 0, 0.8f});
    ExpectAt(At(), Home);
    still = false;
    // Calls the world directly, because the fixture's DragTo() runs two frames and only a single
    // eased step is to be measured. The whole way is about 1.7 units long.
    world->DragTo(On({0.5f, 0, 0.8f}));
    world->RunFrames(1);
    // One eased frame covers a fraction of the way, never all of it.
    EXPECT_GT(glm::distance(At(), Home), 0.01f);
    EXPECT_GT(glm::distance(At(), Vector3{0.5f, 0, 0.8f}), 0.1f);
    world->RunFor(0.5);
    ExpectNear(At(), {0.5f, 0, 0.8f});
    Release();
    Settle();
    ExpectAt(At(), pose->position());
    EXPECT_LT(platform::Quat::Angle(object->transform()->rotation(), pose->rotation()), 0.1f);

    // The item now rests at the pose, so it has to be picked up there and not at Home.
    Press(At());
    DragTo(SlotAt);
    world->RunFor(0.5);
    Release();
    EXPECT_EQ(picks, 2);
    // The first release was over open ground, so nothing took the item; the second was over the
    // slot, whose callback accepted it.
    EXPECT_EQ(releases, (std::vector<bool>{false, true}));
}

} // namespace

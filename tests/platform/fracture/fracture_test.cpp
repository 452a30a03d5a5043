/*
 * Checks that a shot from a DestructionGun finds the slab under it, replaces it with shards when
 * it carries a Fracturable, and reports this through onFracture. The fixture sets up a gun
 * pointing down and stores each event, so the tests can look at the target, the hit point and the
 * shards. Slabs are children of one level object, and shards are expected to join them there.
 * Shards come either as boxes cut by count or from functions supplied by the test.
 */
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/fracture/DestructionGun.h"
#include "platform/fracture/Fracturable.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "tests/support/TestWorld.h"

using namespace platform;

namespace {

class FractureTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        level = GameObject::Create("level");
        auto* tool = GameObject::Create("trowel");
        tool->transform()->SetPosition({0, 2, 0});
        // The gun sits 2 above the origin and faces down, so with a range of 5 it reaches a slab
        // at height 0.
        tool->transform()->SetForward(Vec3::down);
        gun = tool->AddComponent<DestructionGun>();
        gun->range = 5;
        gun->onFracture.Add([this](const FractureEvent& e) { events.push_back(e); });
    }

    // A 2 × 0.5 × 2 slab under the gun at x; breakable into `shards` boxes when asked.
    GameObject* Slab(float x, int shards = 0) {
        auto* go = GameObject::Create("powder", level->transform());
        go->transform()->SetPosition({x, 0, 0});
        go->AddComponent<MeshFilter>()->sharedMesh = Mesh::Primitive(PrimitiveKind::Box, {2, 0.5f, 2});
        go->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
        go->AddComponent<BoxCollider>()->size = {2, 0.5f, 2};
        if (shards > 0)
            go->AddComponent<Fracturable>()->shardCount = shards;
        return go;
    }

    // Counts the direct children of level, including inactive ones, so a broken slab still counts
    // beside its shards.
    int Shards() const { return level->transform()->childCount(); }

    GameObject* level = nullptr;
    DestructionGun* gun = nullptr;
    MaterialRef material = std::make_shared<Material>("powder");
    std::vector<FractureEvent> events;
};

TEST_F(FractureTest, EveryShotIsCountedAndOnlyAuthoredObjectsBreak) {
    EXPECT_FALSE(gun->Shoot(1));
    auto* plain = Slab(0);
    // This slab has no Fracturable, so the shot leaves it active and raises no event, but it still
    // adds to the shot count.
    EXPECT_FALSE(gun->Shoot(1));
    EXPECT_TRUE(plain->activeSelf());
    EXPECT_EQ(Shards(), 1);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(gun->shotCount(), 2);
}

TEST_F(FractureTest, ABreakableSlabBecomesBoxShardsWithRigidBodiesInItsPlace) {
    auto* slab = Slab(0, 8);
    EXPECT_TRUE(gun->Shoot(1));

    // The slab is switched off, not destroyed, which is why the event can still point to it.
    EXPECT_FALSE(slab->activeSelf());
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].shotId, 1);
    EXPECT_EQ(events[0].target, slab);
    // The slab is 0.5 thick and centred at height 0, so its top face is at 0.25.
    EXPECT_NEAR(events[0].point.y, 0.25f, 1e-4f);
    ASSERT_EQ(events[0].shards.size(), 8u);
    Bounds slabBox({0, 0, 0}, {2, 0.5f, 2});
    for (auto& shard : events[0].shards) {
        EXPECT_EQ(shard->transform()->parent(), level->transform());
        EXPECT_TRUE(shard->activeInHierarchy());
        EXPECT_TRUE(slabBox.Contains(shard->transform()->position()));
        ASSERT_TRUE(shard->GetComponent<Rigidbody>());
        EXPECT_FLOAT_EQ(shard->GetComponent<Rigidbody>()->mass, 0.1f);
        ASSERT_TRUE(shard->GetComponent<BoxCollider>());
        EXPECT_LT(shard->GetComponent<BoxCollider>()->size.x, 1.f);
        EXPECT_EQ(shard->GetComponent<MeshRenderer>()->sharedMaterial(), material);
    }
    // Eight shards and the inactive slab.
    EXPECT_EQ(Shards(), 9);

    float before = events[0].shards[0]->transform()->position().y;
    // The slab is inactive by now and the shards are not breakable, so nothing fractures a second
    // time.
    EXPECT_FALSE(gun->Shoot(1));
    EXPECT_EQ(events.size(), 1u);
    EXPECT_EQ(gun->shotCount(), 2);
    world->RunFrames(20);
    // The shards fall once frames run, which shows that their bodies are live.
    EXPECT_LT(events[0].shards[0]->transform()->position().y, before);
}

TEST_F(FractureTest, AuthoredShardsAreBuiltInPlaceAndGivenBodies) {
    auto* slab = Slab(3);
    // Turned so that placing the pieces in world axes by mistake would show in the positions
    // below.
    slab->transform()->SetEulerAngles({0, 90, 0});
    auto* f = slab->AddComponent<Fracturable>();
    f->shardMass = 0.5f;
    // Each function builds one piece under the transform it is given, so its position is in the
    // slab's own space.
    f->shardPrefabs = {
        [](Transform* parent) {
            auto* piece = GameObject::Create("left", parent);
            piece->transform()->SetLocalPosition({-0.5f, 0, 0});
            return piece;
        },
        [](Transform* parent) {
            auto* piece = GameObject::Create("right", parent);
            piece->transform()->SetLocalPosition({0.5f, 0, 0});
            // This piece brings its own body. It has to keep the kinematic flag and still receive
            // the shard mass.
            piece->AddComponent<Rigidbody>()->isKinematic = true;
            return piece;
        },
    };
    // An explicit ray replaces the gun's own position and facing, which would miss a slab at x =
    // 3.
    EXPECT_TRUE(gun->Shoot(7, Ray({3, 2, 0}, Vec3::down)));

    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].shotId, 7);
    auto& shards = events[0].shards;
    ASSERT_EQ(shards.size(), 2u);
    EXPECT_EQ(shards[0]->name(), "left");
    // The local {-0.5, 0, 0} turned by 90 about y is {0, 0, 0.5}, and the slab adds its x of 3.
    // The world position has to hold when the piece moves over to level.
    EXPECT_NEAR(glm::length(shards[0]->transform()->position() - Vector3(3, 0, 0.5f)), 0, 1e-5f);
    EXPECT_NEAR(glm::length(shards[1]->transform()->position() - Vector3(3, 0, -0.5f)), 0, 1e-5f);
    for (auto& shard : shards) {
        EXPECT_EQ(shard->transform()->parent(), level->transform());
        EXPECT_FLOAT_EQ(shard->GetComponent<Rigidbody>()->mass, 0.5f);
    }
    EXPECT_TRUE(shards[1]->GetComponent<Rigidbody>()->isKinematic);
    EXPECT_TRUE(f->fractured());
    // A second break yields no shards.
    EXPECT_TRUE(f->Fracture().empty());
}

TEST_F(FractureTest, ARadiusBreaksTheNeighboursUnderTheTool) {
    struct Case {
        float radius;
        size_t broken;
    };
    // The slabs cover x from -1 to 1 and from 1.2 to 3.2, and the ray comes down at 0.8. The
    // neighbour is 0.4 away, so a radius of 0.5 reaches it and a radius of 0 does not.
    const Case cases[] = {{0, 1}, {0.5f, 2}};
    float z = 0;
    for (auto& c : cases) {
        SCOPED_TRACE(c.radius);
        Slab(0, 2)->transform()->SetPosition({0, 0, z});
        Slab(2.2f, 2)->transform()->SetPosition({2.2f, 0, z});
        gun->radius = c.radius;
        events.clear();
        EXPECT_TRUE(gun->Shoot(1, Ray({0.8f, 2, z}, Vec3::down)));
        EXPECT_EQ(events.size(), c.broken);
        // Moves the next case well away from the pieces this one leaves behind.
        z += 10;
    }
}

} // namespace

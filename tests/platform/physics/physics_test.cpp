/*
 * Checks the physics layer from the game's side: bodies, colliders, contact callbacks, rays,
 * joints and sleep. The fixture makes one frame equal one physics step, so a test can change
 * something, run a frame and compare the exact callbacks of that step. Recorder components write
 * their callbacks to one shared list, which also fixes the order across objects. Gravity and layer
 * names are static and shared, so tests set the values that they depend on.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/base/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshFilter.h"
#include "tests/support/TestWorld.h"

using namespace platform;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Writes every contact callback it gets as "<object>.<Event>(<other object>)".
struct Recorder : Behaviour {
    // Points to the fixture's list and is set by Listen. Note dereferences it without a check, so
    // a Recorder must be added through Listen.
    std::vector<std::string>* log = nullptr;
    // Optional hook, run after the event has been logged, with which a test can change the scene
    // in the middle of a step.
    std::function<void(Collider&)> onTriggerEnter;
    // A copy, so the contact data can still be read after the callback has returned.
    Collision lastCollision;

    void Note(const char* what, const Component& other) {
        log->push_back(name() + "." + what + "(" + other.name() + ")");
    }
    void OnTriggerEnter(Collider& c) override {
        Note("TriggerEnter", c);
        if (onTriggerEnter)
            onTriggerEnter(c);
    }
    void OnTriggerStay(Collider& c) override { Note("TriggerStay", c); }
    void OnTriggerExit(Collider& c) override { Note("TriggerExit", c); }
    void OnCollisionEnter(Collision& c) override {
        Note("CollisionEnter", *c.collider);
        lastCollision = c;
    }
    void OnCollisionStay(Collision& c) override { Note("CollisionStay", *c.collider); }
    void OnCollisionExit(Collision& c) override { Note("CollisionExit", *c.collider); }
};

class PhysicsTest : public testing_support::WorldTest {
protected:
    void SetUp() override { Time::frameLength = Time::fixedDeltaTime; } // one step per frame

    // Sets a world position, also for a child: under a parent scaled by 2, a child asked for at z
    // 10 stands at world z 10 and not 20.
    GameObject* Object(const std::string& name, Vector3 at, Transform* parent = nullptr) {
        auto* go = GameObject::Create(name, parent);
        go->transform()->SetPosition(at);
        return go;
    }
    // The size gives full edge lengths around the position, so the default box reaches 0.5 to
    // either side.
    BoxCollider* Box(const std::string& name, Vector3 at, Vector3 size = {1, 1, 1}, bool trigger = false) {
        auto* box = Object(name, at)->AddComponent<BoxCollider>();
        box->size = size;
        box->isTrigger = trigger;
        return box;
    }
    // Puts the Recorder on the object that owns the component. It hears what that object gets,
    // which for an object with a body includes contacts of colliders on its children.
    Recorder* Listen(Component* c) {
        auto* r = c->gameObject()->AddComponent<Recorder>();
        r->log = &events;
        return r;
    }
    // Events of the last frame only.
    std::vector<std::string> Frame() {
        // Clearing first drops whatever earlier frames logged, including frames run directly
        // through the world.
        events.clear();
        world->RunFrames(1);
        return events;
    }

    std::vector<std::string> events;
};

TEST_F(PhysicsTest, FallingBodyLandsOnBoxAndReportsTheCollision) {
    // Centred at -0.5 and 1 high, so its top lies at y = 0, where the contact point is expected.
    auto* ground = Box("ground", {0, -0.5f, 0}, {10, 1, 10});
    auto* ball = Object("ball", {0, 2, 0});
    ball->AddComponent<SphereCollider>()->radius = 0.5f;
    auto* body = ball->AddComponent<Rigidbody>();
    auto* ballLog = Listen(body);
    Listen(ground);

    ASSERT_TRUE(world->RunUntil([&] { return !events.empty(); }, 2));
    EXPECT_THAT(events, ElementsAre("ground.CollisionEnter(ball)", "ball.CollisionEnter(ground)"));
    const Collision& hit = ballLog->lastCollision;
    EXPECT_EQ(hit.gameObject(), ground->gameObject());
    // The ground has no body, so there is none to report. The normal below points up, from the
    // ground towards the ball that received this collision.
    EXPECT_FALSE(hit.rigidbody);
    ASSERT_GT(hit.contactCount(), 0);
    EXPECT_NEAR(hit.GetContact(0).normal.y, 1, 1e-3);
    EXPECT_NEAR(hit.GetContact(0).point.y, 0, 0.05);
    EXPECT_EQ(hit.GetContact(0).thisCollider.Get(), ball->GetComponent<SphereCollider>().Get());
    // Falling 1.5 m: about 5.4 m/s at impact, seen from the ball as the ground coming up.
    EXPECT_NEAR(hit.relativeVelocity.y, 5.4, 0.3);

    EXPECT_THAT(Frame(), ElementsAre("ground.CollisionStay(ball)", "ball.CollisionStay(ground)"));
    world->RunFor(2);
    EXPECT_NEAR(ball->transform()->position().y, 0.5, 0.02);
    EXPECT_NEAR(glm::length(body->velocity()), 0, 0.05);
    EXPECT_NEAR(ground->transform()->position().y, -0.5, 1e-6) << "static colliders stay put";
}

TEST_F(PhysicsTest, GravityAndForceModesChangeVelocityByTheirRules) {
    struct Case {
        const char* what;
        Vector3 gravity;
        bool useGravity;
        ForceMode mode;
        Vector3 push;
        Vector3 afterOneStep; // mass 2, step 0.02 s
    };
    // With mass 2 and a step of 0.02: Force gives 10 / 2 x 0.02 = 0.1, Acceleration ignores mass
    // and gives 10 x 0.02 = 0.2, Impulse ignores the step and gives 10 / 2 = 5, and VelocityChange
    // is taken as it is. Gravity works as an acceleration: -9.81 x 0.02 = -0.1962.
    const Case cases[] = {
        {"default gravity", {0, -9.81f, 0}, true, ForceMode::Force, {0, 0, 0}, {0, -0.1962f, 0}},
        {"game gravity", {0, -30, 0}, true, ForceMode::Force, {0, 0, 0}, {0, -0.6f, 0}},
        {"gravity off", {0, -30, 0}, false, ForceMode::Force, {0, 0, 0}, {0, 0, 0}},
        {"force", {0, 0, 0}, true, ForceMode::Force, {10, 0, 0}, {0.1f, 0, 0}},
        {"acceleration", {0, 0, 0}, true, ForceMode::Acceleration, {10, 0, 0}, {0.2f, 0, 0}},
        {"impulse", {0, 0, 0}, true, ForceMode::Impulse, {10, 0, 0}, {5, 0, 0}},
        {"velocity change", {0, 0, 0}, true, ForceMode::VelocityChange, {10, 0, 0}, {10, 0, 0}},
    };
    float x = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Physics::gravity = c.gravity;
        // Moves each case 10 further along x. The previous object is destroyed at the end of its
        // turn.
        auto* go = Object(c.what, {x += 10, 0, 0});
        go->AddComponent<SphereCollider>();
        auto* body = go->AddComponent<Rigidbody>();
        body->mass = 2;
        body->useGravity = c.useGravity;
        body->AddForce(c.push, c.mode);
        world->RunFrames(1);
        EXPECT_NEAR(body->velocity().x, c.afterOneStep.x, 1e-3);
        EXPECT_NEAR(body->velocity().y, c.afterOneStep.y, 1e-3);
        world->RunFrames(1);
        // Compares x alone, because gravity goes on adding to y in the second step.
        EXPECT_NEAR(body->velocity().x, c.afterOneStep.x, 1e-3) << "a force lasts one step";
        DestroyImmediate(go);
    }
}

TEST_F(PhysicsTest, ExplosionPushesAwayFromTheCentreFallingOffToTheRadius) {
    Physics::gravity = {0, 0, 0};
    struct Case {
        Vector3 at;
        float upwards;
        Vector3 velocity; // impulse 10 on mass 1, radius 4
    };
    // In the third case the distance of 2 out of 4 halves the impulse to 5. The direction runs
    // from the lowered centre 0, -2, 0 to 2, 0, 0, which is 45 degrees, so x and y each get 5 x
    // 0.70711.
    const Case cases[] = {
        {{1, 0, 0}, 0, {7.5f, 0, 0}},                    // a quarter of the radius out: 3/4 of the force
        {{0, 0, -3}, 0, {0, 0, -2.5f}},                  // direction from the centre to the body
        {{2, 0, 0}, 2, {5 * 0.70711f, 5 * 0.70711f, 0}}, // the centre lowered by 2 for the direction only
        {{0, 4.5f, 0}, 0, {0, 0, 0}},                    // beyond the radius
    };
    std::vector<Rigidbody*> bodies;
    for (const auto& c : cases) {
        // Cases stand 100 apart, so no explosion reaches another's body. The offset uses the size
        // before push_back here and the size minus one after it, which is the same number.
        auto* go = Object("body", c.at + Vector3(100 * bodies.size(), 0, 0));
        go->AddComponent<SphereCollider>()->radius = 0.1f;
        bodies.push_back(go->AddComponent<Rigidbody>());
        bodies.back()->AddExplosionForce(10, Vector3(100 * (bodies.size() - 1), 0, 0), 4, c.upwards,
                                         ForceMode::Impulse);
    }
    world->RunFrames(1);
    for (size_t i = 0; i < bodies.size(); ++i) {
        SCOPED_TRACE(i);
        Vector3 v = bodies[i]->velocity();
        EXPECT_NEAR(v.x, cases[i].velocity.x, 1e-3);
        EXPECT_NEAR(v.y, cases[i].velocity.y, 1e-3);
        EXPECT_NEAR(v.z, cases[i].velocity.z, 1e-3);
    }
}

// A kinematic body slides through a static collider; one of the two is a trigger.
TEST_F(PhysicsTest, KinematicAndStaticTriggerPairsEnterStayAndExit) {
    struct Case {
        const char* what;
        bool movingIsTrigger;
        bool staticIsTrigger;
        bool movingHasBody;
        std::vector<std::string> enter;
    };
    // The holder has no collider of its own; it hears of the contact because the tool's collider
    // belongs to its body. Without that body both sides are static and the pair reports nothing,
    // even though they overlap.
    const std::vector<Case> cases = {
        {"trigger on a kinematic child",
         true,
         false,
         true,
         {"wall.TriggerEnter(tool)", "tool.TriggerEnter(wall)", "holder.TriggerEnter(wall)"}},
        {"kinematic solid into a static trigger",
         false,
         true,
         true,
         {"wall.TriggerEnter(tool)", "tool.TriggerEnter(wall)", "holder.TriggerEnter(wall)"}},
        {"two static colliders never report", true, false, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* wall = Box("wall", {0, 0, 0}, {1, 1, 1}, c.staticIsTrigger);
        auto* holder = Object("holder", {-3, 0, 0});
        if (c.movingHasBody)
            holder->AddComponent<Rigidbody>()->isKinematic = true;
        auto* tool = Object("tool", {-3, 0, 0}, holder->transform())->AddComponent<SphereCollider>();
        tool->radius = 0.25f;
        tool->isTrigger = c.movingIsTrigger;
        Listen(wall);
        Listen(tool);
        Listen(holder->transform());
        EXPECT_THAT(Frame(), IsEmpty());

        // Null in the case without a body, which moveTo uses to choose how it moves the holder.
        auto* body = holder->GetComponent<Rigidbody>().Get();
        // A kinematic body is sent with MovePosition, which takes effect in the next step; without
        // a body the transform is set directly.
        auto moveTo = [&](float x) {
            if (body)
                body->MovePosition({x, 0, 0});
            else
                holder->transform()->SetPosition({x, 0, 0});
        };
        // At -0.5 the sphere of radius 0.25 reaches in to -0.25, past the wall's face at -0.5. At
        // 0.5 it still overlaps from the other side, so that move gives a stay, and 3 is clear of
        // the wall.
        moveTo(-0.5f);
        EXPECT_THAT(Frame(), ::testing::ContainerEq(c.enter));
        if (c.movingHasBody) {
            EXPECT_FLOAT_EQ(holder->transform()->position().x, -0.5f) << "the step moved the transform";
            moveTo(0.5f);
            EXPECT_THAT(Frame(),
                        ElementsAre("wall.TriggerStay(tool)", "tool.TriggerStay(wall)", "holder.TriggerStay(wall)"));
            moveTo(3);
            EXPECT_THAT(Frame(),
                        ElementsAre("wall.TriggerExit(tool)", "tool.TriggerExit(wall)", "holder.TriggerExit(wall)"));
        }
        EXPECT_THAT(Frame(), IsEmpty());
        // Both objects go before the next case, which builds new ones with the same names in the
        // same place.
        DestroyImmediate(wall->gameObject());
        DestroyImmediate(holder);
    }
}

TEST_F(PhysicsTest, BodyMovedBySettingItsTransformFiresTheTrigger) {
    auto* zone = Box("zone", {0, 0, 0}, {2, 2, 2}, true);
    auto* piece = Object("piece", {5, 0, 0});
    piece->AddComponent<BoxCollider>()->size = {0.2f, 0.2f, 0.2f};
    piece->AddComponent<Rigidbody>()->isKinematic = true;
    Listen(zone);
    world->RunFrames(2);
    // Goes round MovePosition on purpose: the step has to take over the new place, find the
    // overlap there and not put the body back.
    piece->transform()->SetPosition({0.5f, 0, 0});
    EXPECT_THAT(Frame(), ElementsAre("zone.TriggerEnter(piece)"));
    EXPECT_FLOAT_EQ(piece->transform()->position().x, 0.5f) << "a teleport is not undone by the step";
}

// Static colliders rest between moves; one moved (here by its parent) or shown is met where it now stands, by
// rays and by a body asleep there.
TEST_F(PhysicsTest, AStaticColliderMovedOrShownIsMetWhereItStands) {
    auto* holder = Object("holder", {0, 0, 0});
    auto* wall = Object("wall", {0, 0, 0}, holder->transform())->AddComponent<BoxCollider>();
    const Ray ray({-5, 0, 0}, Vec3::right);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_NEAR(hit.point.x, -0.5f, 1e-3);
    world->RunFrames(3);
    holder->transform()->SetPosition({3, 0, 0});
    // No frame runs between the parent's move and this ray, so the query itself must see the new
    // place. The wall's near face is at 3 - 0.5 = 2.5.
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_NEAR(hit.point.x, 2.5f, 1e-3) << "moved through its parent";

    auto* sleeper = Object("sleeper", {10, 0, 0});
    sleeper->AddComponent<SphereCollider>()->radius = 0.2f;
    auto* body = sleeper->AddComponent<Rigidbody>();
    body->useGravity = false;
    // Nothing listens on the wall, so the expected lists hold the sleeper's side alone.
    Listen(sleeper->GetComponent<SphereCollider>().Get());
    world->RunFrames(2);
    body->Sleep();
    world->RunFrames(2);
    wall->isTrigger = true;
    world->RunFrames(1);
    // Brings the wall over the sleeping body. The enter must come in the next step without waking
    // the body, as the check below shows.
    holder->transform()->SetPosition({10, 0, 0});
    EXPECT_THAT(Frame(), ElementsAre("sleeper.TriggerEnter(wall)"));
    EXPECT_TRUE(body->IsSleeping());

    // Hiding the wall ends the contact, and showing it again starts a new one, though neither
    // object has moved in between.
    holder->SetActive(false);
    EXPECT_THAT(Frame(), ElementsAre("sleeper.TriggerExit(wall)"));
    world->RunFrames(2);
    holder->SetActive(true);
    EXPECT_THAT(Frame(), ElementsAre("sleeper.TriggerEnter(wall)")) << "shown over the body";
}

// A change to a sleeping body's colliders is met by the next step, though neither the body nor the static
// collider is awake, and it leaves the body asleep where it lies.
TEST_F(PhysicsTest, ASleepingBodysColliderChangesMeetRestingStaticColliders) {
    enum class Change { MoveIn, MoveOut, Grow, Enable, DisableOneOfTwo, DestroyOneOfTwo };
    // The order is a rule: the expect lambda uses these values as indexes into its list of phase
    // names.
    enum class Seen { None, Enter, Stay, Exit };
    struct Case {
        const char* what;
        Change change;
        Vector3 near;        // where the changed child starts
        bool startsDisabled; // the changed child
        // What is reported in the frame before the change, in the first one after it, and in the
        // two that follow.
        Seen before, first, then;
    };
    // The zone reaches 1 from the centre. A sphere of radius 0.25 at z 0.5 lies within it, and one
    // at z 5 is well clear.
    const Vector3 inside{0, 0, 0.5f}, outside{0, 0, 5};
    // The grown child starts at z 2 and reaches down to 1.75; with radius 1.5 it reaches 0.5 and
    // overlaps. Disabling a collider sends an exit, but destroying its object ends the contact
    // without one, so that case goes straight from stay to nothing.
    const std::vector<Case> cases = {
        {"child moved in", Change::MoveIn, outside, false, Seen::None, Seen::Enter, Seen::Stay},
        {"child moved out", Change::MoveOut, inside, false, Seen::Stay, Seen::Exit, Seen::None},
        {"child grown", Change::Grow, {0, 0, 2}, false, Seen::None, Seen::Enter, Seen::Stay},
        {"child enabled", Change::Enable, inside, true, Seen::None, Seen::Enter, Seen::Stay},
        {"one of two children disabled", Change::DisableOneOfTwo, inside, false, Seen::Stay, Seen::Exit, Seen::None},
        {"one of two children destroyed", Change::DestroyOneOfTwo, inside, false, Seen::Stay, Seen::None, Seen::None},
    };
    for (bool trigger : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (trigger ? " by a static trigger" : " by a static solid"));
            auto* zone = Box("zone", {0, 0, 0}, {2, 2, 2}, trigger);
            auto* holder = Object("holder", {0, 0, 5});
            auto* body = holder->AddComponent<Rigidbody>();
            auto* near = Object("near", c.near, holder->transform())->AddComponent<SphereCollider>();
            near->radius = 0.25f;
            near->SetEnabled(!c.startsDisabled);
            // The second child stays clear of the zone and leaves the body with a collider when
            // the first is disabled or destroyed.
            Object("far", {0, 0, 10}, holder->transform())->AddComponent<SphereCollider>()->radius = 0.25f;
            Listen(zone);
            Listen(body);
            // Asleep before its first step, so a solid it starts in does not push it out.
            Physics::SyncTransforms();
            body->Sleep();
            world->RunFrames(3);

            const std::string kind = trigger ? "Trigger" : "Collision";
            // Builds the pair of lines expected for a phase, the zone's first and then the body's,
            // or an empty list for None. For Enter with a trigger this gives
            // zone.TriggerEnter(near) and holder.TriggerEnter(zone).
            auto expect = [&](Seen seen) -> std::vector<std::string> {
                const char* phase[] = {"", "Enter", "Stay", "Exit"};
                if (seen == Seen::None)
                    return {};
                return {"zone." + kind + phase[static_cast<int>(seen)] + "(near)",
                        "holder." + kind + phase[static_cast<int>(seen)] + "(zone)"};
            };
            EXPECT_THAT(Frame(), ::testing::ContainerEq(expect(c.before)));
            switch (c.change) {
            case Change::MoveIn:
                near->transform()->SetPosition(inside);
                break;
            case Change::MoveOut:
                near->transform()->SetPosition(outside);
                break;
            case Change::Grow:
                near->radius = 1.5f;
                break;
            case Change::Enable:
                near->SetEnabled(true);
                break;
            case Change::DisableOneOfTwo:
                near->SetEnabled(false);
                break;
            case Change::DestroyOneOfTwo:
                DestroyImmediate(near->gameObject());
                break;
            }
            EXPECT_THAT(Frame(), ::testing::ContainerEq(expect(c.first)));
            EXPECT_THAT(Frame(), ::testing::ContainerEq(expect(c.then)));
            // Repeated to show that the state is steady: a stay must go on while the body sleeps,
            // and an ended contact must not come back.
            EXPECT_THAT(Frame(), ::testing::ContainerEq(expect(c.then)));
            EXPECT_TRUE(body->IsSleeping());
            // Compared exactly. Gravity was not switched off for this body, so waking for even one
            // step would move it.
            EXPECT_EQ(holder->transform()->position(), Vector3(0, 0, 5)) << "the body lies where it slept";
            DestroyImmediate(zone->gameObject());
            DestroyImmediate(holder);
        }
    }
}

TEST_F(PhysicsTest, ColliderSwitchedOffMidContactSendsTheExitAndNoStay) {
    enum class Off { DisableCollider, DeactivateObject, DestroyObject };
    struct Case {
        const char* what;
        Off how;
        std::vector<std::string> next;
    };
    // A disabled collider still leaves its object active, so both sides hear the exit. A
    // deactivated object hears nothing itself, while the zone is told. After the object is
    // destroyed, neither side gets an exit.
    const std::vector<Case> cases = {
        {"collider disabled", Off::DisableCollider, {"zone.TriggerExit(piece)", "piece.TriggerExit(zone)"}},
        {"object deactivated", Off::DeactivateObject, {"zone.TriggerExit(piece)"}},
        {"object destroyed", Off::DestroyObject, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* zone = Box("zone", {0, 0, 0}, {2, 2, 2}, true);
        zone->gameObject()->SetLayer(3);
        auto* piece = Box("piece", {0, 0, 0}, {0.5f, 0.5f, 0.5f});
        piece->gameObject()->AddComponent<Rigidbody>()->isKinematic = true;
        Listen(zone);
        Listen(piece);
        EXPECT_THAT(Frame(), ElementsAre("zone.TriggerEnter(piece)", "piece.TriggerEnter(zone)"));
        switch (c.how) {
        case Off::DisableCollider:
            piece->SetEnabled(false);
            break;
        case Off::DeactivateObject:
            piece->gameObject()->SetActive(false);
            break;
        case Off::DestroyObject:
            DestroyImmediate(piece->gameObject());
            break;
        }
        EXPECT_THAT(Frame(), ::testing::ContainerEq(c.next));
        EXPECT_THAT(Frame(), IsEmpty());
        // The mask leaves out layer 3, so the zone cannot be what the ray meets, and a hit would
        // mean that the switched-off piece is still there for queries.
        EXPECT_FALSE(Physics::Raycast(Ray({0, 5, 0}, Vec3::down), 10, ~(1 << 3))) << "the zone is on layer 3";
        DestroyImmediate(zone->gameObject());
        // The destroyed piece is gone already, and its pointer must not be used again.
        if (c.how != Off::DestroyObject)
            DestroyImmediate(piece->gameObject());
    }
}

// The scraping pattern: the first piece to enter switches the others off within the same step.
TEST_F(PhysicsTest, DeactivationInACallbackDropsThePendingCallbacksOfThatStep) {
    auto* blade = Box("blade", {5, 0, 0}, {1, 1, 1}, true);
    blade->gameObject()->AddComponent<Rigidbody>()->isKinematic = true;
    auto* bladeLog = Listen(blade);
    std::vector<GameObject*> pieces;
    for (int i = 0; i < 3; ++i) {
        // The pieces stand at 0, 0.2 and 0.4. The blade moved to 0.2 covers -0.3 to 0.7, so it
        // meets all three in the same step.
        pieces.push_back(Box("piece" + std::to_string(i), {0.2f * i, 0, 0}, {0.1f, 0.1f, 0.1f})->gameObject());
        Listen(pieces.back()->transform());
    }
    // Runs during the first enter. One piece loses its whole object and the other just its
    // collider, and both ways must cancel the enters still waiting for delivery.
    bladeLog->onTriggerEnter = [&](Collider&) {
        pieces[1]->SetActive(false);
        pieces[2]->GetComponent<BoxCollider>()->SetEnabled(false);
    };
    // A frame with the blade still at x 5, away from the pieces, so the enters all belong to the
    // next one.
    world->RunFrames(1);
    blade->transform()->SetPosition({0.2f, 0, 0});
    EXPECT_THAT(Frame(), ElementsAre("blade.TriggerEnter(piece0)", "piece0.TriggerEnter(blade)"));
    EXPECT_THAT(Frame(), ElementsAre("blade.TriggerStay(piece0)", "piece0.TriggerStay(blade)"))
        << "no exit for enters never delivered";
}

TEST_F(PhysicsTest, RaysFollowLayerMasksDistanceAndColliderState) {
    LayerMask::SetLayerName(8, "Props");
    auto* near = Box("near", {0, 0, 3}, {1, 1, 1}, true);
    // Stands in front of the other two, so leaving out layer 2 decides what the first ray hits.
    auto* ignored = Box("ignored", {0, 0, 1});
    ignored->gameObject()->SetLayer(2);
    auto* far = Box("far", {0, 0, 6});
    far->gameObject()->SetLayer(8);
    far->gameObject()->AddComponent<Rigidbody>()->isKinematic = true;
    const Ray ray({0, 0, -5}, Vec3::forward);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.collider.Get(), near) << "triggers are hit, layer 2 is skipped by default";
    // From z -5 to the near face at 3 - 0.5 = 2.5 is 7.5. The normal points back against the ray.
    EXPECT_NEAR(hit.distance, 7.5f, 1e-3);
    EXPECT_NEAR(hit.point.z, 2.5f, 1e-3);
    EXPECT_NEAR(hit.normal.z, -1, 1e-4);
    EXPECT_EQ(hit.gameObject(), near->gameObject());
    EXPECT_FALSE(hit.rigidbody);

    struct Case {
        const char* what;
        float maxDistance;
        int mask;
        const char* first; // nullptr: no hit
    };
    // An unknown layer name adds nothing to the mask, so the second case still finds far. A limit
    // of 7.4 ends just short of near at 7.5.
    const Case cases[] = {
        {"all layers", Physics::Infinity, Physics::AllLayers, "ignored"},
        {"named layer", Physics::Infinity, LayerMask::GetMask("Props", "Unknown"), "far"},
        {"layer 0 only", Physics::Infinity, LayerMask::GetMask("Default"), "near"},
        {"too short", 7.4f, Physics::DefaultRaycastLayers, nullptr},
        {"empty mask", Physics::Infinity, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RaycastHit h;
        bool got = Physics::Raycast(ray.origin, ray.direction, h, c.maxDistance, c.mask);
        EXPECT_EQ(got, c.first != nullptr);
        if (got && c.first) {
            EXPECT_EQ(h.gameObject()->name(), c.first);
        }
    }

    std::vector<std::string> order;
    // Distances are rounded to whole numbers for the text: 5.5, 7.5 and 10.5 become 6, 8 and 11.
    // The hits are expected from nearest to farthest.
    for (auto& h : Physics::RaycastAll(ray, Physics::Infinity, Physics::AllLayers))
        order.push_back(h.gameObject()->name() + "@" + std::to_string(static_cast<int>(h.distance + 0.5f)));
    EXPECT_THAT(order, ElementsAre("ignored@6", "near@8", "far@11"));
    auto farHit = Physics::RaycastAll(ray, Physics::Infinity, LayerMask::GetMask("Props"));
    ASSERT_EQ(farHit.size(), 1u);
    EXPECT_EQ(farHit[0].rigidbody.Get(), far->GetComponent<Rigidbody>().Get());
    EXPECT_EQ(farHit[0].transform(), far->transform());

    near->SetEnabled(false);
    far->gameObject()->SetActive(false);
    EXPECT_FALSE(Physics::Raycast(ray)) << "disabled colliders and inactive objects are never hit";
    // The box on layer 2 is still active, which shows that the miss above came from the mask and
    // the two switched-off objects.
    EXPECT_TRUE(Physics::Raycast(ray, Physics::Infinity, Physics::AllLayers));
    // Starts at the centre of that box and ends at z 1.4, before its far face at 1.5, so the ray
    // lies wholly inside.
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 1}, Vec3::forward), 0.4f, Physics::AllLayers))
        << "a ray starting inside a collider does not hit it";
}

TEST_F(PhysicsTest, ShapesFollowScaleHierarchyAndKind) {
    auto* parent = Object("parent", {0, 0, 0});
    parent->transform()->SetLocalScale({2, 2, 2});
    auto* child = Object("child", {0, 0, 10}, parent->transform());
    auto* capsule = child->AddComponent<CapsuleCollider>();
    // Axis 2 is z. The height of 3 includes the round ends, so doubled by the parent the capsule
    // reaches 3 from its centre, with a radius of 1.
    capsule->direction = 2;
    capsule->height = 3;
    capsule->radius = 0.5f;
    auto* plate = Object("plate", {10, 0, 0});
    // The plane is 4 wide around x = 10 and ends at 12, so the ray at 11.9 hits and the one at
    // 12.1 passes by. The mesh is in place before the collider is added.
    plate->AddComponent<MeshFilter>()->sharedMesh = Mesh::Primitive(PrimitiveKind::Plane, {4, 0, 4});
    auto* mesh = plate->AddComponent<MeshCollider>();

    struct Case {
        const char* what;
        Ray ray;
        float distance;
    };
    const Case cases[] = {
        {"capsule tip along its axis, doubled by the parent", Ray({0, 0, 0}, Vec3::forward), 10 - 3},
        {"capsule side, radius doubled", Ray({0, 5, 10}, Vec3::down), 5 - 1},
        {"flat plane from the mesh filter", Ray({11.9f, 3, 1.9f}, Vec3::down), 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(c.ray, hit));
        EXPECT_NEAR(hit.distance, c.distance, 0.01);
    }
    EXPECT_FALSE(Physics::Raycast(Ray({12.1f, 3, 0}, Vec3::down))) << "past the plane's edge";

    Bounds b = capsule->bounds();
    EXPECT_NEAR(b.center.z, 10, 1e-4);
    EXPECT_NEAR(b.extents.z, 3, 1e-4);
    EXPECT_NEAR(b.extents.x, 1, 1e-4);
    EXPECT_NEAR(mesh->bounds().extents.y, 0, 1e-6);
    // The straight part of the capsule runs from z 8 to 12, so at z 11 the nearest point lies
    // directly below, one radius from the axis.
    Vector3 outside = capsule->ClosestPoint({0, 5, 11});
    EXPECT_NEAR(outside.y, 1, 1e-4);
    EXPECT_NEAR(outside.z, 11, 1e-4);
    EXPECT_EQ(capsule->ClosestPoint({0, 0.5f, 9}), Vector3(0, 0.5f, 9)) << "inside: the point itself";
}

TEST_F(PhysicsTest, OverlapSphereFindsLiveCollidersOnTheMask) {
    // Centred 1.4 away, but its near face is at 0.9, within the sphere of radius 1. The box at 3
    // begins at 2.5 and stays out.
    Box("touching", {1.4f, 0, 0})->gameObject()->AddComponent<Rigidbody>()->isKinematic = true;
    auto* inside = Box("inside", {0, 0, 0}, {0.2f, 0.2f, 0.2f}, true);
    Box("apart", {3, 0, 0});
    auto* hidden = Box("hidden", {0, 1, 0});
    hidden->gameObject()->SetLayer(2);
    // Sorts the names so that the check does not depend on the order in which colliders are found.
    auto names = [](const std::vector<Ref<Collider>>& found) {
        std::vector<std::string> out;
        for (auto& c : found)
            out.push_back(c->name());
        std::sort(out.begin(), out.end());
        return out;
    };
    // Without a mask, layer 2 is included, unlike for a ray, whose default skips it. Passing the
    // ray's default mask leaves out hidden. Triggers are found either way.
    EXPECT_THAT(names(Physics::OverlapSphere({0, 0, 0}, 1)), ElementsAre("hidden", "inside", "touching"));
    EXPECT_THAT(names(Physics::OverlapSphere({0, 0, 0}, 1, Physics::DefaultRaycastLayers)),
                ElementsAre("inside", "touching"));
    inside->gameObject()->SetActive(false);
    EXPECT_THAT(names(Physics::OverlapSphere({0, 0, 0}, 1, Physics::DefaultRaycastLayers)), ElementsAre("touching"));
}

TEST_F(PhysicsTest, BodiesComeAndGoAtRunTime) {
    Physics::gravity = {0, -10, 0};
    auto* crate = Box("crate", {0, 5, 0});
    world->RunFrames(5);
    EXPECT_FLOAT_EQ(crate->transform()->position().y, 5) << "no body: static";

    auto* body = crate->gameObject()->AddComponent<Rigidbody>();
    world->RunFrames(5);
    EXPECT_LT(crate->transform()->position().y, 5);
    EXPECT_EQ(crate->attachedRigidbody().Get(), body);

    DestroyImmediate(body);
    // Taken after the body was removed, so both later height checks compare with the place where
    // the crate stopped falling.
    float y = crate->transform()->position().y;
    world->RunFrames(5);
    EXPECT_FLOAT_EQ(crate->transform()->position().y, y) << "body removed: static again";
    EXPECT_TRUE(Physics::Raycast(Ray({0, 10, 0}, Vec3::down))) << "the collider stays";

    auto* again = crate->gameObject()->AddComponent<Rigidbody>();
    // With y frozen, neither the downward velocity nor gravity may move the crate, while x
    // advances 10 x 0.02 x 1 = 0.2.
    again->constraints = RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation;
    again->SetVelocity({1, -5, 0});
    world->RunFrames(10);
    EXPECT_FLOAT_EQ(crate->transform()->position().y, y) << "frozen axis";
    EXPECT_NEAR(crate->transform()->position().x, 0.2f, 1e-3);

    // The attached body follows the hierarchy: a new parent's body, none once it is gone.
    DestroyImmediate(again);
    EXPECT_FALSE(crate->attachedRigidbody());
    auto* holder = GameObject::Create("holder");
    auto* carrier = holder->AddComponent<Rigidbody>();
    // The crate has no body of its own now, so its collider counts as part of the nearest body
    // above it, until it is detached again.
    crate->transform()->SetParent(holder->transform());
    EXPECT_EQ(crate->attachedRigidbody().Get(), carrier);
    crate->transform()->SetParent(nullptr);
    EXPECT_FALSE(crate->attachedRigidbody());
}

TEST_F(PhysicsTest, MovesJointsAndSleep) {
    Physics::gravity = {0, -10, 0};
    auto* carrier = Box("carrier", {0, 0, 0});
    auto* carrierBody = carrier->gameObject()->AddComponent<Rigidbody>();
    carrierBody->isKinematic = true;
    auto* load = Box("load", {0, 2, 0});
    load->gameObject()->AddComponent<Rigidbody>();
    // Ties the load to the carrier at its present offset, 2 above. The load has gravity and
    // nothing under it, so without the joint it would fall.
    load->gameObject()->AddComponent<FixedJoint>()->connectedBody = carrierBody;
    auto* loose = Object("loose", {5, 0, 0});
    loose->AddComponent<SphereCollider>();
    auto* looseBody = loose->AddComponent<Rigidbody>();
    looseBody->useGravity = false;
    world->RunFrames(1);

    carrierBody->MovePosition({1, 0, 0});
    EXPECT_FLOAT_EQ(carrier->transform()->position().x, 0) << "applied at the next step";
    world->RunFrames(1);
    EXPECT_FLOAT_EQ(carrier->transform()->position().x, 1);
    carrierBody->MoveRotation(Quat::Euler(0, 90, 0));
    // The load is pulled along by the joint and not placed directly, so it gets 30 steps to catch
    // up and wider tolerances than the carrier.
    world->RunFrames(30);
    EXPECT_NEAR(carrier->transform()->eulerAngles().y, 90, 1e-3);
    EXPECT_NEAR(load->transform()->position().x, 1, 0.05) << "the joint holds the load above the carrier";
    EXPECT_NEAR(load->transform()->position().y, 2, 0.05);
    EXPECT_NEAR(load->transform()->eulerAngles().y, 90, 1);

    looseBody->SetVelocity({1, 0, 0});
    world->RunFrames(1);
    // The body was moving at 1 per second, so an unchanged x over the next five frames shows that
    // sleep stops the movement.
    looseBody->Sleep();
    EXPECT_TRUE(looseBody->IsSleeping());
    float x = loose->transform()->position().x;
    world->RunFrames(5);
    EXPECT_FLOAT_EQ(loose->transform()->position().x, x);
    // Woken before the push, which must then take full effect: VelocityChange adds 1 along z
    // whatever the mass.
    looseBody->WakeUp();
    looseBody->AddForce({0, 0, 1}, ForceMode::VelocityChange);
    world->RunFrames(1);
    EXPECT_FALSE(looseBody->IsSleeping());
    EXPECT_NEAR(looseBody->velocity().z, 1, 1e-4);
}

TEST_F(PhysicsTest, ShutdownResetsGravityAndLayerNames) {
    Physics::gravity = {0, -30, 0};
    LayerMask::SetLayerName(9, "Tools");
    Box("left over", {0, 0, 0});
    // Runs with a collider still in the scene. Afterwards gravity and the layer names are back at
    // their defaults, and a ray finds nothing instead of failing.
    Engine::Shutdown();
    EXPECT_EQ(Physics::gravity, Vector3(0, -9.81f, 0));
    EXPECT_EQ(LayerMask::NameToLayer("Tools"), -1);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::LayerToName(5), "UI");
    EXPECT_FALSE(Physics::Raycast(Ray({0, 5, 0}, Vec3::down)));
    Engine::Init();
    // Set again after the restart, as in SetUp, so that one frame is again one step and the ball
    // falls within the single frame below.
    Time::frameLength = Time::fixedDeltaTime;
    auto* ball = Object("ball", {0, 0, 0});
    ball->AddComponent<SphereCollider>();
    ball->AddComponent<Rigidbody>();
    world->RunFrames(1);
    EXPECT_LT(ball->transform()->position().y, 0) << "a new world steps after the restart";
}

} // namespace

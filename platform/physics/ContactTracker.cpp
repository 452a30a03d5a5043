/*
 * Compares the pairs touching after a step with those of the step before and tells behaviours what
 * changed. Collect reads Bullet's manifolds into a map sorted by instance ids, Update walks it
 * beside touching_, and Send delivers the enter, stay or exit to both sides. Callbacks may disable
 * or destroy the very colliders being reported, so the pair and the listener are checked again
 * before each call. Only touching_ carries over from one step to the next.
 */
#include "platform/physics/ContactTracker.h"

#include <btBulletCollisionCommon.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BodyProxy.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/ColliderProxy.h"
#include "platform/physics/Collision.h"
#include "platform/physics/ObjectLink.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

namespace {

// A collider without a body counts as standing still.
Vector3 VelocityOf(const ColliderProxy& c) {
    return c.body() ? c.body()->stepVelocity() : Vector3(0);
}

using Listeners = std::vector<Ref<Behaviour>>;

// The enabled behaviours that hear about a collider's contacts.
Listeners ListenersOf(const Collider& c) {
    // Collected as references before any callback runs, so components added or removed by a
    // callback cannot disturb the loop over them.
    Listeners out;
    auto add = [&out](const GameObject& go) {
        for (auto& b : go.GetComponents<Behaviour>())
            if (b->isActiveAndEnabled())
                out.push_back(b);
    };
    add(*c.gameObject());
    // Skipped when the body sits on the collider's own object, or its behaviours would be called
    // twice.
    if (auto body = c.attachedRigidbody(); body && body->gameObject() != c.gameObject())
        add(*body->gameObject());
    return out;
}

// Both colliders still exist and, unless this is an exit, still take part.
bool Going(const Ref<Collider>& a, const Ref<Collider>& b, bool exit) {
    return a && b && (exit || (a->Live() && b->Live()));
}

// Calls `call` on each listener, stopping as soon as the pair is gone.
template <class F>
void Tell(const Listeners& listeners, const Ref<Collider>& a, const Ref<Collider>& b, bool exit, const char* what,
          F&& call) {
    for (auto& ref : listeners) {
        if (!Going(a, b, exit))
            return;
        // An earlier callback may have destroyed or disabled this listener since the list was
        // made.
        if (Behaviour* x = ref.Get(); x && x->isActiveAndEnabled())
            Engine::RunGuarded(x, what, [&] { call(*x); });
    }
}

Collision SideOf(const Ref<Collider>& other, const Vector3& selfVelocity, const Vector3& otherVelocity,
                 const std::vector<ContactPoint>& contacts, bool flip) {
    Collision c;
    c.collider = other;
    c.rigidbody = other->attachedRigidbody();
    // With this side moving at (1, 0, 0) and the other at rest, the result is (-1, 0, 0).
    c.relativeVelocity = otherVelocity - selfVelocity;
    // A copy for this side: its listeners share one Collision, but what they change does not reach
    // the other side.
    c.contacts = contacts;
    // Contacts are stored as seen from a, so b's view turns the normals round and swaps the
    // colliders.
    if (flip)
        for (auto& p : c.contacts) {
            p.normal = -p.normal;
            std::swap(p.thisCollider, p.otherCollider);
        }
    return c;
}

// Indexed by Phase, here and in the three tables below, so the order must stay enter, stay, exit.
constexpr void (Behaviour::*TriggerCalls[])(Collider&) = {&Behaviour::OnTriggerEnter, &Behaviour::OnTriggerStay,
                                                          &Behaviour::OnTriggerExit};
constexpr const char* TriggerNames[] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"};
constexpr void (Behaviour::*CollisionCalls[])(Collision&) = {&Behaviour::OnCollisionEnter, &Behaviour::OnCollisionStay,
                                                             &Behaviour::OnCollisionExit};
constexpr const char* CollisionNames[] = {"OnCollisionEnter", "OnCollisionStay", "OnCollisionExit"};

} // namespace

ContactTracker::Pairs ContactTracker::Collect(btDispatcher& dispatcher) const {
    Pairs now;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        // A manifold can exist with no points while only the bounds overlap; such a pair is not
        // touching.
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            // Distance is negative on overlap: -0.005 counts as touching, while a gap of 0.02 does
            // not.
            if (pt.getDistance() > ContactOffset)
                continue;
            // A compound body holds several colliders, so the lookup goes by point and one
            // manifold may feed several pairs.
            ColliderProxy* pa = ObjectLink::ColliderAt(m->getBody0(), pt.m_index0);
            ColliderProxy* pb = ObjectLink::ColliderAt(m->getBody1(), pt.m_index1);
            // Leaving out a collider that is no longer live is what makes Update send its exit.
            if (!pa || !pb || pa == pb || !pa->collider()->Live() || !pb->collider()->Live())
                continue;
            // Bullet's normal points from body 1 toward body 0.
            Vector3 normal = FromBullet(pt.m_normalWorldOnB);
            // Bullet may list the two bodies either way round. Ordering by id gives a pair the
            // same key in each step: ids 7 and 3 become a = 3, b = 7, with the normal reversed to
            // match.
            if (pa->collider()->GetInstanceID() > pb->collider()->GetInstanceID()) {
                std::swap(pa, pb);
                normal = -normal;
            }
            // The trigger flag is part of the key, so switching isTrigger during a touch ends the
            // old pair and enters a new one.
            Key key{pa->collider()->GetInstanceID(), pb->collider()->GetInstanceID(), pa->trigger() || pb->trigger()};
            // Further points of the same pair join the first one's entry, which already holds the
            // references and velocities.
            auto [it, fresh] = now.try_emplace(key);
            Touch& t = it->second;
            if (fresh) {
                t.a = Ref<Collider>(pa->collider());
                t.b = Ref<Collider>(pb->collider());
                t.velocityA = VelocityOf(*pa);
                t.velocityB = VelocityOf(*pb);
            }
            if (!key.trigger) {
                // Halfway between the two surfaces: points at heights 0 and -0.02 give -0.01.
                Vector3 at = (FromBullet(pt.getPositionWorldOnA()) + FromBullet(pt.getPositionWorldOnB())) * 0.5f;
                t.contacts.push_back({at, normal, pt.getDistance(), t.a, t.b});
            }
        }
    }
    return now;
}

void ContactTracker::Update(btDispatcher& dispatcher) {
    Pairs now = Collect(dispatcher);
    Pairs before = std::move(touching_);
    std::vector<Key> dropped;
    // Walk both sets in key order so callbacks come in a stable order.
    auto b = before.begin();
    auto n = now.begin();
    while (b != before.end() || n != now.end()) {
        // With 1-2 and 1-3 before and 1-3 and 1-4 now, this sends exit for 1-2, stay for 1-3 and
        // enter for 1-4.
        if (n == now.end() || (b != before.end() && b->first < n->first)) {
            Send(b->first, b->second, Phase::Exit);
            ++b;
        } else if (b == before.end() || n->first < b->first) {
            // An enter that was not delivered must not be remembered, or an exit or stay would
            // follow it. The erasing waits until the walk is over, as n still points into the map.
            if (!Send(n->first, n->second, Phase::Enter))
                dropped.push_back(n->first);
            ++n;
        } else {
            // A stay that is not delivered keeps its pair, so a collider disabled by an earlier
            // callback still gets its exit next step.
            Send(n->first, n->second, Phase::Stay);
            ++b;
            ++n;
        }
    }
    for (const Key& key : dropped)
        now.erase(key);
    touching_ = std::move(now);
}

bool ContactTracker::Send(const Key& key, const Touch& touch, Phase phase) const {
    const bool exit = phase == Phase::Exit;
    // Must come before the references are followed below, as a destroyed collider leaves them
    // empty.
    if (!Going(touch.a, touch.b, exit))
        return false;
    // Both lists are made before the first callback, so what side a does cannot add listeners to
    // side b.
    const Listeners forA = ListenersOf(*touch.a), forB = ListenersOf(*touch.b);
    const int i = static_cast<int>(phase);
    if (key.trigger) {
        auto fn = TriggerCalls[i];
        Tell(forA, touch.a, touch.b, exit, TriggerNames[i], [&](Behaviour& x) { (x.*fn)(*touch.b); });
        Tell(forB, touch.a, touch.b, exit, TriggerNames[i], [&](Behaviour& x) { (x.*fn)(*touch.a); });
        return true;
    }
    auto fn = CollisionCalls[i];
    const std::vector<ContactPoint> none;
    // An exit's touch comes from the last step in contact, so its velocities date from then; its
    // points are no longer valid and are left out.
    const auto& contacts = exit ? none : touch.contacts;
    if (!forA.empty()) {
        Collision seen = SideOf(touch.b, touch.velocityA, touch.velocityB, contacts, false);
        Tell(forA, touch.a, touch.b, exit, CollisionNames[i], [&](Behaviour& x) { (x.*fn)(seen); });
    }
    // Asked again because a's callbacks may have destroyed a collider that SideOf is about to
    // follow.
    if (!forB.empty() && Going(touch.a, touch.b, exit)) {
        Collision seen = SideOf(touch.a, touch.velocityB, touch.velocityA, contacts, true);
        Tell(forB, touch.a, touch.b, exit, CollisionNames[i], [&](Behaviour& x) { (x.*fn)(seen); });
    }
    // True even if a callback ended the pair halfway: some listeners may have had their enter, so
    // the pair is kept for its exit.
    return true;
}

} // namespace platform

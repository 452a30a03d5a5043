/*
 * Carries an item through three phases picked by flags in LateUpdate: held, flying and landed. A
 * collision with the character asks the level for a slot and the item follows it; FirlatSon ends
 * that, and after a short wait Throw points the same takipTransform at an end position. Fly then
 * moves the item until it is near enough for physics to take over.
 */
#include "game/mechanics/e_series/bag_runner/EPoint4.h"

#include "game/mechanics/e_series/bag_runner/EMech5Controller.h"
#include "game/services/HapticMngr.h"
#include "platform/base/Time.h"
#include "platform/engine/Random.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/TrailRenderer.h"

using namespace platform;

namespace {
constexpr float FollowRate = 30;
// Closer than this to its end position the item lets physics take it.
constexpr float Landing = 3;
constexpr float LandingDrag = 3;
} // namespace

void EPoint4::Start() {
    // The flight takes 1 / speed seconds at most to cover the whole path: 0.25 s at speed 4.
    speed = Random::Range(1.0f, 6.0f);
}

void EPoint4::OnCollisionEnter(Collision& collision) {
    if (tutuldu || collision.gameObject()->name() != "Player")
        return;
    auto level = EMech5Controller::instance;
    if (!level)
        return;
    // Without contact points the item's own position decides which slot is nearest.
    Vector3 contact = collision.contactCount() > 0 ? collision.GetContact(0).point : transform()->position();
    // AddObj also sets tutuldu on this item, which is what starts Follow.
    takipTransform = level->AddObj(*this, contact);
}

void EPoint4::LateUpdate() {
    float dt = static_cast<float>(Time::deltaTime);
    // Between FirlatSon and the end of Throw's wait neither branch applies, so the item hangs
    // still.
    if (tutuldu && !son)
        Follow(dt);
    else if (firlatilior && !bitti)
        Fly(dt);
}

// Toward its slot, leaning as the character swerves; an item that found no slot stays where it is.
void EPoint4::Follow(float dt) {
    if (!takipTransform)
        return;
    auto* self = transform();
    float lean = EMech5Controller::instance ? EMech5Controller::instance->dist : 0;
    self->SetPosition(Vec3::Lerp(self->position(), takipTransform->position(), Mathf::Clamp01(FollowRate * dt)));
    // Each unit of dist tilts the item by 5 degrees: a dist of 2 gives an angle of 80, and -2
    // gives 100.
    self->SetRotation(
        Quat::Lerp(self->rotation(), Quat::Euler(90 - 5 * lean, -90, -90), Mathf::Clamp01(FollowRate * dt)));
}

// Along the arc to its end position; an item thrown with no end position stays where it is.
void EPoint4::Fly(float dt) {
    if (!takipTransform)
        return;
    auto* self = transform();
    Vector3 end = takipTransform->position();
    // Tested before moving, so an item thrown from within 3 units of its end drops at once.
    if (Vec3::Distance(self->position(), end) < Landing) {
        bitti = true;
        auto body = GetComponent<Rigidbody>();
        if (!body)
            body = gameObject()->AddComponent<Rigidbody>();
        body->isKinematic = false;
        body->useGravity = true;
        body->drag = LandingDrag;
        return;
    }
    self->SetRotation(Quat::Lerp(self->rotation(), takipTransform->rotation(), Mathf::Clamp01(dt * speed)));
    // The running time is not capped, but the path and scale use the clamped t; the curve gets the
    // raw value.
    time += dt * speed;
    float t = Mathf::Clamp01(time);
    self->SetLocalScale(Vec3::Lerp(Vec3::one, Vector3(1.4f), t));
    float height = EMech5Controller::instance ? EMech5Controller::instance->curve.Evaluate(time) : 0;
    // The curve lifts the item off the straight line: halfway from y 0 to y 2 with a curve value
    // of 1.5, it is at 2.5.
    self->SetPosition(Vec3::Lerp(start, end, t) + Vector3(0, height, 0));
}

void EPoint4::FirlatSon() {
    if (once1)
        return;
    if (auto trail = GetComponent<TrailRenderer>())
        trail->SetEnabled(false);
    // Taken before the wait. Setting son below stops Follow from moving the item away from this
    // point.
    start = transform()->position();
    once1 = true;
    son = true;
    StartCoroutine(Throw());
}

Routine EPoint4::Throw() {
    // The random delay staggers items that enter the zone together.
    co_await WaitForSeconds{Random::Range(0.1f, 0.3f)};
    firlatilior = true;
    KUVO::HapticMngr::HapticMedium();
    if (auto level = EMech5Controller::instance)
        takipTransform = level->getEndPos();
}

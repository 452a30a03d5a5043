/*
 * Catches one charm at a time: `tutulan` is the latch that the trigger sets and Drop clears. The
 * charm's body is kinematic while the tween carries it to `center`, then dynamic under a joint.
 */
#include "game/mechanics/e_series/press_on_nail/ECimbiz7.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/TransformTweens.h"

using namespace platform;

void ECimbiz7::OnTriggerEnter(Collider& other) {
    if (tutulan || !other.CompareTag("Player"))
        return;
    tutulan = other.transform();
    animator->SetEnabled(true);
    if (auto body = tutulan->GetComponent<Rigidbody>())
        body->isKinematic = true;
    StartCoroutine(Grab(tutulan));
}

Routine ECimbiz7::Grab(Ref<Transform> charm) {
    Ref<ECimbiz7> self(this);
    // Drop may run during this 0.2 s tween; `tutulan` then no longer matches `charm`, and the
    // callback leaves the released charm without a joint.
    DOMove(charm.Get(), center->position(), 0.2f).OnComplete([self, charm] {
        if (!self || !charm || self->tutulan != charm)
            return;
        if (auto body = charm->GetComponent<Rigidbody>())
            body->isKinematic = false;
        // The body search starts at the parent, so a Rigidbody on the tip itself is passed over.
        auto* holder = self->transform()->parent();
        Ref<Rigidbody> grip = holder ? holder->gameObject()->GetComponentInParent<Rigidbody>() : nullptr;
        charm->gameObject()->AddComponent<FixedJoint>()->connectedBody = grip;
    });
    co_await WaitForSeconds{0.1};
}

void ECimbiz7::Drop() {
    if (!tutulan)
        return;
    if (auto joint = tutulan->GetComponent<FixedJoint>())
        tutulan->gameObject()->RemoveComponent(joint.Get());
    if (auto body = tutulan->GetComponent<Rigidbody>())
        body->isKinematic = true;
    tutulan = nullptr;
    animator->SetEnabled(false);
}

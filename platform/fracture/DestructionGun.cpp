/*
 * Turns a shot into a ray cast, gathers the distinct unbroken targets at and around the hit, then
 * breaks each one and reports it through onFracture. Gathering ends before the first break,
 * because breaking hides objects and runs handlers that may change the scene.
 */
#include "platform/fracture/DestructionGun.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/fracture/Fracturable.h"
#include "platform/physics/RaycastHit.h"

namespace platform {

bool DestructionGun::Shoot(int shotId) {
    return Shoot(shotId, Ray(transform()->position(), transform()->forward()));
}

bool DestructionGun::Shoot(int shotId, const Ray& ray) {
    ++shotCount_;
    RaycastHit hit;
    if (!Physics::Raycast(ray, hit, range, layerMask))
        return false;

    std::vector<Ref<Fracturable>> targets;
    // The collider may sit on a child, hence the search through parents; several colliders of one
    // object still give one target.
    auto add = [&](const Ref<Collider>& collider) {
        auto f = collider ? collider->GetComponentInParent<Fracturable>() : Ref<Fracturable>();
        if (f && !f->fractured() && std::find(targets.begin(), targets.end(), f) == targets.end())
            targets.push_back(f);
    };
    add(hit.collider);
    if (radius > 0)
        for (auto& collider : Physics::OverlapSphere(hit.point, radius, layerMask))
            add(collider);

    for (auto& target : targets) {
        auto shards = target->Fracture();
        onFracture.Invoke(FractureEvent{shotId, target->gameObject(), hit.point, std::move(shards)});
    }
    return !targets.empty();
}

} // namespace platform

/*
 * Casts a ray forward every frame and, when it hits the lips, fits the marker to that point; on a
 * miss the marker keeps its last pose.
 */
#include "game/mechanics/ea_gg_series/gg/rujRaycast.h"

#include "platform/base/Time.h"
#include "platform/physics/Physics.h"

using namespace platform;

namespace {
constexpr int LipsLayer = 4;
} // namespace

void rujRaycast::Update() {
    Transform* self = transform();
    if (!Physics::Raycast(self->position(), self->forward(), hit, Physics::Infinity, mask))
        return;
    if (hit.collider->gameObject()->layer() != LipsLayer)
        return;
    Transform* marker = spheresparent->transform();
    Vector3 at = marker->position();
    marker->SetPosition({at.x, at.y, hit.point.z});
    // At 60 frames a second k is about 0.33; from 0.05 s a frame it is 1 and the marker snaps
    // round.
    float k = Mathf::Clamp01(20 * static_cast<float>(Time::deltaTime));
    Vector3 facing = Vec3::Lerp(marker->forward(), -hit.normal, k);
    // Opposite directions can cancel to a zero vector, which gives no direction to look in, so the
    // old rotation stays.
    if (glm::dot(facing, facing) > 0)
        marker->SetRotation(Quat::LookRotation(facing));
}

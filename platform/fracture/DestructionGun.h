#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/events/Event.h"
#include "platform/physics/Physics.h"

namespace platform {

class GameObject;

struct FractureEvent {
    int shotId;
    Ref<GameObject> target; // the broken object, hidden now
    Vector3 point;          // where the shot met the surface
    std::vector<Ref<GameObject>> shards;
};

// The destruction gun on a tool: each shot casts a ray (from the gun along its forward axis by default) and breaks
// the fracturable object it meets, and with a `radius`, every other fracturable object whose collider lies within
// that distance of the point. Shots that meet nothing breakable are counted all the same.
class DestructionGun : public Component {
public:
    float range = 1;
    float radius = 0;
    int layerMask = Physics::DefaultRaycastLayers;

    // One notice per broken object.
    Event<const FractureEvent&> onFracture;

    // Returns whether the shot broke anything.
    bool Shoot(int shotId);
    bool Shoot(int shotId, const Ray& ray);

    int shotCount() const { return shotCount_; }

private:
    int shotCount_ = 0;
};

} // namespace platform

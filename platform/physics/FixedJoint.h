#pragma once

#include "platform/engine/Component.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

class JointProxy;

// Holds the rigid body on its object in the pose it had, when the joint was made, relative to `connectedBody`
// (or to the world when that is null). The two bodies do not collide with each other.
class FixedJoint : public Component {
public:
    FixedJoint();
    ~FixedJoint() override;

    Ref<Rigidbody> connectedBody;

private:
    friend class PhysicsWorld;
    JointProxy* proxy_ = nullptr;
};

} // namespace platform

/*
 * Carries state both ways between a Rigidbody component and its Bullet body around each physics
 * step. SyncSettings applies the authored fields, SyncMotion then turns moved transforms and
 * requested moves into Bullet poses and velocities, ApplyPending adds the gathered impulses, and
 * WriteBack copies the step's outcome to the transform and component. Two remembered poses, one
 * for the transform and one for Bullet, tell a move made by other code from one made by the
 * simulation. Collider changes set flags that SyncMotion and WriteBack later clear.
 */
#include "platform/physics/BodyProxy.h"

#include <algorithm>

#include <LinearMath/btTransformUtil.h>
#include <btBulletDynamicsCommon.h>

#include "platform/engine/Transform.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ObjectLink.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

namespace {

constexpr float MinMass = 1e-7f;
// Bullet's defaults put slow bodies to sleep; these let a body roll to a near stop first.
constexpr float SleepLinear = 0.05f, SleepAngular = 0.05f;

// Bullet scales velocity by (1 - d)^dt per step; the drag model here divides it by (1 + drag * dt).
float Damping(float drag, float dt) {
    if (drag <= 0 || dt <= 0)
        return 0;
    // Solves (1 - d)^dt = 1 / (1 + drag * dt) for d. With drag 1 and dt 0.02, d is 1 - 1.02^-50,
    // about 0.63, and one step then divides the velocity by 1.02.
    return std::clamp(1.f - std::pow(1.f + drag * dt, -1.f / dt), 0.f, 1.f);
}

// Gives 0 for a frozen axis and 1 for a free one, to be multiplied into velocities.
btVector3 Factor(RigidbodyConstraints c, RigidbodyConstraints x, RigidbodyConstraints y, RigidbodyConstraints z) {
    return {HasAny(c, x) ? 0.f : 1.f, HasAny(c, y) ? 0.f : 1.f, HasAny(c, z) ? 0.f : 1.f};
}

Pose TransformPose(const Transform& t) {
    return {t.position(), t.rotation()};
}

} // namespace

BodyProxy::BodyProxy(Rigidbody* rigidbody) : rigidbody_(rigidbody) {}

BodyProxy::~BodyProxy() = default;

// The kind is applied before the body joins the world, because Bullet files it by its flags at
// that moment. The component's stored velocities are handed over last, so a dynamic body starts
// with them.
void BodyProxy::GoOnline(btDiscreteDynamicsWorld& world) {
    compound_ = std::make_unique<btCompoundShape>();
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, compound_.get());
    body_ = std::make_unique<btRigidBody>(info);
    ObjectLink::Tag(*body_, this);
    // Without this flag, adding the body to the world would give it the world's gravity;
    // SyncSettings sets gravity per body instead.
    body_->setFlags(body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body_->setSleepingThresholds(SleepLinear, SleepAngular);
    transformPose_ = bulletPose_ = TransformPose(*rigidbody_->transform());
    body_->setWorldTransform(ToBullet(bulletPose_));
    body_->setInterpolationWorldTransform(ToBullet(bulletPose_));
    kinematic_ = rigidbody_->isKinematic;
    massDirty_ = true;
    ApplyKind();
    world.addRigidBody(body_.get());
    body_->forceActivationState(kinematic_ ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    if (!kinematic_) {
        body_->setLinearVelocity(ToBullet(rigidbody_->velocity_));
        body_->setAngularVelocity(ToBullet(rigidbody_->angularVelocity_));
    }
}

void BodyProxy::GoOffline(btDiscreteDynamicsWorld& world) {
    world.removeRigidBody(body_.get());
    // The body holds a plain pointer to the compound, so it is destroyed first.
    body_.reset();
    compound_.reset();
}

void BodyProxy::ApplyKind() {
    int flags = body_->getCollisionFlags();
    if (kinematic_) {
        body_->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        // Zero mass means zero inverse mass, so contacts cannot push the body.
        body_->setMassProps(0, btVector3(0, 0, 0));
        body_->setLinearVelocity(btVector3(0, 0, 0));
        body_->setAngularVelocity(btVector3(0, 0, 0));
    } else {
        body_->setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        UpdateMass();
    }
}

// Records the mass even for a kinematic body, whose Bullet mass stays zero; ApplyKind calls this
// again when the body turns dynamic.
void BodyProxy::UpdateMass() {
    mass_ = rigidbody_->mass;
    massDirty_ = false;
    if (kinematic_)
        return;
    // Bullet treats mass 0 as static, so a dynamic body keeps at least a tiny mass.
    const float m = std::max(mass_, MinMass);
    // Without a shape: a ball of about a metre.
    btVector3 inertia(0.1f * m, 0.1f * m, 0.1f * m);
    const int children = compound_->getNumChildShapes();
    if (children == 1 && compound_->getChildTransform(0).getRotation() == btQuaternion::getIdentity()) {
        // One unrotated shape: its own inertia, moved to the body's origin.
        compound_->getChildShape(0)->calculateLocalInertia(m, inertia);
        const btVector3 d = compound_->getChildTransform(0).getOrigin();
        // Parallel axis theorem: mass 2 at offset (0, 3, 0) adds (18, 0, 18).
        inertia +=
            m * btVector3(d.y() * d.y() + d.z() * d.z(), d.x() * d.x() + d.z() * d.z(), d.x() * d.x() + d.y() * d.y());
    } else if (children > 0) {
        // Bullet approximates a compound's inertia from its bounding box.
        compound_->calculateLocalInertia(m, inertia);
    }
    // Flat or tiny shapes must not give an infinite inverse inertia.
    inertia.setMax(btVector3(1e-6f * m, 1e-6f * m, 1e-6f * m));
    body_->setMassProps(m, inertia);
    body_->updateInertiaTensor();
}

void BodyProxy::SyncSettings(btDiscreteDynamicsWorld& world, float dt) {
    const Rigidbody& rb = *rigidbody_;
    if (rb.isKinematic != kinematic_) {
        // Bullet files bodies as static or moving when they are added, and pairs are filtered by kind then.
        world.removeRigidBody(body_.get());
        kinematic_ = rb.isKinematic;
        ApplyKind();
        world.addRigidBody(body_.get());
        // Forced, because the plain setter cannot leave DISABLE_DEACTIVATION.
        body_->forceActivationState(kinematic_ ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    }
    // Only marks the change; SyncMotion recomputes once for both mass and collider changes.
    if (rb.mass != mass_)
        massDirty_ = true;
    body_->setDamping(Damping(rb.drag, dt), Damping(rb.angularDrag, dt));
    body_->setGravity(rb.useGravity && !kinematic_ ? ToBullet(Physics::gravity) : btVector3(0, 0, 0));
    using C = RigidbodyConstraints;
    body_->setLinearFactor(Factor(rb.constraints, C::FreezePositionX, C::FreezePositionY, C::FreezePositionZ));
    body_->setAngularFactor(Factor(rb.constraints, C::FreezeRotationX, C::FreezeRotationY, C::FreezeRotationZ));
}

// Setting the interpolation transform as well keeps Bullet from deriving a velocity for a
// kinematic body from the jump. Both remembered poses are updated so the next SyncMotion does not
// see the same move again.
void BodyProxy::Teleport(const Pose& pose) {
    body_->setWorldTransform(ToBullet(pose));
    body_->setInterpolationWorldTransform(ToBullet(pose));
    transformPose_ = bulletPose_ = pose;
    if (!kinematic_)
        body_->activate(true);
}

void BodyProxy::SyncMotion(float dt) {
    Rigidbody& rb = *rigidbody_;
    if (massDirty_)
        UpdateMass();
    Pose now = TransformPose(*rb.transform());
    // A difference here means other code moved the transform since it was last read or written.
    if (!(now == transformPose_))
        Teleport(now);
    const bool moving = rb.movePosition_ || rb.moveRotation_;
    // A missing half keeps the current Bullet pose, including a teleport made just above.
    Pose target{rb.movePosition_.value_or(bulletPose_.position), rb.moveRotation_.value_or(bulletPose_.rotation)};
    rb.movePosition_.reset();
    rb.moveRotation_.reset();
    if (kinematic_) {
        // Moves in one step with the velocity that takes it there, so it pushes what it meets.
        btVector3 linear(0, 0, 0), angular(0, 0, 0);
        if (moving) {
            // A target 0.1 away with dt 0.02 gives a speed of 5. bulletPose_ keeps the old pose,
            // so WriteBack notices the move and updates the transform.
            btTransformUtil::calculateVelocity(ToBullet(bulletPose_), ToBullet(target), dt, linear, angular);
            body_->setWorldTransform(ToBullet(target));
        }
        // Without a requested move these are zero, which stops a body that moved in the last step.
        body_->setLinearVelocity(linear);
        body_->setAngularVelocity(angular);
        rb.velocitySet_ = rb.angularVelocitySet_ = false;
        return;
    }
    // A dynamic body jumps to the target and keeps its velocity.
    if (moving) {
        body_->setWorldTransform(ToBullet(target));
        body_->setInterpolationWorldTransform(ToBullet(target));
        body_->activate(true);
    }
    if (rb.velocitySet_) {
        body_->setLinearVelocity(ToBullet(rb.velocity_) * body_->getLinearFactor());
        body_->activate(true);
        rb.velocitySet_ = false;
    }
    if (rb.angularVelocitySet_) {
        body_->setAngularVelocity(ToBullet(rb.angularVelocity_) * body_->getAngularFactor());
        body_->activate(true);
        rb.angularVelocitySet_ = false;
    }
}

void BodyProxy::ApplyPending() {
    Rigidbody& rb = *rigidbody_;
    if (dynamic()) {
        // Velocity changes ignore mass, while impulses are scaled by its inverse: an impulse of 10
        // on mass 2 adds 5.
        const btVector3 dv = ToBullet(rb.linearChange_) + ToBullet(rb.linearImpulse_) * body_->getInvMass();
        const btVector3 dw =
            ToBullet(rb.angularChange_) + body_->getInvInertiaTensorWorld() * ToBullet(rb.angularImpulse_);
        // Skipped when nothing is pending, so a sleeping body is not woken every step.
        if (!dv.isZero() || !dw.isZero()) {
            body_->setLinearVelocity(body_->getLinearVelocity() + dv * body_->getLinearFactor());
            body_->setAngularVelocity(body_->getAngularVelocity() + dw * body_->getAngularFactor());
            body_->activate(true);
        }
    }
    // Cleared for kinematic and offline bodies too, so requests do not pile up until the body
    // becomes dynamic.
    rb.linearChange_ = rb.linearImpulse_ = rb.angularChange_ = rb.angularImpulse_ = Vector3(0);
    stepVelocity_ = online() ? FromBullet(body_->getLinearVelocity()) : Vector3(0);
}

void BodyProxy::WriteBack() {
    reshaped_ = false;
    Pose pose = FromBullet(body_->getWorldTransform());
    if (!(pose == bulletPose_)) {
        Transform* t = rigidbody_->transform();
        t->SetPosition(pose.position);
        t->SetRotation(pose.rotation);
        // Read back from the transform, since conversion through a parent may round; storing the
        // Bullet pose could make the next SyncMotion see a teleport.
        transformPose_ = TransformPose(*t);
        bulletPose_ = pose;
    }
    if (!kinematic_) {
        rigidbody_->velocity_ = FromBullet(body_->getLinearVelocity());
        rigidbody_->angularVelocity_ = FromBullet(body_->getAngularVelocity());
    }
}

// Clears the velocities on both sides, so the component reports rest at once.
void BodyProxy::Sleep() {
    if (!dynamic())
        return;
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    body_->setActivationState(ISLAND_SLEEPING);
    rigidbody_->velocity_ = rigidbody_->angularVelocity_ = Vector3(0);
}

void BodyProxy::WakeUp() {
    if (dynamic())
        body_->activate(true);
}

bool BodyProxy::IsSleeping() const {
    return dynamic() && body_->getActivationState() == ISLAND_SLEEPING;
}

Pose BodyProxy::BulletPose() const {
    return FromBullet(body_->getWorldTransform());
}

Pose BodyProxy::LocalPoseOf(const Collider& collider, const Vector3& center) const {
    const Transform* own = rigidbody_->transform();
    const Transform* other = collider.transform();
    // Gives an exact identity rotation, which UpdateMass looks for before using a single shape's
    // own inertia.
    if (own == other)
        return {center, Quat::identity};
    Pose body = TransformPose(*own), col = TransformPose(*other);
    // Goes from the collider's space to the world and then into the body's: with no rotation, a
    // body at (1, 0, 0), a collider at (3, 0, 0) and center (0, 1, 0) give (2, 1, 0).
    return {body.Inverse(col.Apply(center)), glm::inverse(body.rotation) * col.rotation};
}

// The compound does not own the shape; it must stay alive until RemoveChild.
void BodyProxy::AddChild(btCollisionShape* shape, const Pose& local) {
    compound_->addChildShape(ToBullet(local), shape);
    massDirty_ = reshaped_ = true;
}

void BodyProxy::RemoveChild(btCollisionShape* shape) {
    compound_->removeChildShape(shape);
    massDirty_ = reshaped_ = true;
}

void BodyProxy::MoveChild(btCollisionShape* shape, const Pose& local) {
    // Searched by pointer because removing a child moves the last one into its index.
    for (int i = 0; i < compound_->getNumChildShapes(); ++i)
        if (compound_->getChildShape(i) == shape) {
            compound_->updateChildTransform(i, ToBullet(local));
            reshaped_ = true;
        }
}

} // namespace platform

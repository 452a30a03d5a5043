/*
 * Keeps one collider's Bullet shape and placement in step with the component. SyncStructure picks
 * the mode and rebuilds what changed, passing through Detach and Attach; SyncPlacement then only
 * moves what is attached, and Settle puts moved static objects back to rest after the step. The
 * mode decides which Bullet side exists: a child shape inside the body's compound, or a collision
 * object owned here. Bullet holds raw pointers to both, so they must leave the world before they
 * are freed.
 */
#include "platform/physics/ColliderProxy.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

#include "platform/engine/Transform.h"
#include "platform/physics/BodyProxy.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ObjectLink.h"

namespace platform {

namespace {

// Bullet keeps a box's margin inside its extents; flat and thin boxes need a smaller one.
constexpr float BoxMargin = 0.04f;

std::unique_ptr<btCollisionShape> Build(const ColliderShape& s) {
    switch (s.kind) {
    case ColliderShape::Kind::None:
        return nullptr;
    case ColliderShape::Kind::Box: {
        auto box = std::make_unique<btBoxShape>(ToBullet(s.halfExtents));
        // Half extents (1, 0.01, 1) get a margin of 0.01, as 0.04 would be thicker than the box
        // itself.
        box->setMargin(std::min({BoxMargin, s.halfExtents.x, s.halfExtents.y, s.halfExtents.z}));
        return box;
    }
    case ColliderShape::Kind::Sphere:
        // The floor keeps a zero radius from making a shape without size.
        return std::make_unique<btSphereShape>(std::max(s.radius, 1e-4f));
    case ColliderShape::Kind::Capsule: {
        float radius = std::max(s.radius, 1e-4f);
        // Bullet's capsule height leaves out the caps: a full height of 2 with radius 0.5 gives a
        // cylinder of 1.
        float cylinder = std::max(0.f, s.height - 2 * radius);
        if (s.axis == 0)
            return std::make_unique<btCapsuleShapeX>(radius, cylinder);
        if (s.axis == 2)
            return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
        return std::make_unique<btCapsuleShape>(radius, cylinder);
    }
    case ColliderShape::Kind::Cylinder:
        return std::make_unique<btCylinderShape>(ToBullet(s.halfExtents));
    }
    return nullptr;
}

} // namespace

ColliderProxy::ColliderProxy(Collider* collider) : collider_(collider) {}

// Takes nothing out of the world or the body's compound, so Detach has to run first.
ColliderProxy::~ColliderProxy() = default;

void ColliderProxy::SyncStructure(btCollisionWorld& world, BodyProxy* owner) {
    // A collider that is not live counts as having no shape, which leads to Mode::Off below.
    ColliderShape shape = collider_->Live() ? collider_->Shape() : ColliderShape{};
    Mode mode = shape.kind == ColliderShape::Kind::None ? Mode::Off
                : owner                                 ? (collider_->isTrigger ? Mode::Follower : Mode::Child)
                                                        : Mode::Static;
    if (mode == Mode::Off)
        owner = nullptr;
    bool trigger = collider_->isTrigger;
    // The usual case: nothing changed, so Bullet's object and its contacts stay untouched. A
    // Detach from outside resets the mode, so the next call attaches again.
    if (mode == mode_ && owner == body_ && trigger == trigger_ && shape == built_)
        return;
    // Has to come before the new values are stored: it needs the old mode, body and shape to undo
    // the old attachment.
    Detach(world);
    // A change of mode or owner alone keeps the shape already built.
    if (!(shape == built_) || !shape_) {
        shape_ = Build(shape);
        built_ = shape;
        if (shape_)
            shape_->setUserPointer(this);
    }
    // Attach and Placement read these members, so they are set first.
    mode_ = mode;
    body_ = owner;
    trigger_ = trigger;
    Attach(world);
}

void ColliderProxy::Attach(btCollisionWorld& world) {
    switch (mode_) {
    case Mode::Off:
        return;
    case Mode::Child:
        placed_ = body_->LocalPoseOf(*collider_, built_.center);
        body_->AddChild(shape_.get(), placed_);
        return;
    case Mode::Static:
    case Mode::Follower:
        object_ = std::make_unique<btCollisionObject>();
        object_->setCollisionShape(shape_.get());
        // Overlaps are still reported, but nothing is pushed apart.
        if (trigger_)
            object_->setCollisionFlags(object_->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        // A static object rests after its first step: Bullet then skips its bounds and its pairs with resting
        // bodies until it moves again.
        object_->forceActivationState(mode_ == Mode::Static ? ACTIVE_TAG : DISABLE_DEACTIVATION);
        ObjectLink::Tag(*object_, this);
        // Only static objects use the version; a follower's pose depends on its body as well, so
        // it is worked out at each sync.
        placedVersion_ = mode_ == Mode::Static ? collider_->transform()->poseVersion() : 0;
        placed_ = Placement();
        object_->setWorldTransform(ToBullet(placed_));
        object_->setInterpolationWorldTransform(ToBullet(placed_));
        world.addCollisionObject(object_.get());
        return;
    }
}

// Leaves shape_ and built_ in place, so attaching again with an equal shape needs no rebuild.
void ColliderProxy::Detach(btCollisionWorld& world) {
    if (mode_ == Mode::Child)
        body_->RemoveChild(shape_.get());
    if (object_) {
        world.removeCollisionObject(object_.get());
        object_.reset();
    }
    mode_ = Mode::Off;
    body_ = nullptr;
}

void ColliderProxy::SyncPlacement(btCollisionWorld& world) {
    if (mode_ == Mode::Off)
        return;
    if (mode_ == Mode::Child) {
        Pose local = body_->LocalPoseOf(*collider_, built_.center);
        // The compound is touched only when the collider has moved relative to its body.
        if (!(local == placed_)) {
            body_->MoveChild(shape_.get(), local);
            placed_ = local;
        }
        return;
    }
    if (mode_ == Mode::Static) {
        // A still static object (most of a level) is skipped without working out its pose.
        unsigned long version = collider_->transform()->poseVersion();
        if (version == placedVersion_)
            return;
        // Stored before the pose is compared, so a version change that left the pose equal is not
        // worked out again next time.
        placedVersion_ = version;
    }
    Pose pose = Placement();
    if (pose == placed_)
        return;
    object_->setWorldTransform(ToBullet(pose));
    object_->setInterpolationWorldTransform(ToBullet(pose));
    // Refreshes the broadphase box at once, since Bullet does not do so for a resting object by
    // itself.
    world.updateSingleAabb(object_.get());
    placed_ = pose;
    // Awake for the next step, so it meets resting bodies as a moving object would.
    if (mode_ == Mode::Static)
        object_->forceActivationState(ACTIVE_TAG);
}

void ColliderProxy::Settle() {
    // Followers never rest, because their body may carry them along at any step.
    if (mode_ == Mode::Static && object_->getActivationState() == ACTIVE_TAG)
        object_->forceActivationState(ISLAND_SLEEPING);
}

Pose ColliderProxy::Placement() const {
    if (mode_ == Mode::Follower) {
        // Where the body will be during the step, which may be ahead of its transform (MovePosition).
        Pose body = body_->BulletPose();
        Pose local = body_->LocalPoseOf(*collider_, built_.center);
        // The local pose is carried into the world by the body: with an unrotated body at (10, 0,
        // 0), a local (0, 1, 0) lands at (10, 1, 0).
        return {body.Apply(local.position), body.rotation * local.rotation};
    }
    Pose object = collider_->ObjectPose();
    return {object.Apply(built_.center), object.rotation};
}

} // namespace platform

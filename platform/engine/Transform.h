#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace platform {

class RectTransform;

enum class Space { World, Self };

// Position, rotation and scale of an object, and its place in the hierarchy.
class Transform : public Component {
    friend class GameObject;

public:
    Vector3 localPosition() const {
        if (hiddenRect_) [[unlikely]]
            LayOutHidden();
        return localPosition_;
    }
    void SetLocalPosition(const Vector3& p) {
        if (hiddenRect_) [[unlikely]]
            PlaceHidden(p);
        else
            Place(p);
    }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q) { SetLocal(glm::normalize(q)); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s) {
        if (s == localScale_)
            return;
        localScale_ = s;
        Changed();
    }
    Vector3 localEulerAngles() const { return Quat::EulerAngles(localRotation_); }
    void SetLocalEulerAngles(const Vector3& e) { SetLocal(Quat::Euler(e)); }

    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return Quat::EulerAngles(rotation()); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quat::Euler(e)); }
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vec3::forward; }
    Vector3 up() const { return rotation() * Vec3::up; }
    Vector3 right() const { return rotation() * Vec3::right; }
    void SetForward(const Vector3& f) { SetRotation(Quat::LookRotation(f)); }
    void SetUp(const Vector3& u) { SetRotation(Quat::FromToRotation(Vec3::up, u)); }
    void SetRight(const Vector3& r) { SetRotation(Quat::FromToRotation(Vec3::right, r)); }

    // Changes whenever the world pose may have changed since it was last asked: what mirrors the pose elsewhere
    // (the physics world) skips a still object with one look.
    unsigned long poseVersion() const;

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const { return glm::inverse(rotation()) * d; }
    Vector3 TransformVector(const Vector3& v) const;

    void Translate(const Vector3& d, Space space = Space::Self);
    void Rotate(const Vector3& eulers, Space space = Space::Self);
    void Rotate(const Vector3& axis, float degrees, Space space = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    void LookAt(const Vector3& target, const Vector3& worldUp = Vec3::up);
    void LookAt(const Transform& target, const Vector3& worldUp = Vec3::up) { LookAt(target.position(), worldUp); }

    // The rectangle view of a UI transform (null for a plain one): layout walks ask every node, and a cast
    // per node cost more than the layout itself.
    virtual RectTransform* AsRect() { return nullptr; }
    virtual const RectTransform* AsRect() const { return nullptr; }

    // Hierarchy (children include inactive ones).
    Transform* parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const;
    Transform* GetChild(int index) const;
    Transform* Find(const std::string& path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* other) const;
    void DetachChildren();

protected:
    // Layout passes skip a hidden rectangle transform, so it lays itself out when its position is read or set
    // (RectTransform); hiddenRect_ follows the object's active state.
    bool rect_ = false;
    bool hiddenRect_ = false;
    virtual void LayOutHidden() const {}
    virtual void PlaceHidden(const Vector3& p) { Place(p); }
    // The local position as stored, and set as given, without laying a hidden rectangle out.
    const Vector3& storedLocalPosition() const { return localPosition_; }
    void Place(const Vector3& p) {
        if (p == localPosition_)
            return;
        localPosition_ = p;
        Changed();
    }

private:
    enum Stale : unsigned char { MatrixStale = 1, RotationStale = 2, ScaleStale = 4, AllStale = 7 };

    void SetLocal(const Quaternion& q) {
        if (q == localRotation_)
            return;
        localRotation_ = q;
        Changed();
    }
    // This transform's pose or parent changed: its world pose and those of everything below it are stale.
    // Setting a value it already has changes nothing (layout passes set every rectangle's position each frame).
    void Changed();

    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1, 1, 1};

    // World pose cached until this transform or one above it changes. A stale transform has only stale ones
    // below it, so marking a branch stops where it already is, and a read of a still object costs one look.
    mutable unsigned char stale_ = AllStale;
    // Bumped each time the branch marking reaches this transform; an asked transform is never all stale, so the
    // next change above it reaches it.
    unsigned long version_ = 1;
    mutable Matrix4x4 matrix_{1};
    mutable Quaternion rotation_{1, 0, 0, 0};
    mutable Vector3 scale_{1, 1, 1};
};

} // namespace platform

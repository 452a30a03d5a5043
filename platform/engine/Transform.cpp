/*
 * Works out world poses from local ones on demand and rearranges the hierarchy. A changed local
 * value leads to Changed, which marks this transform and the branch below it stale; the matrix,
 * rotation and scale getters then climb through the parents, recompute what is stale and cache it.
 * World setters convert into the parent's space and use the local setters. The hierarchy lives in
 * the game objects and scenes, whose lists own the objects, so reparenting moves an owning pointer
 * between lists.
 */
#include "platform/engine/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace platform {

namespace {
// Applied to a point from right to left: scale, then rotation, then translation.
Matrix4x4 Trs(const Vector3& p, const Quaternion& q, const Vector3& s) {
    return glm::translate(Matrix4x4(1), p) * glm::mat4_cast(q) * glm::scale(Matrix4x4(1), s);
}
// The list whose pointer owns `go`: its parent's children, or its scene's roots without a parent.
// It follows the current parent, so SetParent asks before changing that.
std::vector<std::unique_ptr<GameObject>>& OwnerList(GameObject* go) {
    return go->parentObject() ? const_cast<std::vector<std::unique_ptr<GameObject>>&>(go->parentObject()->children())
                              : const_cast<std::vector<std::unique_ptr<GameObject>>&>(go->scene()->roots());
}
} // namespace

void Transform::Changed() {
    // Stopping here needs everything below to be fully stale already. That holds because
    // refreshing a cached value refreshes the same value in every ancestor, so none stays fully
    // stale above a refreshed child.
    if (stale_ == AllStale)
        return;
    stale_ = AllStale;
    ++version_;
    for (auto& child : gameObject_->children())
        child->transform()->Changed();
}

unsigned long Transform::poseVersion() const {
    // Clears RotationStale here and in the ancestors, so the next change gets past the early exit
    // in Changed and raises the number.
    rotation();
    return version_;
}

Matrix4x4 Transform::localToWorldMatrix() const {
    // Laying out can move the local position and make the matrix stale, so it comes before the
    // stale test.
    if (hiddenRect_) [[unlikely]]
        LayOutHidden();
    if (!(stale_ & MatrixStale))
        return matrix_;
    Matrix4x4 local = Trs(localPosition_, localRotation_, localScale_);
    auto* p = parent();
    matrix_ = p ? p->localToWorldMatrix() * local : local;
    stale_ &= ~MatrixStale;
    return matrix_;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

Vector3 Transform::position() const {
    if (hiddenRect_) [[unlikely]]
        LayOutHidden();
    if (auto* p = parent())
        return p->TransformPoint(localPosition_);
    return localPosition_;
}

void Transform::SetPosition(const Vector3& pos) {
    auto* p = parent();
    SetLocalPosition(p ? p->InverseTransformPoint(pos) : pos);
}

Quaternion Transform::rotation() const {
    if (!(stale_ & RotationStale))
        return rotation_;
    auto* p = parent();
    rotation_ = p ? glm::normalize(p->rotation() * localRotation_) : localRotation_;
    stale_ &= ~RotationStale;
    return rotation_;
}

void Transform::SetRotation(const Quaternion& q) {
    auto* p = parent();
    SetLocal(glm::normalize(p ? glm::inverse(p->rotation()) * q : q));
}

Vector3 Transform::lossyScale() const {
    if (!(stale_ & ScaleStale))
        return scale_;
    auto* p = parent();
    // Multiplied axis by axis, rotations ignored: (2, 1, 1) over (3, 1, 1) gives (6, 1, 1).
    scale_ = p ? p->lossyScale() * localScale_ : localScale_;
    stale_ &= ~ScaleStale;
    return scale_;
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
    return Vector3(localToWorldMatrix() * Vector4(p, 1));
}
Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return Vector3(worldToLocalMatrix() * Vector4(p, 1));
}
Vector3 Transform::TransformVector(const Vector3& v) const {
    return Vector3(localToWorldMatrix() * Vector4(v, 0));
}

// In Self space `d` is turned by the rotation but not scaled, so a length of 1 moves one world
// unit.
void Transform::Translate(const Vector3& d, Space space) {
    if (space == Space::World)
        SetPosition(position() + d);
    else
        SetPosition(position() + TransformDirection(d));
}

void Transform::Rotate(const Vector3& eulers, Space space) {
    Quaternion q = Quat::Euler(eulers);
    if (space == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float degrees, Space space) {
    if (space == Space::Self)
        SetLocalRotation(localRotation_ * Quat::AngleAxis(degrees, axis));
    else
        SetRotation(Quat::AngleAxis(degrees, axis) * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    Quaternion q = Quat::AngleAxis(degrees, axis);
    // Swings the offset from `point`: (1, 0, 0) turned 180 degrees about y becomes (-1, 0, 0).
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
    Vector3 d = target - position();
    // A target at practically the same place gives no direction, so the rotation is kept.
    if (glm::length(d) > 1e-6f)
        SetRotation(Quat::LookRotation(d, worldUp));
}

Transform* Transform::parent() const {
    GameObject* p = gameObject_->parentObject();
    return p ? p->transform() : nullptr;
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (auto* p = t->parent())
        t = p;
    return const_cast<Transform*>(t);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* go = gameObject_;
    GameObject* target = newParent ? newParent->gameObject() : nullptr;
    if (target == go->parentObject())
        return;
    for (GameObject* g = target; g; g = g->parentObject())
        if (g == go)
            return; // would make a cycle
    // Read while the old parent still applies; the move below changes what these return.
    Vector3 wp = position(), ws = lossyScale();
    Quaternion wr = rotation();
    bool wasActive = go->activeInHierarchy();

    auto& from = OwnerList(go);
    auto it = std::find_if(from.begin(), from.end(), [go](auto& p) { return p.get() == go; });
    // Ownership moves out first, so erasing the slot drops an empty pointer, not the object.
    auto owned = std::move(*it);
    from.erase(it);
    if (target) {
        go->parent_ = target;
        target->children_.push_back(std::move(owned));
    } else {
        go->parent_ = nullptr;
        go->scene_->roots_.push_back(std::move(owned));
    }
    go->RefreshTree();
    Object::StructureChanged();
    // The caches hold poses under the old parent, and without worldPositionStays no setter would
    // mark them.
    Changed();

    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        Vector3 ps = newParent ? newParent->lossyScale() : Vector3(1);
        // Takes the new parent's scale out per axis: world 6 under parent 2 stores 3. Where the
        // parent's scale is 0, the world value is stored undivided. The field is written directly,
        // so Changed must follow.
        localScale_ =
            Vector3(ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y, ps.z != 0 ? ws.z / ps.z : ws.z);
        Changed();
    }
    bool nowActive = go->activeInHierarchy();
    if (wasActive && !nowActive)
        Engine::Deactivated(go);
    else if (!wasActive && nowActive)
        Engine::Activated(go);
}

int Transform::childCount() const {
    return static_cast<int>(gameObject_->children().size());
}

Transform* Transform::GetChild(int index) const {
    auto& ch = gameObject_->children();
    if (index < 0 || index >= static_cast<int>(ch.size()))
        throw std::out_of_range("Transform child index out of bounds: " + std::to_string(index) + " of '" + name() +
                                "'");
    return ch[index]->transform();
}

// Takes the first child matching each path part and never goes back to try a namesake. "Arm/Hand"
// reads "Arm" up to the slash at 3, then "Hand" from 4. A part without a match gives null.
Transform* Transform::Find(const std::string& path) const {
    const Transform* cur = this;
    size_t start = 0;
    while (cur) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (auto& ch : cur->gameObject_->children())
            if (ch->name() == part) {
                next = ch->transform();
                break;
            }
        cur = next;
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    return const_cast<Transform*>(cur);
}

int Transform::GetSiblingIndex() const {
    auto& list = OwnerList(gameObject_);
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == gameObject_)
            return static_cast<int>(i);
    return -1;
}

void Transform::SetSiblingIndex(int index) {
    auto& list = OwnerList(gameObject_);
    int cur = GetSiblingIndex();
    auto owned = std::move(list[cur]);
    list.erase(list.begin() + cur);
    // Clamped after the removal, so with 3 siblings an index of 7 becomes 2, the last place.
    // SetAsLastSibling relies on this.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, std::move(owned));
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(OwnerList(gameObject_).size()));
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == other)
            return true;
    return false;
}

void Transform::DetachChildren() {
    // Each SetParent takes the child out of this list, so index 0 is the next one until none is
    // left.
    while (childCount() > 0)
        GetChild(0)->SetParent(nullptr, true);
}

} // namespace platform

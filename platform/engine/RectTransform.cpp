#include "platform/engine/RectTransform.h"

#include <vector>

#include "platform/engine/GameObject.h"

namespace platform {

namespace {
const RectTransform* RectParent(const Transform* t) {
    const Transform* p = t->parent();
    return p ? p->AsRect() : nullptr;
}

// The rectangle of `t` inside a parent rectangle of the given size.
Rect RectIn(const RectTransform& t, Vector2 parentSize) {
    // With a parent 1080 wide, anchors 0 and 1 and a sizeDelta of -40, the width is 1040. Equal
    // anchors leave sizeDelta alone as the size.
    Vector2 size = parentSize * (t.anchorMax - t.anchorMin) + t.sizeDelta;
    // The pivot is the origin: width 100 with pivot 0.5 spans -50 to 50.
    return {-t.pivot.x * size.x, -t.pivot.y * size.y, size.x, size.y};
}

// Where anchoredPosition (0, 0) puts the pivot of `t` inside the parent rectangle (none at a root).
Vector2 ReferenceIn(const RectTransform& t, const Rect* parent) {
    if (!parent)
        return {0, 0};
    return parent->position() + parent->size() * (t.anchorMin + (t.anchorMax - t.anchorMin) * t.pivot);
}
} // namespace

// Recurses up to the first ancestor without a rectangle, where the parent size counts as zero.
Rect RectTransform::rect() const {
    const RectTransform* p = RectParent(this);
    return RectIn(*this, p ? p->rect().size() : Vector2{0, 0});
}

Vector2 RectTransform::AnchorReference() const {
    const RectTransform* p = RectParent(this);
    if (!p)
        return {0, 0};
    Rect r = p->rect();
    return ReferenceIn(*this, &r);
}

void RectTransform::SyncLayout() {
    SyncTo(AnchorReference());
}

void RectTransform::SyncTo(Vector2 ref) {
    Vector3 local = storedLocalPosition();
    bool localMoved = local != syncedLocal_;
    bool anchoredMoved = anchoredPosition != syncedAnchored_;
    if (localMoved && !anchoredMoved) {
        anchoredPosition = Vector2(local) - ref;
    } else {
        local.x = ref.x + anchoredPosition.x;
        local.y = ref.y + anchoredPosition.y;
        Place(local);
    }
    syncedLocal_ = storedLocalPosition();
    syncedAnchored_ = anchoredPosition;
}

void RectTransform::SyncTree() {
    const RectTransform* p = RectParent(this);
    if (!p) {
        SyncTreeIn(nullptr);
        return;
    }
    // The ancestors are only measured here, not synced; a rectangle's size does not depend on its
    // position.
    Rect parent = p->rect();
    SyncTreeIn(&parent);
}

// Each rectangle is worked out once, from its parent's, on the way down.
void RectTransform::SyncTreeIn(const Rect* parent) {
    SyncTo(ReferenceIn(*this, parent));
    Rect mine = RectIn(*this, parent ? parent->size() : Vector2{0, 0});
    // Hidden branches wait: showing one syncs it (GameObject::SetActive).
    for (auto& child : gameObject()->children())
        if (auto* rect = child->transform()->AsRect(); rect && child->activeSelf())
            rect->SyncTreeIn(&mine);
}

Rect RectTransform::SyncHidden(Vector2& reference) {
    RectTransform* p = parent() ? parent()->AsRect() : nullptr;
    Rect parentRect{};
    if (p) {
        Vector2 unused;
        parentRect = p->gameObject()->activeInHierarchy() ? p->rect() : p->SyncHidden(unused);
    }
    reference = ReferenceIn(*this, p ? &parentRect : nullptr);
    SyncTo(reference);
    return RectIn(*this, p ? parentRect.size() : Vector2{0, 0});
}

void RectTransform::LayOutHidden() const {
    // A read stands for the passes this hidden rectangle missed; objects are never const themselves.
    Vector2 reference;
    const_cast<RectTransform*>(this)->SyncHidden(reference);
}

void RectTransform::PlaceHidden(const Vector3& p) {
    // The changes of the frames it missed first, then the new place as the next pass would take it in.
    Vector2 reference;
    SyncHidden(reference);
    Place(p);
    SyncTo(reference);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() {
    std::vector<RectTransform*> chain;
    // Gathered from this transform upwards, then walked in reverse so that each parent is synced
    // before its child.
    for (Transform* t = this; auto* r = t ? t->AsRect() : nullptr; t = t->parent())
        chain.push_back(r);
    Rect r{};
    const Rect* parent = nullptr;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        (*it)->SyncTo(ReferenceIn(**it, parent));
        r = RectIn(**it, parent ? parent->size() : Vector2{0, 0});
        // Points at r itself, which is safe to reuse because the next pass reads the parent's size
        // before r is overwritten.
        parent = &r;
    }
    return {TransformPoint({r.xMin(), r.yMin(), 0}), TransformPoint({r.xMin(), r.yMax(), 0}),
            TransformPoint({r.xMax(), r.yMax(), 0}), TransformPoint({r.xMax(), r.yMin(), 0})};
}

} // namespace platform

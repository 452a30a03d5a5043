#include "platform/engine/RectTransform.h"

#include <vector>

namespace platform {

namespace {
const RectTransform* RectParent(const Transform* t) {
    return dynamic_cast<const RectTransform*>(t->parent());
}
} // namespace

Rect RectTransform::rect() const {
    const RectTransform* p = RectParent(this);
    Vector2 parentSize = p ? p->rect().size() : Vector2{0, 0};
    Vector2 size = parentSize * (anchorMax - anchorMin) + sizeDelta;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
    const RectTransform* p = RectParent(this);
    if (!p)
        return {0, 0};
    Rect r = p->rect();
    return r.position() + r.size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

void RectTransform::SyncLayout() {
    Vector2 ref = AnchorReference();
    Vector3 local = localPosition();
    bool localMoved = local != syncedLocal_;
    bool anchoredMoved = anchoredPosition != syncedAnchored_;
    if (localMoved && !anchoredMoved) {
        anchoredPosition = Vector2(local) - ref;
    } else {
        local.x = ref.x + anchoredPosition.x;
        local.y = ref.y + anchoredPosition.y;
        SetLocalPosition(local);
    }
    syncedLocal_ = localPosition();
    syncedAnchored_ = anchoredPosition;
}

void RectTransform::SyncTree() {
    SyncLayout();
    for (int i = 0; i < childCount(); ++i)
        if (auto* child = dynamic_cast<RectTransform*>(GetChild(i)))
            child->SyncTree();
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() {
    std::vector<RectTransform*> chain;
    for (Transform* t = this; auto* r = dynamic_cast<RectTransform*>(t); t = t->parent())
        chain.push_back(r);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        (*it)->SyncLayout();
    Rect r = rect();
    return {TransformPoint({r.xMin(), r.yMin(), 0}), TransformPoint({r.xMin(), r.yMax(), 0}),
            TransformPoint({r.xMax(), r.yMax(), 0}), TransformPoint({r.xMax(), r.yMin(), 0})};
}

} // namespace platform

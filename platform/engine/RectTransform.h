#pragma once

#include <array>

#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"

namespace platform {

// A transform laid out in its parent's rectangle (UI objects).
//
// anchoredPosition and the local position describe the same place: the pivot sits at the parent's anchor
// reference point plus anchoredPosition. They are brought into agreement by SyncLayout: whichever of the two
// changed since the last sync wins (anchoredPosition when both did); when neither did, the local position
// follows anchoredPosition, so a change of the anchors or of the parent's rectangle moves the object as a
// layout would. The UI library syncs every canvas before it hit-tests and after the frame's updates. Those passes
// skip hidden branches; instead a hidden rectangle is synced when its position is read or set (and when it is
// shown), and a local position set while hidden is taken in at once, so changes made frames apart resolve as they
// would have frame by frame.
class RectTransform : public Transform {
public:
    RectTransform() { rect_ = true; }

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{100, 100};

    // The rectangle in the object's own space, the pivot at the origin; its size is the parent rectangle's
    // size between the anchors plus sizeDelta.
    Rect rect() const;
    RectTransform* AsRect() override { return this; }
    const RectTransform* AsRect() const override { return this; }
    // World-space corners (after syncing this transform and its rectangle parents): bottom-left, top-left,
    // top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners();
    void SyncLayout();
    // This transform and every rectangle transform below it, parents first.
    void SyncTree();

protected:
    void LayOutHidden() const override;
    void PlaceHidden(const Vector3& p) override;

private:
    // Syncs this hidden rectangle and the hidden ones above it, parents first; gives its rectangle and the
    // reference it was synced to.
    Rect SyncHidden(Vector2& reference);
    // Where anchoredPosition (0, 0) puts the pivot, in the parent's space.
    Vector2 AnchorReference() const;
    void SyncTo(Vector2 anchorReference);
    void SyncTreeIn(const Rect* parentRect);
    Vector3 syncedLocal_{0, 0, 0};
    Vector2 syncedAnchored_{0, 0};
};

} // namespace platform

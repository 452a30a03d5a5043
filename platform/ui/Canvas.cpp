/*
 * Keeps a registry of live canvases and fits the root ones to the screen. Constructing a canvas
 * also installs the event system, whose frame hooks call SyncAll; that places each root canvas and
 * then lays out the rectangles below it. RootCanvases gives both layout and hit-testing the same
 * filtered, sorted list.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"

namespace platform {

namespace {
// Holds raw pointers in creation order; the constructor adds and the destructor removes, so no
// entry outlives its canvas.
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
} // namespace

Canvas::Canvas() {
    Registry().push_back(this);
    EventSystem::Install();
}

Canvas::~Canvas() {
    std::erase(Registry(), this);
}

bool Canvas::isRootCanvas() const {
    GameObject* p = gameObject()->parentObject();
    return !p || !p->GetComponentInParent<Canvas>();
}

// Climbs to the top without stopping at the first canvas, so the outermost one wins; a canvas with
// none above returns itself.
Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (GameObject* g = gameObject()->parentObject(); g; g = g->parentObject())
        if (auto c = g->GetComponent<Canvas>())
            root = c.Get();
    return root;
}

// Nested canvases report 1, since the root's scale already reaches them through the hierarchy.
float Canvas::scaleFactor() const {
    if (!isRootCanvas())
        return 1;
    auto scaler = GetComponent<CanvasScaler>();
    return scaler && scaler->isActiveAndEnabled() ? scaler->ComputeScaleFactor() : 1.f;
}

RectTransform* Canvas::rectTransform() const {
    return transform()->AsRect();
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> out;
    for (Canvas* c : Registry())
        if (c->IsAlive() && c->isActiveAndEnabled() && c->isRootCanvas())
            out.push_back(c);
    // The stable sort keeps creation order among equal sorting orders.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

void Canvas::PlaceOnScreen() {
    RectTransform* rt = rectTransform();
    if (!rt)
        return;
    float s = scaleFactor();
    Vector2 screen{static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->pivot = {0.5f, 0.5f};
    // With both anchors on one point, sizeDelta is the full size: a 1920x1080 screen at factor 2
    // gives 960x540 units, scaled back up by 2 below.
    rt->sizeDelta = screen / s;
    rt->SetPosition({screen.x / 2, screen.y / 2, 0});
    rt->SetRotation(Quat::identity);
    Vector3 parentScale = rt->parent() ? rt->parent()->lossyScale() : Vec3::one;
    // Dividing by the parent's scale leaves the canvas with a world scale of s under a scaled
    // parent.
    rt->SetLocalScale(Vector3(s) / parentScale);
    rt->anchoredPosition = Vector2(rt->localPosition());
}

void Canvas::SyncAll() {
    for (Canvas* c : RootCanvases()) {
        c->PlaceOnScreen();
        if (auto* rt = c->rectTransform())
            rt->SyncTree();
    }
}

} // namespace platform

/*
 * Turns the polled mouse into pointer events for UI handlers and mouse callbacks for behaviours.
 * Install hooks Process to the start of the frame; it syncs the canvases, then runs Press on the
 * button-down frame, Move on later frames of the press and Release on the button-up frame. These
 * steps share one State, whose event data carries the press, drag and click targets from one to
 * the next. UI targets come from a walk over the canvas trees, while OnMouseDown, OnMouseDrag and
 * OnMouseUp follow a separate ray against the colliders.
 */
#include "platform/ui/EventSystem.h"

#include "platform/base/Time.h"

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Graphic.h"

namespace platform {

float EventSystem::pixelDragThreshold = 10;

namespace {

struct State {
    bool installed = false;
    bool shutdownHooked = false;
    bool pressed = false;
    // Whether the pointer is over UI, worked out on the first question of a frame.
    bool overUI = false;
    // -1 marks overUI as stale, so the next question tests again.
    long overUIFrame = -1;
    Vector2 pointer{0, 0};
    // Pointer position at the last Press or Move, from which delta is measured.
    Vector2 last{0, 0};
    PointerEventData data;
    // The collider's object that took the press, for the mouse callbacks.
    Ref<GameObject> mouseTarget;
};

State& S() {
    static State s;
    return s;
}

template <class H> bool Handles(Component* c) {
    auto* b = ComponentCast<Behaviour>(c);
    return b && b->isActiveAndEnabled() && ComponentCast<H>(c);
}

// The first object from go up through its parents with an enabled handler of H.
template <class H> GameObject* HandlerObject(GameObject* go) {
    for (GameObject* g = go; g; g = g->parentObject())
        for (auto& c : g->components())
            if (Handles<H>(c.get()))
                return g;
    return nullptr;
}

// Calls the handler method on every enabled H of the object; whether there was one.
template <class H>
bool Execute(GameObject* go, PointerEventData& data, void (H::*method)(PointerEventData&), const char* what) {
    if (!go)
        return false;
    // A handler may destroy or disable components, so the targets are collected as refs first and
    // each is checked again before its call.
    std::vector<Ref<Behaviour>> targets;
    for (auto& c : go->components())
        if (Handles<H>(c.get()))
            targets.emplace_back(ComponentCast<Behaviour>(c.get()));
    for (auto& t : targets)
        if (Behaviour* b = t.Get(); b && b->isActiveAndEnabled())
            Engine::RunGuarded(b, what, [&] { (ComponentCast<H>(b)->*method)(data); });
    return !targets.empty();
}

// Returns the object that holds the handler, which may be a parent of go, or null when nothing in
// the chain handles H.
template <class H>
GameObject* ExecuteHierarchy(GameObject* go, PointerEventData& data, void (H::*method)(PointerEventData&),
                             const char* what) {
    GameObject* target = HandlerObject<H>(go);
    Execute<H>(target, data, method, what);
    return target;
}

struct UiHit {
    Graphic* graphic = nullptr;
    int sort = 0;
};

// Searches depth first, carrying sort order and ray blocking down the tree. An object's own
// graphics come before its children and an equal order replaces the best hit, so children and
// later siblings win. A nested canvas overriding its order to 5 under a root of order 0 also beats
// another root of order 3.
void Walk(GameObject* go, const Canvas* root, int sort, bool blocked, Vector2 point, UiHit& best) {
    if (!go->activeSelf())
        return;
    if (auto c = go->GetComponent<Canvas>(); c && c.Get() != root) {
        if (!c->enabled())
            return;
        if (c->overrideSorting)
            sort = c->sortingOrder;
    }
    // The components are read in place: this runs over every shown UI node whenever the pointer is tested.
    for (auto& c : go->components())
        if (auto* group = ComponentCast<CanvasGroup>(c.get()); group && group->IsAlive() && group->enabled())
            blocked = group->ignoreParentGroups ? !group->blocksRaycasts : blocked || !group->blocksRaycasts;
    // Blocking skips this object's graphics but not its children, since a group further down that
    // ignores its parents can lift the block.
    if (!blocked)
        for (auto& c : go->components())
            if (auto* g = ComponentCast<Graphic>(c.get()); g && g->IsAlive() && g->isActiveAndEnabled() &&
                                                             g->raycastTarget && (!best.graphic || sort >= best.sort) &&
                                                             g->Raycast(point))
                best = {g, sort};
    for (auto& child : go->children())
        Walk(child.get(), root, sort, blocked, point, best);
}

// The collider under the screen point, seen through the main camera.
RaycastResult RaycastWorld(Vector2 point) {
    // Stays empty when there is no main camera or the ray hits nothing.
    RaycastResult r;
    Ref<Camera> cam = Camera::main();
    RaycastHit hit;
    if (!cam || !Physics::Raycast(cam->ScreenPointToRay({point, 0}), hit, cam->farClipPlane,
                                  Physics::DefaultRaycastLayers & cam->cullingMask))
        return r;
    r.gameObject = hit.gameObject();
    r.worldPosition = hit.point;
    r.worldNormal = hit.normal;
    r.distance = hit.distance;
    r.screenPosition = point;
    return r;
}

void SendMouse(GameObject* go, void (Behaviour::*method)(), const char* what) {
    if (!go)
        return;
    std::vector<Ref<Behaviour>> targets;
    for (auto& c : go->components())
        if (auto* b = ComponentCast<Behaviour>(c.get()); b && b->isActiveAndEnabled())
            targets.emplace_back(b);
    for (auto& t : targets)
        if (Behaviour* b = t.Get(); b && b->isActiveAndEnabled())
            Engine::RunGuarded(b, what, [&] { (b->*method)(); });
}

void Press(Vector2 pos) {
    auto& s = S();
    PointerEventData& d = s.data;
    // Starting from fresh data keeps the targets and flags of the previous press out of this one.
    d = PointerEventData{};
    d.position = d.pressPosition = pos;
    d.eligibleForClick = true;
    d.clickCount = 1;
    d.pointerCurrentRaycast = d.pointerPressRaycast = EventSystem::Raycast(pos);
    GameObject* go = d.pointerCurrentRaycast.gameObject.Get();
    d.rawPointerPress = go;
    d.pointerDrag = HandlerObject<IDragHandler>(go);
    GameObject* pressed =
        ExecuteHierarchy<IPointerDownHandler>(go, d, &IPointerDownHandler::OnPointerDown, "OnPointerDown");
    // Without a down handler the nearest click handler takes the press, so Release can still match
    // it for a click. This is set after OnPointerDown has run, so that handler can't read it yet.
    d.pointerPress = pressed ? pressed : HandlerObject<IPointerClickHandler>(go);
    s.pressed = true;
    s.last = pos;
}

void Move(Vector2 pos) {
    auto& s = S();
    PointerEventData& d = s.data;
    d.delta = pos - s.last;
    d.position = pos;
    s.last = pos;
    d.pointerCurrentRaycast = EventSystem::Raycast(pos);
    // The distance is measured from the press, not from the last frame: with a threshold of 10, a
    // press at (100, 100) starts dragging at (106, 108), exactly 10 away.
    if (d.pointerDrag && !d.dragging && glm::length(pos - d.pressPosition) >= EventSystem::pixelDragThreshold) {
        Execute<IBeginDragHandler>(d.pointerDrag.Get(), d, &IBeginDragHandler::OnBeginDrag, "OnBeginDrag");
        d.dragging = true;
    }
    if (!d.dragging)
        return;
    // When the drag belongs to another object than the press, the pressed one gets its OnPointerUp
    // now and can't be clicked any more. With pointerPress cleared, later moves send nothing here.
    // An object that takes both keeps its press and can still be clicked after a drag.
    if (d.pointerPress != d.pointerDrag) {
        Execute<IPointerUpHandler>(d.pointerPress.Get(), d, &IPointerUpHandler::OnPointerUp, "OnPointerUp");
        d.eligibleForClick = false;
        d.pointerPress = nullptr;
        d.rawPointerPress = nullptr;
    }
    if (d.delta != Vector2{0, 0})
        Execute<IDragHandler>(d.pointerDrag.Get(), d, &IDragHandler::OnDrag, "OnDrag");
}

// Sends up, click and end-drag in that order, and clears the targets only afterwards, so the
// handlers can still read them.
void Release() {
    auto& s = S();
    PointerEventData& d = s.data;
    Execute<IPointerUpHandler>(d.pointerPress.Get(), d, &IPointerUpHandler::OnPointerUp, "OnPointerUp");
    // A click needs the same object at both ends. If a child took the press with a down handler
    // but only its parent handles clicks, the two differ and no click is sent.
    GameObject* clickTarget = HandlerObject<IPointerClickHandler>(d.pointerCurrentRaycast.gameObject.Get());
    if (d.pointerPress && d.pointerPress.Get() == clickTarget && d.eligibleForClick)
        Execute<IPointerClickHandler>(clickTarget, d, &IPointerClickHandler::OnPointerClick, "OnPointerClick");
    if (d.pointerDrag && d.dragging)
        Execute<IEndDragHandler>(d.pointerDrag.Get(), d, &IEndDragHandler::OnEndDrag, "OnEndDrag");
    d.dragging = false;
    d.eligibleForClick = false;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    d.pointerDrag = nullptr;
    s.pressed = false;
}

} // namespace

void EventSystem::Install() {
    auto& s = S();
    if (s.installed)
        return;
    s.installed = true;
    Engine::AddHook(FramePhase::FrameStart, &EventSystem::Process);
    // Layout is synced again after the frame's updates, so positions read between frames agree.
    Engine::AddHook(FramePhase::AfterUpdate, &Canvas::SyncAll, 1000);
    Engine::AddHook(FramePhase::EndOfFrame, &Canvas::SyncAll, 1000);
    // The shutdown callback resets the state but keeps this flag, so the next Install adds the
    // frame hooks again without registering a second callback.
    if (!s.shutdownHooked) {
        s.shutdownHooked = true;
        Engine::OnShutdown([] {
            S() = State{};
            S().shutdownHooked = true;
            pixelDragThreshold = 10;
        });
    }
}

bool EventSystem::IsInstalled() {
    return S().installed;
}

bool EventSystem::IsPointerOverGameObject() {
    auto& s = S();
    // The first answer holds for the rest of the frame, even if the layout changes meanwhile.
    if (s.overUIFrame != Time::frameCount) {
        s.overUI = RaycastUI(s.pointer).isValid();
        s.overUIFrame = Time::frameCount;
    }
    return s.overUI;
}

const PointerEventData& EventSystem::pointer() {
    return S().data;
}

RaycastResult EventSystem::RaycastUI(Vector2 point) {
    UiHit best;
    for (Canvas* c : Canvas::RootCanvases())
        Walk(c->gameObject(), c, c->sortingOrder, false, point, best);
    RaycastResult r;
    if (best.graphic) {
        r.gameObject = best.graphic->gameObject();
        // Root canvases are placed so that world units are screen pixels, which lets the screen
        // point serve as the world position.
        r.worldPosition = {point, 0};
        r.worldNormal = Vec3::back;
        r.screenPosition = point;
    }
    return r;
}

RaycastResult EventSystem::Raycast(Vector2 point) {
    return RaycastUI(point);
}

void EventSystem::Process() {
    auto& s = S();
    // Hit tests read the rectangles as last synced, so the layout must be brought up to date
    // before the pointer is tested.
    Canvas::SyncAll();
    Vector2 pos(Input::mousePosition());
    s.pointer = pos;
    s.overUIFrame = -1;
    if (Input::GetMouseButtonDown(0)) {
        Press(pos);
        // Mouse callbacks follow the colliders alone: UI in front does not stop them.
        s.mouseTarget = RaycastWorld(pos).gameObject;
        SendMouse(s.mouseTarget.Get(), &Behaviour::OnMouseDown, "OnMouseDown");
        // Move first runs on the next frame, so a drag can't begin on the frame of the press.
        return;
    }
    // This also runs on the release frame, so Release sees a hit test at the final position.
    if (s.pressed)
        Move(pos);
    if (Input::GetMouseButton(0)) {
        SendMouse(s.mouseTarget.Get(), &Behaviour::OnMouseDrag, "OnMouseDrag");
    } else if (Input::GetMouseButtonUp(0)) {
        if (s.pressed)
            Release();
        // The object that took the press hears the release, even when its collider is off by now.
        SendMouse(s.mouseTarget.Get(), &Behaviour::OnMouseUp, "OnMouseUp");
        s.mouseTarget = nullptr;
    }
}

} // namespace platform

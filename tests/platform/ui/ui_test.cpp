/*
 * Builds small UI scenes in code, drives them with scripted pointer input, and compares positions,
 * values and recorded calls with figures worked out by hand. Layout tests change a RectTransform
 * and then read it back after Canvas::SyncAll or a frame. Input tests go through world, where a
 * press, move or release made by hand is followed by RunFrames(1) so that a frame can deliver it.
 * Recorder and MouseRecorder append to the same events list, so its order also shows how UI events
 * and mouse callbacks interleave. Table-driven tests that need a clean start replace world for
 * each case.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "tests/support/TestWorld.h"

using namespace platform;

namespace {

// Shared by all recorders and outlives a single test, so it must be emptied before each scene
// whose calls are compared as a whole list.
std::vector<std::string> events;

// Records every pointer call it gets as "<object>.<event>".
struct Recorder : Behaviour,
                  IPointerDownHandler,
                  IPointerUpHandler,
                  IPointerClickHandler,
                  IBeginDragHandler,
                  IDragHandler,
                  IEndDragHandler {
    void Note(const char* what) { events.push_back(gameObject()->name() + "." + what); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
};

// Mouse callbacks as "<object>.mouseDown" / "mouseUp"; optionally switches its collider off when pressed.
struct MouseRecorder : Behaviour {
    // Lets a test check that the object pressed still gets its drag and release calls once its
    // collider is disabled.
    bool switchOffOnPress = false;
    // Counted instead of logged, so drag calls of the mouse kind never show up in the expected
    // events lists.
    int drags = 0;
    void OnMouseDown() override {
        events.push_back(gameObject()->name() + ".mouseDown");
        // The press is logged before the collider goes off. With the flag set, the object must
        // carry a BoxCollider, because the result is used without a null check; MakeBox provides
        // one.
        if (switchOffOnPress)
            GetComponent<BoxCollider>()->SetEnabled(false);
    }
    void OnMouseDrag() override { ++drags; }
    void OnMouseUp() override { events.push_back(gameObject()->name() + ".mouseUp"); }
};

// The main camera at z -10 looking along +Z: the screen centre sees the origin.
void MakeMainCamera() {
    auto* go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->transform()->SetPosition({0, 0, -10});
    go->AddComponent<Camera>();
}

GameObject* MakeBox(const std::string& name, Vector3 position) {
    auto* go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    go->AddComponent<BoxCollider>();
    return go;
}

// The canvas gets no CanvasScaler here, which keeps one canvas unit equal to one pixel. A test
// that wants scaling adds the scaler itself.
Canvas* MakeCanvas(const std::string& name = "Canvas", int order = 0) {
    auto* c = GameObject::CreateUI(name)->AddComponent<Canvas>();
    c->sortingOrder = order;
    return c;
}

// A centred image of the given size at an anchored position (canvas scale 1: screen = (540, 960) + pos).
Image* MakeImage(const std::string& name, Transform* parent, Vector2 pos, Vector2 size = {200, 200}) {
    auto* go = GameObject::CreateUI(name, parent);
    // The cast relies on CreateUI giving the object a RectTransform; with a plain Transform it
    // would yield null and the next line would fail.
    auto* rt = dynamic_cast<RectTransform*>(go->transform());
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    return go->AddComponent<Image>();
}

// Turns an offset from the screen centre into pixels, so Screen({60, 0}) is (600, 960). It holds
// for a 1080x1920 screen with a canvas scale of 1. Inside this namespace the function hides the
// class platform::Screen, so the class has to be written with its qualifier.
Vector2 Screen(Vector2 anchored) {
    return Vector2{540, 960} + anchored;
}

class UiTest : public testing_support::WorldTest {
protected:
    // The list is a namespace-level variable, so without this a test would start with the calls
    // recorded by the one before it.
    void SetUp() override { events.clear(); }
};

// Checks the scale formula alone first, then its effect on a live canvas.
TEST_F(UiTest, ScalerMatchesWidthOrHeightOnALogScale) {
    struct Case {
        int w, h;
        float match, expected;
    };
    // The height ratio of the one screen whose shape differs from the reference, 1.21875. Its
    // width ratio is 1.
    const float tall = 2340.f / 1920.f;
    // The first nine cases have the reference's 9:16 shape, so width and height ratios agree and
    // match must not matter. On 1080x2340 they are 1 and 1.21875. Halfway on a log scale is their
    // geometric mean, sqrt(1.21875), about 1.104, where a plain average would give 1.109; the
    // tolerance is tight enough to tell them apart.
    for (const Case& c : {Case{1080, 1920, 0, 1}, Case{1080, 1920, 0.5f, 1}, Case{1080, 1920, 1, 1},
                          Case{720, 1280, 0, 2 / 3.f}, Case{720, 1280, 0.5f, 2 / 3.f}, Case{720, 1280, 1, 2 / 3.f},
                          Case{1440, 2560, 0, 4 / 3.f}, Case{1440, 2560, 0.5f, 4 / 3.f}, Case{1440, 2560, 1, 4 / 3.f},
                          Case{1080, 2340, 0, 1}, Case{1080, 2340, 0.5f, std::sqrt(tall)}, Case{1080, 2340, 1, tall}}) {
        EXPECT_NEAR(CanvasScaler::ScaleWithScreenSize({c.w, c.h}, {1080, 1920}, c.match), c.expected, 1e-5f)
            << c.w << "x" << c.h << " match " << c.match;
    }

    // The canvas spans the screen in its own units, and anchors put children at the screen's corners.
    platform::Screen::width = 1440;
    // Both sides are 4/3 of the reference, so the scale is 4/3 and the canvas measures 1440 /
    // (4/3) = 1080 units across.
    platform::Screen::height = 2560;
    Canvas* canvas = MakeCanvas();
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    scaler->matchWidthOrHeight = 0.5f;
    Image* corner = MakeImage("corner", canvas->transform(), {0, 0}, {100, 100});
    // Anchors and pivot all sit at the top right, so an anchored position of zero puts the image's
    // own top right corner on the screen's corner.
    corner->rectTransform()->anchorMin = corner->rectTransform()->anchorMax = {1, 1};
    corner->rectTransform()->pivot = {1, 1};
    Canvas::SyncAll();
    EXPECT_NEAR(canvas->scaleFactor(), 4 / 3.f, 1e-5f);
    EXPECT_NEAR(canvas->rectTransform()->rect().width, 1080, 1e-2f);
    // Index 2 is the top right corner and index 0 the bottom left. The image is 100 units wide,
    // which is 133.3 pixels, so its left edge lies near x 1306.7.
    auto corners = corner->rectTransform()->GetWorldCorners();
    EXPECT_NEAR(corners[2].x, 1440, 1e-2f);
    EXPECT_NEAR(corners[2].y, 2560, 1e-2f);
    EXPECT_NEAR(corners[0].x, 1440 - 100 * 4 / 3.f, 1e-2f);
}

// Position can be set from either side: anchoredPosition drives the world position, and
// SetPosition must write the matching anchoredPosition back.
TEST_F(UiTest, AnchoredPositionAndTransformPositionStayInAgreement) {
    Canvas* canvas = MakeCanvas();
    Image* panel = MakeImage("panel", canvas->transform(), {0, 0}, {400, 400});
    Image* child = MakeImage("child", panel->transform(), {50, -20}, {10, 10});
    RectTransform* rt = child->rectTransform();
    Canvas::SyncAll();
    // The panel is centred on (540, 960), so the child's (50, -20) lands on (590, 940).
    EXPECT_EQ(Vector2(rt->position()), Vector2(590, 940));

    rt->SetPosition({100, 200, 0});
    Canvas::SyncAll();
    EXPECT_EQ(rt->anchoredPosition, Vector2(100 - 540, 200 - 960));

    // A stretched child follows its parent's size; its anchored position is kept.
    rt->anchorMin = {0, 0};
    // The anchors now span the parent's bottom edge. Width becomes the parent's width plus
    // sizeDelta.x, 600 - 20 = 580, while height is just sizeDelta.y because both anchors share the
    // same y.
    rt->anchorMax = {1, 0};
    rt->anchoredPosition = {0, 0};
    rt->sizeDelta = {-20, 30};
    panel->rectTransform()->sizeDelta = {600, 400};
    Canvas::SyncAll();
    EXPECT_EQ(rt->rect().width, 580);
    // The 400 high panel has its bottom edge at 960 - 200 = 760, and the child's centre sits on
    // it.
    EXPECT_EQ(Vector2(rt->position()), Vector2(540, 760));

    // A tweened anchored position shows up in the world position after the frame.
    rt->anchoredPosition = {0, 100};
    // No SyncAll here: running the frame has to do the layout by itself. The expected height is
    // 760 + 100.
    world->RunFrames(1);
    EXPECT_EQ(rt->position().y, 860);
}

// Layout passes skip hidden branches; showing one lays it out before anything reads it.
TEST_F(UiTest, AHiddenBranchIsLaidOutWhenShown) {
    Canvas* canvas = MakeCanvas();
    Image* panel = MakeImage("panel", canvas->transform(), {0, 0}, {400, 400});
    Image* child = MakeImage("child", panel->transform(), {0, 0}, {10, 10});
    RectTransform* rt = child->rectTransform();
    Canvas::SyncAll();
    // All changes below are made while the branch is inactive, including one to the parent's size
    // that moves the child's anchor.
    panel->gameObject()->SetActive(false);
    rt->anchorMin = rt->anchorMax = {1, 1};
    rt->anchoredPosition = {-5, -5};
    panel->rectTransform()->sizeDelta = {600, 400};
    world->RunFrames(1);
    panel->gameObject()->SetActive(true);
    // Read straight after SetActive, with no frame or SyncAll between, so activation or the read
    // itself has to bring the layout up to date. The panel's top right corner is (840, 1160), and
    // the child sits 5 in from it on both axes.
    EXPECT_EQ(Vector2(rt->position()), Vector2(540 + 300 - 5, 960 + 200 - 5));
}

// Changes made to a hidden element on different frames come out as laying it out every frame would give them,
// whether it is read while hidden or shown by its own switch or its parent's.
TEST_F(UiTest, AHiddenElementShowsAndAnswersWhatEveryFrameLayoutWouldGive) {
    using Step = std::function<void(RectTransform & element, RectTransform & panel)>;
    struct Case {
        const char* what;
        bool builtHidden; // else shown and laid out first
        Vector2 anchors;
        Step first, second; // while hidden, frames apart
        // Checked only in the runs that read while hidden. The other runs leave it out because a
        // read could itself trigger layout and mask a result that depends on nobody having looked.
        Vector2 between;    // world position after the first
        Vector2 shown;      // after the second
    };
    const Step nothing = [](RectTransform&, RectTransform&) {};
    const Step placed = [](RectTransform& e, RectTransform&) { e.SetPosition({100, 300, 0}); };
    const Step anchored = [](RectTransform& e, RectTransform&) { e.anchoredPosition = {0, -250}; };
    // With anchors at the panel's top right, local (150, 150) is 50 short of the corner at (200,
    // 200) on both axes. Widening the panel to 600 moves that corner to (300, 200). The offset of
    // -50 is kept, so the local position becomes (250, 150) and the world position goes from (690,
    // 1110) to (790, 1110).
    const Step localSet = [](RectTransform& e, RectTransform&) { e.SetLocalPosition({150, 150, 0}); };
    const Step resized = [](RectTransform&, RectTransform& p) { p.sizeDelta = {600, 400}; };
    // The anchored position stays at zero, so the element moves to the panel's bottom left corner,
    // (540 - 200, 960 - 200) = (340, 760).
    const Step reanchored = [](RectTransform& e, RectTransform&) { e.anchorMin = e.anchorMax = {0, 0}; };
    const std::vector<Case> cases = {
        {"built hidden with an anchored position, then placed",
         true,
         {0.5f, 0.5f},
         nothing,
         placed,
         {540, 710},
         {100, 300}},
        {"anchored, then placed", false, {0.5f, 0.5f}, anchored, placed, {540, 710}, {100, 300}},
        {"local position set, then the parent resized", false, {1, 1}, localSet, resized, {690, 1110}, {790, 1110}},
        {"anchors changed, then placed", false, {0.5f, 0.5f}, reanchored, placed, {340, 760}, {100, 300}},
    };
    // Runs each case four ways: hidden by its own switch or its parent's, and read or not read
    // before being shown.
    for (bool throughParent : {false, true})
        for (bool readWhileHidden : {false, true})
            for (const auto& c : cases) {
                SCOPED_TRACE(std::string(c.what) + (throughParent ? ", shown through its parent" : ", shown itself") +
                             (readWhileHidden ? ", read while hidden" : ""));
                Canvas* canvas = MakeCanvas();
                RectTransform* panel = MakeImage("panel", canvas->transform(), {0, 0}, {400, 400})->rectTransform();
                // The panel goes off before the element exists, so the element is never active in
                // the hierarchy before the final show.
                if (c.builtHidden && throughParent)
                    panel->gameObject()->SetActive(false);
                RectTransform* element =
                    MakeImage("element", panel, c.builtHidden ? Vector2{0, -250} : Vector2{0, 0}, {10, 10})
                        ->rectTransform();
                element->anchorMin = element->anchorMax = c.anchors;
                GameObject* hidden = throughParent ? panel->gameObject() : element->gameObject();
                // Elements not built hidden get one frame of normal layout first, so the hidden
                // changes start from a position already worked out. Those built hidden skip it and
                // have no earlier layout to fall back on.
                if (!c.builtHidden)
                    world->RunFrames(1);
                hidden->SetActive(false);
                world->RunFrames(2);
                c.first(*element, *panel);
                world->RunFrames(2);
                if (readWhileHidden) {
                    EXPECT_EQ(Vector2(element->position()), c.between);
                }
                c.second(*element, *panel);
                world->RunFrames(2);
                if (readWhileHidden) {
                    EXPECT_EQ(Vector2(element->position()), c.shown);
                    EXPECT_EQ(Vector2(element->localToWorldMatrix()[3]), c.shown);
                    // The panel stays centred on (540, 960) at scale 1 even when resized, so
                    // taking that point away from the world position gives the local one.
                    EXPECT_EQ(Vector2(element->localPosition()), c.shown - Vector2(540, 960));
                }
                hidden->SetActive(true);
                // Checked at once and again after a frame: the first catches a stale position on
                // showing, the second a later layout pass that moves the element again.
                EXPECT_EQ(Vector2(element->position()), c.shown);
                world->RunFrames(1);
                EXPECT_EQ(Vector2(element->position()), c.shown);
                // Each run makes its own canvas, so the old one is removed immediately and does
                // not pile up in the shared world.
                DestroyImmediate(canvas->gameObject());
            }
}

TEST_F(UiTest, PointerEventsGoToTheRightTarget) {
    struct Step {
        enum Kind { Press, Move, Release } kind;
        Vector2 at;
    };
    struct Case {
        const char* name;
        std::function<void(Canvas*)> build;
        std::vector<Step> steps;
        std::vector<std::string> expected;
    };
    // Both images are 200 wide, so back covers x -100 to 100 and front -50 to 150. At 60 they
    // overlap and the later sibling wins; at -80 only back is hit.
    auto twoOverlapping = [](Canvas* c) {
        MakeImage("back", c->transform(), {0, 0})->gameObject()->AddComponent<Recorder>();
        MakeImage("front", c->transform(), {50, 0})->gameObject()->AddComponent<Recorder>();
    };
    std::vector<Case> cases{
        {"later sibling on top",
         twoOverlapping,
         {{Step::Press, Screen({60, 0})}, {Step::Release, Screen({60, 0})}},
         {"front.down", "front.up", "front.click"}},
        {"only the lower one under the pointer",
         twoOverlapping,
         {{Step::Press, Screen({-80, 0})}, {Step::Release, Screen({-80, 0})}},
         {"back.down", "back.up", "back.click"}},
        {"higher canvas order wins",
         [](Canvas* c) {
             // The canvas passed in has order 0 and its image is created last, so only the sorting
             // order of 5 can put high on top.
             Canvas* top = MakeCanvas("Top", 5);
             MakeImage("high", top->transform(), {0, 0})->gameObject()->AddComponent<Recorder>();
             MakeImage("low", c->transform(), {0, 0})->gameObject()->AddComponent<Recorder>();
         },
         {{Step::Press, Screen({0, 0})}, {Step::Release, Screen({0, 0})}},
         {"high.down", "high.up", "high.click"}},
        {"drag stays with the press owner and the release elsewhere is no click",
         twoOverlapping,
         {{Step::Press, Screen({-80, 0})},
          {Step::Move, Screen({-80, 5})},
          {Step::Move, Screen({60, 0})},
          {Step::Move, Screen({70, 0})},
          {Step::Release, Screen({70, 0})}},
         {"back.down", "back.begin", "back.drag", "back.drag", "back.up", "back.end"}},
        {"group that does not block rays lets the press through",
         [](Canvas* c) {
             MakeImage("under", c->transform(), {0, 0})->gameObject()->AddComponent<Recorder>();
             Image* over = MakeImage("over", c->transform(), {0, 0});
             over->gameObject()->AddComponent<Recorder>();
             over->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
         },
         {{Step::Press, Screen({0, 0})}, {Step::Release, Screen({0, 0})}},
         {"under.down", "under.up", "under.click"}},
        {"handlers found on a parent; an inactive or non-target image is skipped",
         [](Canvas* c) {
             Image* panel = MakeImage("panel", c->transform(), {0, 0}, {600, 600});
             panel->gameObject()->AddComponent<Recorder>();
             // The icon has no handler of its own. The ray stops on it, and the event climbs to
             // the Recorder on the panel.
             MakeImage("icon", panel->transform(), {0, 0});
             Image* ghost = MakeImage("ghost", c->transform(), {0, 0});
             ghost->gameObject()->AddComponent<Recorder>();
             ghost->raycastTarget = false;
             Image* hidden = MakeImage("hidden", c->transform(), {0, 0});
             hidden->gameObject()->AddComponent<Recorder>();
             hidden->gameObject()->SetActive(false);
         },
         {{Step::Press, Screen({0, 0})}, {Step::Release, Screen({0, 0})}},
         {"panel.down", "panel.up", "panel.click"}},
        {"no drag below the threshold",
         twoOverlapping,
         {{Step::Press, Screen({60, 0})}, {Step::Move, Screen({66, 0})}, {Step::Release, Screen({66, 0})}},
         {"front.down", "front.up", "front.click"}},
    };
    for (const Case& c : cases) {
        // The old world is destroyed before the new one is built. Assignment alone would construct
        // the new one first and leave two alive for a moment.
        world.reset();
        world = std::make_unique<testing_support::TestWorld>();
        events.clear();
        // In the drag case the 5 pixel move starts nothing. The jump to x 60 gives begin and drag
        // in one step and the move to 70 another drag. By then front is on top under the pointer,
        // so back gets up and end but no click.
        c.build(MakeCanvas());
        for (const Step& s : c.steps) {
            if (s.kind == Step::Press)
                world->PressAt(s.at);
            else if (s.kind == Step::Move)
                world->DragTo(s.at);
            else
                world->Release();
            // One frame per step keeps moves apart; several moves within a frame could not be told
            // from one.
            world->RunFrames(1);
        }
        EXPECT_EQ(events, c.expected) << c.name;
    }
}

TEST_F(UiTest, MouseCallbacksFollowTheColliderPressed) {
    MakeMainCamera();
    auto* pressed = MakeBox("box", {0, 0, 0})->AddComponent<MouseRecorder>();
    // The collider disappears on the press, so the drags and the release can only arrive if the
    // pressed object is remembered, not looked up again under the pointer.
    pressed->switchOffOnPress = true;
    MakeBox("other", {3, 0, 0})->AddComponent<MouseRecorder>();
    // UI in front does not stop the mouse callbacks.
    MakeImage("hud", MakeCanvas()->transform(), {0, 0})->gameObject()->AddComponent<Recorder>();

    // Two moves of 200 pixels each take the pointer off the 200 wide hud, so hud ends its drag
    // without a click. In each phase the UI events come before the mouse callback.
    world->Swipe(Screen({0, 0}), Screen({400, 0}), 2);
    EXPECT_EQ(events, (std::vector<std::string>{"hud.down", "box.mouseDown", "hud.begin", "hud.drag", "hud.drag",
                                                "hud.up", "hud.end", "box.mouseUp"}));
    // Both moves reach the box although its collider is already off.
    EXPECT_EQ(pressed->drags, 2);

    events.clear();
    world->Tap(Screen({0, 0})); // the collider is off now: nothing of the box hears this press
    EXPECT_EQ(events, (std::vector<std::string>{"hud.down", "hud.up", "hud.click"}));
}

TEST_F(UiTest, ButtonClicksOnlyWhenPressedAndReleasedOnIt) {
    struct Case {
        Vector2 press, release;
        bool interactable, groupInteractable;
        int clicks;
    };
    // The button reaches 100 pixels from the centre, so a point 400 away is well outside it.
    Vector2 on = Screen({0, 0}), off = Screen({400, 0});
    for (const Case& c : {Case{on, on, true, true, 1}, Case{on, off, true, true, 0}, Case{off, on, true, true, 0},
                          Case{on, on, false, true, 0}, Case{on, on, true, false, 0}}) {
        world.reset();
        world = std::make_unique<testing_support::TestWorld>();
        Canvas* canvas = MakeCanvas();
        Image* img = MakeImage("button", canvas->transform(), {0, 0});
        auto* button = img->gameObject()->AddComponent<Button>();
        button->interactable = c.interactable;
        // The group sits on the canvas, not on the button, so a group that is not interactable
        // must also disable the controls below it.
        canvas->gameObject()->AddComponent<CanvasGroup>()->interactable = c.groupInteractable;
        int clicks = 0;
        button->onClick.Add([&] { ++clicks; });
        world->PressAt(c.press);
        world->RunFrames(1);
        // Runs even when press and release are the same point; the pointer then stays put and the
        // click must still count.
        world->DragTo(c.release);
        world->RunFrames(1);
        world->Release();
        world->RunFrames(1);
        EXPECT_EQ(clicks, c.clicks) << c.press.x << " -> " << c.release.x;
    }
}

TEST_F(UiTest, ToggleFlipsOnClickAndReportsChanges) {
    Canvas* canvas = MakeCanvas();
    auto* toggle = MakeImage("toggle", canvas->transform(), {0, 0})->gameObject()->AddComponent<Toggle>();
    std::vector<bool> seen;
    toggle->onValueChanged.Add([&](bool on) { seen.push_back(on); });
    world->Tap(Screen({0, 0}));
    world->Tap(Screen({0, 0}));
    // This changes the state silently, so the SetIsOn(false) after it finds nothing to change and
    // reports nothing. The toggle starts on, and only the two taps are seen: false, then true.
    toggle->SetIsOnWithoutNotify(false);
    toggle->SetIsOn(false);
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    EXPECT_FALSE(toggle->isOn());
}

TEST_F(UiTest, ImageFillCoversTheExpectedPart) {
    using M = Image::FillMethod;
    struct Case {
        M method;
        int origin;
        bool clockwise;
        float amount;
        // Given as fractions of the image, with (0, 0) at the bottom left.
        Vector2 point;
        bool filled;
    };
    // Radial cases come down to an angle from the starting edge. For Radial360 from the top at
    // 0.6, the fill covers 216 degrees clockwise; (0.9, 0.2) lies about 127 degrees round from the
    // centre, so it is filled. Radial90 at the bottom left turns about that corner from the left
    // edge: at 0.5 it covers 45 degrees, which takes in (0.2, 0.9) at about 13 degrees but not
    // (0.9, 0.2) at about 77.
    for (const Case& c : {
             Case{M::Horizontal, Image::Left, true, 0.3f, {0.2f, 0.5f}, true},
             Case{M::Horizontal, Image::Left, true, 0.3f, {0.4f, 0.5f}, false},
             Case{M::Horizontal, Image::Right, true, 0.3f, {0.8f, 0.5f}, true},
             Case{M::Vertical, Image::Top, true, 0.5f, {0.5f, 0.4f}, false},
             Case{M::Vertical, Image::Bottom, true, 0.5f, {0.5f, 0.4f}, true},
             // A quarter of a clockwise full turn from the bottom covers the lower left.
             Case{M::Radial360, Image::Bottom360, true, 0.25f, {0.1f, 0.4f}, true},
             Case{M::Radial360, Image::Bottom360, true, 0.25f, {0.9f, 0.4f}, false},
             Case{M::Radial360, Image::Bottom360, false, 0.25f, {0.9f, 0.4f}, true},
             Case{M::Radial360, Image::Top360, true, 0.6f, {0.9f, 0.2f}, true},
             Case{M::Radial180, Image::Bottom180, true, 0.5f, {0.2f, 0.3f}, true},
             Case{M::Radial180, Image::Bottom180, true, 0.5f, {0.8f, 0.3f}, false},
             Case{M::Radial90, Image::BottomLeft, true, 0.5f, {0.2f, 0.9f}, true},
             Case{M::Radial90, Image::BottomLeft, true, 0.5f, {0.9f, 0.2f}, false},
             Case{M::Radial90, Image::BottomLeft, false, 0.5f, {0.9f, 0.2f}, true},
         }) {
        // No canvas or layout pass is needed, because the points are relative to the image and not
        // to the screen.
        auto* img = GameObject::CreateUI("fill")->AddComponent<Image>();
        img->type = Image::Type::Filled;
        img->fillMethod = c.method;
        img->fillOrigin = c.origin;
        img->fillClockwise = c.clockwise;
        img->SetFillAmount(c.amount);
        EXPECT_EQ(img->IsFilledAt(c.point), c.filled)
            << static_cast<int>(c.method) << " origin " << c.origin << " at " << c.point.x << "," << c.point.y;
    }
    auto* img = GameObject::CreateUI("clamp")->AddComponent<Image>();
    // Amounts outside 0 to 1 are clamped to the nearer end.
    img->SetFillAmount(1.7f);
    EXPECT_EQ(img->fillAmount(), 1);
    img->SetFillAmount(-1);
    EXPECT_EQ(img->fillAmount(), 0);
    EXPECT_TRUE(img->IsFilledAt({0.5f, 0.5f})); // Simple images ignore the fill
    img->sprite = std::make_shared<Sprite>(std::make_shared<Texture2D>(64, 32));
    img->SetNativeSize();
    EXPECT_EQ(img->rectTransform()->sizeDelta, Vector2(64, 32));
}

TEST_F(UiTest, EventTriggerRunsEveryEntryOfTheKindInOrder) {
    Canvas* canvas = MakeCanvas();
    auto* trigger =
        MakeImage("pad", canvas->transform(), {0, 0}, {800, 800})->gameObject()->AddComponent<EventTrigger>();
    std::vector<std::string> seen;
    trigger->Add(EventTriggerType::PointerDown, [&](PointerEventData& d) {
        seen.push_back("down1 " + std::to_string(static_cast<int>(d.pressPosition.x)));
    });
    trigger->Add(EventTriggerType::Drag, [&](PointerEventData& d) {
        seen.push_back("drag " + std::to_string(static_cast<int>(d.delta.x)) + " at " +
                       std::to_string(static_cast<int>(d.position.x)));
    });
    trigger->Add(EventTriggerType::PointerDown, [&](PointerEventData&) { seen.push_back("down2"); });
    trigger->Add(EventTriggerType::PointerUp, [&](PointerEventData&) { seen.push_back("up"); });
    // The swipe makes two moves of 20 pixels. The first already counts as a drag and reports its
    // full delta, at 540 + 20 = 560.
    world->Swipe(Screen({0, 0}), Screen({40, 0}), 2);
    EXPECT_EQ(seen, (std::vector<std::string>{"down1 540", "down2", "drag 20 at 560", "drag 20 at 580", "up"}));
}

TEST_F(UiTest, ScrollbarHandleFollowsTheDrag) {
    Canvas* canvas = MakeCanvas();
    Image* bar = MakeImage("bar", canvas->transform(), {0, 0}, {1000, 50});
    auto* area = GameObject::CreateUI("Sliding Area", bar->transform());
    auto* areaRt = dynamic_cast<RectTransform*>(area->transform());
    areaRt->anchorMin = {0, 0};
    areaRt->anchorMax = {1, 1};
    // With the anchors at the parent's corners and no extra size, the area is exactly as large as
    // the bar, x 40 to 1040.
    areaRt->sizeDelta = {0, 0};
    auto* handle = MakeImage("Handle", area->transform(), {0, 0}, {0, 0});
    handle->rectTransform()->anchorMin = {0, 0};
    handle->rectTransform()->anchorMax = {0, 1};
    auto* sb = bar->gameObject()->AddComponent<Scrollbar>();
    sb->SetSize(0.2f);
    sb->SetValue(0);
    // The test never assigns handleRect, so the scrollbar has to find its handle among its
    // children.
    EXPECT_EQ(sb->handleRect.Get(), handle->rectTransform());
    EXPECT_EQ(handle->rectTransform()->anchorMax.x, 0.2f);

    // Outside the scrollbar's 0 to 1 range, so a listener that never ran would be noticed.
    float reported = -1;
    sb->onValueChanged.Add([&](float v) { reported = v; });
    // The handle spans x 40..240; taking it at its centre and moving 400 px moves its start by 400 of 800.
    world->Swipe({140, 960}, {540, 960}, 4);
    EXPECT_NEAR(sb->value(), 0.5f, 1e-4f);
    EXPECT_NEAR(reported, 0.5f, 1e-4f);
    // The handle takes 0.2 of the bar, leaving 0.8 for travel; at value 0.5 it starts at 0.5 * 0.8
    // = 0.4.
    EXPECT_NEAR(handle->rectTransform()->anchorMin.x, 0.4f, 1e-4f);

    // A drag handed over by another handler (no press on the bar) puts the handle's centre under the pointer.
    PointerEventData data;
    // The handle's centre runs from x 140 at value 0 to x 940 at value 1, so this point asks for
    // the far end.
    data.position = {40 + 100 + 800, 960};
    sb->OnDrag(data);
    EXPECT_NEAR(sb->value(), 1, 1e-4f);
}

TEST_F(UiTest, SliderTakesTheValueUnderThePointer) {
    Canvas* canvas = MakeCanvas();
    Image* body = MakeImage("slider", canvas->transform(), {0, 0}, {500, 40});
    auto* slider = body->gameObject()->AddComponent<Slider>();
    slider->minValue = 10;
    slider->maxValue = 20;
    slider->wholeNumbers = true;
    // The slider spans -250 to 250, so this is 150 of 500 pixels along: 10 + 0.3 * 10 = 13.
    world->PressAt(Screen({-250 + 150, 0}));
    world->RunFrames(1);
    EXPECT_EQ(slider->value(), 13);
    // Past the right end by 150 pixels; the drag goes on outside the slider and the value stops at
    // maxValue.
    world->DragTo(Screen({400, 0}));
    world->RunFrames(1);
    EXPECT_EQ(slider->value(), 20);
    world->Release();
    world->RunFrames(1);
}

TEST_F(UiTest, TextLinksAreFoundUnderThePointer) {
    Canvas* canvas = MakeCanvas();
    auto* go = GameObject::CreateUI("body", canvas->transform());
    auto* rt = dynamic_cast<RectTransform*>(go->transform());
    rt->sizeDelta = {600, 300};
    auto* text = go->AddComponent<Text>();
    text->fontSize = 50; // 30 px per character: 20 per line
    text->text = "Read our <b>terms</b> and <link=\"privacy\"><u>privacy policy</u></link> now";
    // Tags are dropped before characters are counted, so link positions refer to this plain text.
    // "Read our terms and " takes up indexes 0 to 18, which makes 19 the link's first character.
    EXPECT_EQ(text->parsedText(), "Read our terms and privacy policy now");
    auto links = text->links();
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].id, "privacy");
    EXPECT_EQ(links[0].text, "privacy policy");
    EXPECT_EQ(links[0].firstCharacter, 19);
    // Puts the text's rectangle in place on the screen, which the pointer checks below depend on.
    Canvas::SyncAll();
    // Character 19 is the last of the first line; the link goes on at the start of the second.
    Vector2 topLeft{540 - 300, 960 + 150};
    EXPECT_EQ(text->FindIntersectingLink(topLeft + Vector2{19 * 30 + 15, -30}), 0);
    EXPECT_EQ(text->FindIntersectingLink(topLeft + Vector2{5 * 30 + 15, -60 - 30}), 0);
    EXPECT_EQ(text->FindIntersectingLink(topLeft + Vector2{18 * 30 + 15, -30}), -1);
    EXPECT_EQ(text->FindIntersectingLink(topLeft + Vector2{15, -250}), -1);
    // A round trip: the point offered for a link must itself hit that link.
    EXPECT_EQ(text->FindIntersectingLink(text->LinkScreenPoint(0)), 0);
}

TEST_F(UiTest, EventSystemComesBackAfterAnEngineShutdown) {
    MakeCanvas();
    EXPECT_TRUE(EventSystem::IsInstalled());
    Engine::Shutdown();
    EXPECT_FALSE(EventSystem::IsInstalled());
    Engine::Init();
    // The input source is set again after the restart, so that the world's scripted presses reach
    // the new engine.
    Input::SetSource(world->input);
    Canvas* canvas = MakeCanvas();
    MakeImage("target", canvas->transform(), {0, 0})->gameObject()->AddComponent<Recorder>();
    world->PressAt(Screen({0, 0}));
    world->RunFrames(1);
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
    EXPECT_EQ(events, std::vector<std::string>{"target.down"});
    // Well outside the 200 wide target. The button is still held, but being over an object depends
    // on where the pointer is now, not on what was pressed.
    world->DragTo(Screen({900, 0}));
    world->RunFrames(1);
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
}

} // namespace

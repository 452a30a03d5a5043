#include <cmath>
#include <functional>
#include <type_traits>

#include <gtest/gtest.h>

#include "game/mechanics/e_series/E10Touch.h"
#include "game/mechanics/e_series/EMech8Touch.h"
#include "game/mechanics/e_series/SilTestyolt.h"
#include "game/mechanics/e_series/YoltTouch7.h"
#include "game/mechanics/ea_gg_series/DragTestPirn.h"
#include "game/mechanics/ea_gg_series/Eatouch_new.h"
#include "game/mechanics/ea_gg_series/GlobalTouch_GG.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "tests/game/mechanics/shared/Near.h"
#include "tests/game/mechanics/shared/TouchPanel.h"
#include "tests/support/TestWorld.h"

using mechanics_testing::ExpectNear;
using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

namespace {

// The copies' positions and speeds are checked to a thousandth.
constexpr float kNear = 1e-3f;

// Bound through an event trigger beside the level's own handlers, these must not take the panel's events too.
static_assert(!std::is_base_of_v<platform::IPointerDownHandler, ETriggerTouch>);

enum class Kind { Template, SilTestyolt, E10Touch, YoltTouch7, EMech8Touch, Eatouch_new, DragTestPirn, GlobalTouch_GG };

const char* Name(Kind kind) {
    const char* names[] = {"Template",    "SilTestyolt", "E10Touch",     "YoltTouch7",
                           "EMech8Touch", "Eatouch_new", "DragTestPirn", "GlobalTouch_GG"};
    return names[static_cast<int>(kind)];
}

template <class T> TouchLimitCore* OnTrigger() {
    auto* panel = mechanics_testing::FullScreenPanel<platform::EventTrigger>();
    auto* touch = panel->gameObject()->AddComponent<T>();
    touch->BindTo(*panel);
    return touch;
}

TouchLimitCore* Add(Kind kind) {
    switch (kind) {
    case Kind::Template:
        return mechanics_testing::FullScreenPanel<TouchLimit>();
    case Kind::SilTestyolt:
        return mechanics_testing::FullScreenPanel<SilTestyolt>();
    case Kind::E10Touch:
        return OnTrigger<E10Touch>();
    case Kind::YoltTouch7:
        return OnTrigger<YoltTouch7>();
    case Kind::EMech8Touch:
        return OnTrigger<EMech8Touch>();
    case Kind::Eatouch_new:
        return mechanics_testing::FullScreenPanel<Eatouch_new>();
    case Kind::DragTestPirn:
        return mechanics_testing::FullScreenPanel<DragTestPirn>();
    case Kind::GlobalTouch_GG:
        return mechanics_testing::FullScreenPanel<GlobalTouch_GG>();
    }
    return nullptr;
}

// A main camera 10 in front of a 4 × 4 wall on layer 8 whose face is the plane z 0; the moved object sits under
// a parent, with a grandchild for the lipstick panel's camera follow.
class TouchCopies : public testing_support::WorldTest {
public:
    using testing_support::WorldTest::world;
    platform::Camera* camera = nullptr;
    GameObject* parent = GameObject::Create("Parent");
    GameObject* object = GameObject::Create("Object", parent->transform());
    TouchLimitCore* touch = nullptr;

    void Build(Kind kind, Vector3 parentAt = {0, 0, 0}) {
        auto* view = GameObject::Create("Camera");
        view->SetTag("MainCamera");
        view->transform()->SetPosition({0, 0, -10});
        camera = view->AddComponent<platform::Camera>();
        auto* wall = GameObject::Create("Wall");
        wall->SetLayer(8);
        wall->transform()->SetPosition({0, 0, 0.05f});
        wall->AddComponent<platform::BoxCollider>()->size = {4, 4, 0.1f};
        auto* child = GameObject::Create("Holder", object->transform());
        GameObject::Create("Followed", child->transform());
        GameObject::Create("Tip", child->transform());

        parent->transform()->SetPosition(parentAt);
        object->transform()->SetLocalPosition({0.5f, 0.2f, 1});
        touch = Add(kind);
        touch->maskOffset = 1 << 8;
        touch->objectToMove = object;
        touch->centerPoint = GameObject::Create("Centre")->transform();
        touch->radius = 100;
        touch->movespeed = 1000;
        touch->sensivity = 1;
        touch->xDir = touch->yDir = true;
        auto* initial = GameObject::Create("Initial");
        initial->transform()->SetPosition({-1, -2, 3});
        touch->initialpositionsForObject = initial->transform();
        world->RunFrames(1);
    }
    Vector2 On(const Vector3& wall) const { return Vector2(camera->WorldToScreenPoint(wall)); }
    Vector3 At() const { return object->transform()->position(); }
    Vector3 Local() const { return object->transform()->localPosition(); }
    void Press(const Vector3& wall = {0, 0, 0}) {
        world->PressAt(On(wall));
        world->RunFrames(1);
    }
    void DragTo(const Vector3& wall = {1, 0.5f, 0}) {
        dragScreen = On(wall);
        world->DragTo(dragScreen);
        world->RunFrames(2);
    }
    // Where the ray from the camera as it is now meets the wall under the last drag point.
    Vector3 HitNow() const {
        platform::RaycastHit hit;
        EXPECT_TRUE(platform::Physics::Raycast(camera->ScreenPointToRay({dragScreen, 0}), hit,
                                               platform::Physics::Infinity, 1 << 8));
        return hit.point;
    }
    Vector2 dragScreen{0, 0};
};

struct Case {
    const char* what;
    Kind kind;
    std::function<void(TouchCopies&)> run;
};

class TouchCopyTable : public TouchCopies, public testing::WithParamInterface<Case> {};

TEST_P(TouchCopyTable, Behaves) {
    GetParam().run(*this);
}

// Pressed over the wall's centre and dragged to (1, 0.5): the offset is taken at the press, the drag carries the
// object in the copy's space; z is locked (initialpositionsForObject at z 3).
Case Drags(Kind kind, Vector3 expectedWorld) {
    return {"drag", kind, [kind, expectedWorld](TouchCopies& t) {
                t.Build(kind);
                t.Press();
                ExpectNear(t.At(), {0.5f, 0.2f, 1}, kNear);
                t.DragTo();
                ExpectNear(t.At(), expectedWorld, kNear);
            }};
}

// Closed before the press: a press-gated copy ignores the press (no `clicked`, no offset) and nothing moves.
Case Closed(Kind kind, std::function<void(TouchLimitCore&)> close, bool pressTaken, bool moves) {
    return {"closed", kind, [=](TouchCopies& t) {
                t.Build(kind);
                close(*t.touch);
                t.Press();
                EXPECT_EQ(t.touch->clicked, pressTaken);
                t.DragTo();
                if (moves)
                    EXPECT_NE(t.At(), Vector3(0.5f, 0.2f, 1));
                else
                    ExpectNear(t.At(), {0.5f, 0.2f, 1}, kNear);
            }};
}

// StartMove on a closed panel: the new object's world position is the offset until a press hits, the trailing
// point jumps to the last drag position, and the next press opens the panel and is a full press.
Case Armed(Kind kind, bool durdurFirst) {
    return {durdurFirst ? "armed, then Durdur" : "armed", kind, [=](TouchCopies& t) {
                t.Build(kind);
                t.touch->StopMove();
                t.touch->currentDataPos = {7, 8, 0};
                t.touch->StartMove(t.object);
                ExpectNear(t.touch->offset, t.At(), kNear);
                ExpectNear(t.touch->firstPos, {7, 8, 0}, kNear);
                if (durdurFirst)
                    static_cast<ETriggerTouch*>(t.touch)->Durdur();
                t.Press();
                EXPECT_TRUE(t.touch->opeened);
                EXPECT_FALSE(t.touch->once1);
                EXPECT_TRUE(t.touch->clicked);
                t.DragTo();
                ExpectNear(t.At(), {1.5f, 0.7f, 3}, kNear);
            }};
}

// Closed while the finger is down: the release is ignored, so `clicked` and `dragging` stay set; after StartMove
// the opening press takes a fresh offset and the object follows from the next frame without jumping.
Case ReArmedMidTouch(Kind kind) {
    return {"re-armed after closing mid-touch", kind, [=](TouchCopies& t) {
                t.Build(kind);
                t.Press();
                t.DragTo();
                t.touch->StopMove();
                t.world->Release();
                t.world->RunFrames(1);
                EXPECT_TRUE(t.touch->clicked);
                EXPECT_TRUE(t.touch->dragging);
                Vector3 left = t.At();
                t.touch->StartMove(t.object);
                t.Press({-1, -1, 0});
                ExpectNear(t.At(), left, kNear);
                t.world->DragTo(t.On({-0.5f, -1, 0}));
                t.world->RunFrames(2);
                ExpectNear(t.At(), left + Vector3(0.5f, 0, 0), kNear);
            }};
}

// Dragged far right (sensivity 2 doubles the target), the object stays on the viewport's 90 % line and keeps its
// world height under a raised parent.
Case ViewportClamp(Kind kind) {
    return {"viewport clamp", kind, [=](TouchCopies& t) {
                t.Build(kind, {0, 1, 0});
                t.touch->zDir = true;
                t.touch->sensivity = 2;
                t.Press();
                t.DragTo({1.95f, 0.5f, 0});
                EXPECT_NEAR(t.camera->WorldToViewportPoint(t.At()).x, 0.9f, 1e-3);
                EXPECT_NEAR(t.At().y, 4.4f, 1e-3);
            }};
}

// Under a parent at (2, 1, 0) each copy moves in its own space: world copies and the local-offset copy follow
// the finger's movement; copies that put a world offset on the local position shift by the parent's place.
Case OffOrigin(Kind kind, Vector3 expectedLocal) {
    return {"under a parent off the origin", kind, [=](TouchCopies& t) {
                t.Build(kind, {2, 1, 0});
                t.touch->zDir = false;
                t.Press();
                t.DragTo();
                // The lipstick panel's camera follows the object, so its hit is taken from where the camera is.
                Vector3 expected = expectedLocal;
                if (kind == Kind::DragTestPirn)
                    expected = {t.HitNow().x + 0.5f, t.HitNow().y + 0.2f, 1};
                ExpectNear(t.Local(), expected, kNear);
            }};
}

// The lipstick panel's follow: the camera moves only while a drag runs on a shown object with the followed child.
Case LipstickFollow() {
    return {"camera follow", Kind::DragTestPirn, [](TouchCopies& t) {
                t.Build(Kind::DragTestPirn);
                Vector3 camera = t.camera->transform()->position();
                t.Press();
                t.world->RunFrames(3);
                EXPECT_EQ(t.camera->transform()->position(), camera) << "a press alone";
                t.object->SetActive(false);
                t.DragTo();
                EXPECT_EQ(t.camera->transform()->position(), camera) << "a hidden object";
                ExpectNear(t.Local(), {0.5f, 0.2f, 1}, kNear);
                t.object->SetActive(true);
                t.DragTo({1.2f, 0.5f, 0});
                EXPECT_GT(t.camera->transform()->position().x, camera.x);
                EXPECT_GT(t.Local().x, 0.5f);
                EXPECT_NEAR(t.Local().z, 1, 1e-4) << "z kept";
                // Without the followed child the object still moves and the camera stays.
                platform::DestroyImmediate(t.object->transform()->GetChild(0)->GetChild(1)->gameObject());
                Vector3 stays = t.camera->transform()->position();
                float before = t.Local().x;
                t.DragTo({-1, 0.5f, 0});
                EXPECT_EQ(t.camera->transform()->position(), stays);
                EXPECT_LT(t.Local().x, before);
                for (const auto& line : t.world->log.Lines())
                    EXPECT_NE(line.level, platform::LogLevel::Error) << line.text;
            }};
}

// Pencil mode: the limit measures the whole 3-D distance to the centre, z is then held at Zpos, no turn.
Case Pencil() {
    return {"pencil mode", Kind::Eatouch_new, [](TouchCopies& t) {
                t.Build(Kind::Eatouch_new);
                auto* pencil = static_cast<Eatouch_new*>(t.touch);
                pencil->kalemtiras = true;
                pencil->Zpos = 5;
                pencil->LOOKATMODE = true;
                pencil->radius = 1.5f;
                t.Press();
                t.DragTo();
                Vector3 target{1.5f, 0.7f, 3};
                Vector3 limited = target * (1.5f / glm::length(target));
                ExpectNear(t.At(), {limited.x, limited.y, 5}, kNear);
                EXPECT_EQ(t.object->transform()->rotation(), platform::Quat::identity);
            }};
}

// Drag mode, direction Up: a drag at a steady speed reads as moving; a finger that rests for more than 0.2 s does
// not, and its rest becomes the new origin; release or switching off stops the check and clears the touch.
Case StillCheck(bool disable) {
    return {disable ? "still check, switched off" : "still check", Kind::GlobalTouch_GG, [=](TouchCopies& t) {
                t.Build(Kind::GlobalTouch_GG);
                auto* gg = static_cast<GlobalTouch_GG*>(t.touch);
                gg->func = TouchLimitCore::TouchFunc::Drag;
                gg->_dragdir = TouchLimitCore::DragDir::Up;
                Vector2 at = t.On({0, -1.5f, 0});
                t.world->PressAt(at);
                t.world->RunFrames(1);
                for (int frame = 0; frame < 40; ++frame) {
                    at.y += 4;
                    t.world->DragTo(at);
                    t.world->RunFrames(1);
                }
                EXPECT_TRUE(gg->changing);
                EXPECT_TRUE(gg->draggingCurrently);
                t.world->RunFor(0.5);
                EXPECT_FALSE(gg->draggingCurrently);
                EXPECT_NEAR(gg->firstDragPOS.y, at.y, 1e-3);
                EXPECT_TRUE(gg->regularCheck.Running());
                if (disable)
                    gg->SetEnabled(false);
                else
                    t.world->Release();
                t.world->RunFrames(1);
                EXPECT_FALSE(gg->regularCheck.Running());
                EXPECT_FALSE(gg->clicked || gg->dragging || gg->changing || gg->draggingCurrently);
                EXPECT_EQ(gg->dir, Vector2(0, 0));
            }};
}

// Several holds in a row leave no check running after the last release.
Case OneCheckPerHold() {
    return {"one check per hold", Kind::GlobalTouch_GG, [](TouchCopies& t) {
                t.Build(Kind::GlobalTouch_GG);
                auto* gg = static_cast<GlobalTouch_GG*>(t.touch);
                gg->func = TouchLimitCore::TouchFunc::Drag;
                for (int hold = 0; hold < 3; ++hold) {
                    t.world->Tap(t.On({0, 0, 0}));
                    t.world->RunFrames(2);
                }
                t.world->RunFor(0.5);
                EXPECT_FALSE(gg->regularCheck.Running());
                EXPECT_FALSE(gg->changing);
            }};
}

// A panel switched off mid-drag forgets the touch: switched on again it leaves the object where it is.
Case SwitchedOffMidDrag(Kind kind) {
    return {"switched off mid-drag", kind, [=](TouchCopies& t) {
                t.Build(kind);
                t.Press();
                t.DragTo();
                t.touch->SetEnabled(false);
                EXPECT_FALSE(t.touch->clicked || t.touch->dragging);
                Vector3 left = t.At();
                t.world->DragTo(t.On({-1, -1, 0}));
                t.world->RunFrames(1);
                t.world->Release();
                t.world->RunFrames(1);
                t.touch->SetEnabled(true);
                t.world->RunFrames(2);
                ExpectNear(t.At(), left, kNear);
            }};
}

// Character control: while the finger is down the body turns to the drag heading (at most `rotatespeed` degrees
// a second) and runs forward at `charmovespeed` × the step; lifted, it stops.
Case CharacterControl() {
    return {"character control", Kind::GlobalTouch_GG, [](TouchCopies& t) {
                t.Build(Kind::GlobalTouch_GG);
                auto* body = GameObject::Create("Runner")->AddComponent<platform::Rigidbody>();
                body->useGravity = false;
                t.touch->func = TouchLimitCore::TouchFunc::CharacterControl;
                t.touch->movedObject = body;
                t.touch->rotatespeed = 900;
                t.touch->charmovespeed = 100;
                t.Press();
                t.DragTo({1, 0, 0});
                EXPECT_NEAR(t.touch->currentAngle, 90, 1e-3);
                t.world->RunFor(0.2);
                EXPECT_NEAR(body->transform()->eulerAngles().y, 90, 1e-2);
                ExpectNear(body->velocity(), {100 * 0.02f, 0, 0}, kNear);
                t.world->Release();
                t.world->RunFor(0.1);
                ExpectNear(body->velocity(), {0, 0, 0}, kNear);
            }};
}

void Close(TouchLimitCore& t) {
    t.StopMove();
}
void Shut(TouchLimitCore& t) {
    t.opeened = false;
}
void Durdur(TouchLimitCore& t) {
    static_cast<ETriggerTouch&>(t).Durdur();
}

INSTANTIATE_TEST_SUITE_P(
    Table, TouchCopyTable,
    testing::Values(Drags(Kind::Template, {1.5f, 0.7f, 3}), Drags(Kind::SilTestyolt, {1.5f, 0.7f, 3}),
                    Drags(Kind::E10Touch, {1.5f, 0.7f, 3}), Drags(Kind::YoltTouch7, {1.5f, 0.7f, 3}),
                    Drags(Kind::EMech8Touch, {1.5f, 0.7f, 3}), Drags(Kind::Eatouch_new, {1.5f, 0.7f, 3}),
                    Drags(Kind::GlobalTouch_GG, {1.5f, 0.7f, 3}), Closed(Kind::Template, Shut, true, false),
                    Closed(Kind::SilTestyolt, Close, false, false), Closed(Kind::E10Touch, Durdur, false, false),
                    Closed(Kind::YoltTouch7, Shut, false, false), Closed(Kind::EMech8Touch, Close, false, false),
                    Closed(Kind::Eatouch_new, Shut, true, false), Closed(Kind::DragTestPirn, Shut, false, false),
                    Closed(Kind::GlobalTouch_GG, Shut, true, true), Armed(Kind::SilTestyolt, false),
                    Armed(Kind::E10Touch, false), Armed(Kind::YoltTouch7, true), Armed(Kind::EMech8Touch, true),
                    ReArmedMidTouch(Kind::SilTestyolt), ReArmedMidTouch(Kind::YoltTouch7),
                    ViewportClamp(Kind::E10Touch), ViewportClamp(Kind::EMech8Touch),
                    OffOrigin(Kind::Template, {1.5f, 0.7f, 3}), OffOrigin(Kind::SilTestyolt, {3.5f, 1.7f, 3}),
                    OffOrigin(Kind::Eatouch_new, {1.5f, 0.7f, 3}), OffOrigin(Kind::DragTestPirn, {}),
                    OffOrigin(Kind::GlobalTouch_GG, {3.5f, 1.7f, 3}), LipstickFollow(), Pencil(), StillCheck(false),
                    CharacterControl(), StillCheck(true), OneCheckPerHold(), SwitchedOffMidDrag(Kind::Eatouch_new),
                    SwitchedOffMidDrag(Kind::DragTestPirn), SwitchedOffMidDrag(Kind::GlobalTouch_GG)),
    [](const testing::TestParamInfo<Case>& info) {
        std::string name = std::string(Name(info.param.kind)) + "_" + info.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name + "_" + std::to_string(info.index);
    });

} // namespace

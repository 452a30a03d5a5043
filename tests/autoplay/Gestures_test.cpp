/*
 * Drives scripted finger gestures against a small simulated world and checks where the finger
 * presses, how it moves and when it lets go. The fixture sets up a camera and a draggable object,
 * and the gestures act on both through one shared Finger. A dragged object notices the finger only
 * when a frame runs, so drags and wipes alternate a gesture step with a frame. The stroke tests
 * skip the frames and read the finger right after each step. The last suite starts the whole game
 * and checks presses against its real controls.
 */
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "autoplay/DragTo.h"
#include "autoplay/Finger.h"
#include "autoplay/PlayArea.h"
#include "autoplay/Sight.h"
#include "autoplay/Stroke.h"
#include "autoplay/Wipe.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/RectTransform.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"
#include "tests/game/support/GameWorld.h"

using namespace platform;
using autoplay::Finger;

namespace {

// Follows the held finger over the ground plane, a quarter of the way each frame, keeping the offset it was
// pressed at, and never farther than `reach` from the origin: a level's dragged tool.
class Puck : public Behaviour {
public:
    float reach = 100;
    void Update() override {
        auto ground = Ground();
        // Taken before the move below, so the press itself does not shift the object: at x 1.5
        // with the ground point at 1.4 the offset is 0.1, and 1.4 + 0.1 leaves a gap of zero.
        if (Input::GetMouseButtonDown(0))
            offset_ = transform()->position() - ground;
        if (!Input::GetMouseButton(0))
            return;
        // The object trails the finger, since each frame closes only a quarter of the gap: a gap
        // of 4 shrinks to 3, then 2.25. A gesture must therefore watch the object and not assume
        // that it is where the finger is.
        Vector3 next = transform()->position() + (ground + offset_ - transform()->position()) * 0.25f;
        // Scaling keeps the direction and shortens the length to the limit: with reach 2, (3, 0,
        // 0) is multiplied by 2/3 and becomes (2, 0, 0).
        if (glm::length(next) > reach)
            next *= reach / glm::length(next);
        transform()->SetPosition(next);
    }

private:
    static Vector3 Ground() {
        Ray ray = Camera::main()->ScreenPointToRay(Input::mousePosition());
        // The ray meets y = 0 where origin.y + t * direction.y is 0. From height 6 with
        // direction.y -0.6 that is t = 10. The camera has to look downwards, because a level ray
        // has no such point.
        return ray.GetPoint(-ray.origin.y / ray.direction.y);
    }
    Vector3 offset_{0, 0, 0};
};

// Pans and turns the camera a little every frame.
class Pan : public Behaviour {
public:
    void Update() override {
        transform()->SetPosition(transform()->position() + Vector3(0.02f, 0, 0.01f));
        transform()->SetLocalEulerAngles(transform()->localEulerAngles() + Vector3(0, 0.1f, 0));
    }
};

// The camera stands 6 up and 6 back and is pitched 45 degrees, so the middle of its view falls on
// the origin, around which the tests place their objects.
class Gestures : public testing_support::WorldTest {
protected:
    void SetUp() override {
        auto* camera = GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<Camera>();
        camera->transform()->SetPosition({0, 6, -6});
        camera->transform()->SetLocalEulerAngles({45, 0, 0});
        cameraObject = camera;
        auto* puckObject = GameObject::Create("Puck");
        puckObject->transform()->SetPosition({1.5f, 0, 0});
        puck = puckObject->AddComponent<Puck>();
        world->RunFrames(1);
    }
    // Runs the gesture one frame at a time until it ends; the frames it took.
    template <class G> int Play(G& gesture, int limit) {
        // The step comes before the frame so that the frame's Update reads the input the step has
        // just made. A return value equal to the limit means the gesture was still going, which is
        // why callers compare with less-than.
        for (int frame = 0; frame < limit; ++frame) {
            if (!gesture.Step(finger))
                return frame;
            world->RunFrames(1);
        }
        return limit;
    }
    Finger finger{world->input};
    Ref<GameObject> cameraObject;
    Puck* puck = nullptr;
};

TEST_F(Gestures, DragToBringsTheObjectToItsTargetWhileTheCameraMoves) {
    cameraObject->AddComponent<Pan>();
    Vector3 start = cameraObject->transform()->position();
    const Vector3 target{-2, 0, 2};
    Ref<Transform> moved(puck->transform());
    EXPECT_FALSE(autoplay::DragTo().Running()) << "nothing to drag";
    // Both points are given as functions because the object moves during the drag. With the camera
    // panning too, the same ground point keeps changing its place on the screen.
    autoplay::DragTo drag([moved] { return moved->position(); }, [target] { return target; });
    EXPECT_TRUE(drag.Running());
    EXPECT_LT(Play(drag, 600), 600);
    EXPECT_EQ(drag.result(), autoplay::DragTo::Result::Arrived);
    EXPECT_FALSE(drag.Running());
    EXPECT_LT(glm::distance(puck->transform()->position(), target), 0.1f);
    // Pan moves about 0.022 per frame, so this holds only if the drag lasted at least 23 frames
    // and really had a moving camera to cope with.
    EXPECT_GT(glm::distance(cameraObject->transform()->position(), start), 0.5f) << "the camera moved meanwhile";
    EXPECT_FALSE(finger.Down()) << "the object is let go at its target";
}

TEST_F(Gestures, WipeLeavesATargetOutOfReachAndWipesTheRest) {
    // The spot at x 3 stays at least 1 away from a puck held within 2 of the origin, well over the
    // 0.2 needed to wipe it. The others lie 1.5 from the origin and can be reached.
    puck->reach = 2;
    std::vector<Ref<GameObject>> spots;
    // The nearest spot at the start lies beyond the puck's reach.
    for (Vector3 at : {Vector3(3, 0, 0), Vector3(0, 0, 1.5f), Vector3(-1.5f, 0, 0), Vector3(0, 0, -1.5f)}) {
        auto* spot = GameObject::Create("Spot");
        spot->transform()->SetPosition(at);
        spots.emplace_back(spot);
    }
    Ref<Transform> moved(puck->transform());
    // A spot is wiped once the puck comes within 0.2 of it.
    auto remaining = [moved](const Ref<GameObject>& spot) {
        if (spot->activeSelf() && glm::distance(spot->transform()->position(), moved->position()) < 0.2f)
            spot->SetActive(false);
        return spot->activeSelf();
    };
    auto where = [moved] { return moved->position(); };
    autoplay::Wipe wipe(where, where, spots, remaining);
    EXPECT_LT(Play(wipe, 1200), 1200) << "it stops trying the spot it cannot reach";
    EXPECT_EQ(wipe.GivenUp(), 1);
    EXPECT_TRUE(spots[0]->activeSelf());
    for (std::size_t i = 1; i < spots.size(); ++i)
        EXPECT_FALSE(spots[i]->activeSelf()) << "spot " << i;
    EXPECT_FALSE(finger.Down());
}

TEST_F(Gestures, AVariedStrokeNeverRestsAndCoversItsLength) {
    autoplay::Stroke stroke({540, 1400}, {0, -1}, 600, 20, true);
    std::vector<float> steps;
    Vector2 last{0, 0};
    while (stroke.Step(finger)) {
        // The first held step has no earlier position to compare with, so it stores a 0 as a
        // placeholder. That entry is erased after the loop, or the minimum below would be 0 and
        // the test would fail.
        if (finger.Down() && !steps.empty())
            steps.push_back(last.y - finger.Position().y);
        else if (finger.Down())
            steps.push_back(0);
        last = finger.Position();
    }
    steps.erase(steps.begin());
    ASSERT_GT(steps.size(), 10u);
    EXPECT_GT(*std::min_element(steps.begin(), steps.end()), 0) << "never still while held";
    // The pace has to be uneven as well: if the shortest step is 20, the longest must exceed 26.
    EXPECT_GT(*std::max_element(steps.begin(), steps.end()), 1.3f * *std::min_element(steps.begin(), steps.end()));
    EXPECT_NEAR(1400 - last.y, 600, 0.01f);
    EXPECT_FALSE(finger.Down());
}

// Repeated strokes start where the first did, each after the finger has been up a moment.
TEST_F(Gestures, StrokesRepeatFromTheSamePointWithARestBetween) {
    autoplay::Strokes strokes(autoplay::Stroke({540, 1400}, {0, -1}, 100, 25));
    std::vector<Vector2> presses;
    int upFrames = 0, shortestRest = 1000;
    bool wasDown = false;
    for (int frame = 0; frame < 60; ++frame) {
        strokes.Step(finger);
        bool down = finger.Down();
        if (down && !wasDown) {
            presses.push_back(finger.Position());
            // The wait before the first press is no rest between strokes, so it is left out. The
            // count is read here before it is reset below: down, up, up, down gives a rest of 2.
            if (presses.size() > 1)
                shortestRest = std::min(shortestRest, upFrames);
        }
        upFrames = down ? 0 : upFrames + 1;
        wasDown = down;
    }
    ASSERT_GE(presses.size(), 3u);
    EXPECT_GE(strokes.count(), 2);
    for (const Vector2& at : presses)
        EXPECT_EQ(at, Vector2(540, 1400));
    EXPECT_GE(shortestRest, 2) << "the finger rests between strokes";
}

TEST_F(Gestures, ATapLandsOnAShownObjectAndASwipeEndsWhereAsked) {
    Ref<GameObject> shown(puck->gameObject());
    ASSERT_TRUE(finger.TapObject(shown));
    EXPECT_LT(glm::distance(finger.Position(), autoplay::Sight::PointOf(puck->transform()->position())), 0.5f);
    world->RunFrames(1);
    EXPECT_TRUE(finger.Busy()) << "lifted a frame later";
    // The camera is near z -6 and looks towards positive z, so z -20 is behind it and has no point
    // on the screen to tap.
    puck->transform()->SetPosition({0, 0, -20});
    EXPECT_FALSE(finger.TapObject(shown)) << "behind the camera";
    puck->gameObject()->SetActive(false);
    EXPECT_FALSE(finger.TapObject(shown)) << "hidden";

    auto swipe = autoplay::Stroke::Swipe({300, 900}, {800, 1100}, 5);
    int moves = 0;
    while (swipe.Step(finger))
        moves += finger.Down() ? 1 : 0;
    EXPECT_EQ(moves, 1 + 5) << "the press and five moves";
    EXPECT_LT(glm::distance(finger.Position(), Vector2(800, 1100)), 0.01f);
}

class PressPoints : public testing_support::WorldTest, public testing::WithParamInterface<Vector2> {};

// The game's controls with the tool panel open: a level gesture's press lands beside them, never on them.
TEST_P(PressPoints, APressNeverLandsOnTheGameControls) {
    game_testing::GameWorld game(*world);
    game.Start({{"A"}});
    auto& ui = game_testing::GameWorld::Ui();
    ui.RWPanel->SetActive(true);
    world->RunFrames(1);
    Finger finger(world->input);
    finger.Press(GetParam());
    Vector2 pressed = finger.Position();
    EXPECT_TRUE(autoplay::PlayArea::Free(pressed));
    auto hit = EventSystem::RaycastUI(pressed);
    // The ray may hit a child of a control, so the whole chain of parents is compared. With no hit
    // the loop does not run, as the press met no UI.
    for (auto* t = hit.gameObject ? hit.gameObject->transform() : nullptr; t; t = t->parent()) {
        EXPECT_NE(t->gameObject(), ui.RWPanel.Get()) << "on the tool panel";
        EXPECT_NE(t->gameObject(), ui._settingsUI.Get()) << "on the settings button";
    }
    if (autoplay::PlayArea::Free(GetParam())) {
        EXPECT_EQ(pressed, GetParam()) << "a free point is pressed where asked";
    }
}

// The points mix places that may be covered with ones at the edges, and (-50, 3000) has a negative
// x, so a point off the screen must also end up as a free press.
INSTANTIATE_TEST_SUITE_P(Table, PressPoints,
                         testing::Values(Vector2(540, 200), Vector2(5, 5), Vector2(1000, 380), Vector2(1000, 1820),
                                         Vector2(1075, 1915), Vector2(540, 960), Vector2(-50, 3000)));

} // namespace
